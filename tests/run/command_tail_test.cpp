/*
 * Tests the two directions between process arguments and a single command tail of at most 127
 * characters. FormCommandTail joins arguments into a tail and adds quotes where a blank would
 * split them, and SplitCommandTail takes the tail apart into at most ten words. The tests feed one
 * into the other, so the quoting rules of both have to agree.
 */
#include "run/command_tail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/posix_command_tail.h"

namespace kaplor {
namespace {

std::vector<std::string> Split(std::string_view tail) {
  const ArgumentList list = SplitCommandTail(tail);
  std::vector<std::string> arguments;
  for (int i = 0; i < list.Count; ++i) arguments.emplace_back(list.Items[i].View());
  return arguments;
}

// A quote opens a quoted word only at a word's start; inside one it is a plain character, so ab"c
// d" gives ab"c and d". A closing quote ends the word even with no blank after it. An unclosed
// quote takes the rest of the tail, but at the very end it is a word itself.
TEST(SplitCommandTail, Table) {
  const std::string long_word(140, 'w');
  struct Case {
    std::string tail;
    std::vector<std::string> arguments;
  } cases[] = {
      {" SCREEN OUT /F", {"SCREEN", "OUT", "/F"}},
      {"  \"MY FILE\"   /F ", {"MY FILE", "/F"}},
      {"'it''s'", {"it", "s"}},
      {"1 2 3 4 5 6 7 8 9 10 11 12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"ab\"c d\"", {"ab\"c", "d\""}},
      {"A \"B C", {"A", "B C"}},
      {"A \"\" B", {"A"}},
      {"A '' B", {"A"}},
      {"", {}},
      {"   \t ", {}},
      {"A '", {"A", "'"}},
      {"A \"", {"A", "\""}},
      {"\"a b\"c", {"a b", "c"}},
      {"\"it's here\" 'say \"x\"'", {"it's here", "say \"x\""}},
      {"a\tb\vc", {"a", "b", "c"}},
      {long_word.substr(0, 126), {long_word.substr(0, 126)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    EXPECT_EQ(Split(c.tail), c.arguments);
  }
}

TEST(SplitCommandTail, LongWordsAreCutAndTheTailTo127) {
  // The tail itself holds at most 127 characters.
  EXPECT_EQ(Split(std::string(140, 'w')), std::vector<std::string>{std::string(127, 'w')});
  // 126 letters and the blank fill the 127 places, so the b is lost.
  EXPECT_EQ(Split(std::string(126, 'a') + " b"), std::vector<std::string>{std::string(126, 'a')});
  CommandTail tail;
  tail.Tail = "ab";
  EXPECT_EQ(NextTailChar(tail), 'a');
  EXPECT_EQ(NextTailChar(tail), 'b');
  // At the end the position stays at 2, so asking again cannot run past the tail.
  EXPECT_EQ(NextTailChar(tail), '\0');
  EXPECT_EQ(tail.Position, 2);
}

// An argument that holds a blank and double quotes is wrapped in single ones. An empty argument
// leaves no trace, so it does not come back.
TEST(FormCommandTail, FromProcessArguments) {
  struct Case {
    std::vector<std::string> arguments;
    std::string tail;
    std::vector<std::string> split;
  } cases[] = {
      {{"screen", "out", "/f"}, "screen out /f", {"screen", "out", "/f"}},
      {{"my screen", "/f"}, "\"my screen\" /f", {"my screen", "/f"}},
      {{"say \"x\" now"}, "'say \"x\" now'", {"say \"x\" now"}},
      {{"a\"b"}, "a\"b", {"a\"b"}},
      {{"a", "", "b"}, "a b", {"a", "b"}},
      {{"tab\there"}, "\"tab\there\"", {"tab\there"}},
      {{}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    EXPECT_EQ(FormCommandTail(c.arguments), c.tail);
    EXPECT_EQ(Split(FormCommandTail(c.arguments)), c.split);
  }
}

TEST(FormCommandTail, LongCommandLineIsCutTo127) {
  const std::vector<std::string> arguments = {std::string(100, 'a'), std::string(100, 'b')};
  const std::string tail = FormCommandTail(arguments);
  // 100 letters and the blank leave 127 - 101 = 26 places for the second argument.
  EXPECT_EQ(tail, std::string(100, 'a') + " " + std::string(26, 'b'));
  EXPECT_EQ(Split(tail), (std::vector<std::string>{std::string(100, 'a'), std::string(26, 'b')}));
}

}  // namespace
}  // namespace kaplor
