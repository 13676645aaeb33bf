#include "import/line_split.h"

#include <gtest/gtest.h>

#include <string>

#include "import/code_statement.h"

namespace kaplor {
namespace {

// With a limit of 20 bytes, after the '[' of an embedded command.
std::string Split(std::string_view text) {
  const auto pieces = SplitKeptLine(text, 1, 20, ColumnRule::kBytes);
  if (!pieces) return "no split";
  std::string shown;
  for (const std::string& piece : *pieces) shown += "[" + piece + "|";
  return shown;
}

TEST(SplitKeptLine, CodeAtBlanksOutsideLiteralsCommentsByKind) {
  struct Case {
    const char* text;
    const char* pieces;
  } cases[] = {
      {"IF a > 1 .AND. b < 2 .AND. c", "[IF a > 1 .AND. b ;|[< 2 .AND. c|"},
      // Never inside a literal.
      {"x := \"a b c d e f g\" + y", "[x := ;|[\"a b c d e f g\" + y|"},
      {"@ 1,1 SAY [a b c d e]", "[@ 1,1 SAY ;|[[a b c d e]|"},
      // Never inside a trailing comment, whose end must stay its own.
      {"x := 1 // a b c d e f g h", "[x := 1 ;|[// a b c d e f g h|"},
      {"x := 1 // a b c d e f g h i", "no split"},
      {"x := 1 + 2 + 3 + 4 // c", "[x := 1 + 2 + 3 + ;|[4 // c|"},
      // A tab takes the columns to its stop.
      {"a\tb\tc\td", "[a\tb\tc ;|[d|"},
      {"abcdefghijklmnopqrstuvwxyz", "no split"},
      // Comment lines become comment lines of their kind.
      {"* one two three four five six", "[* one two three|[* four five six|"},
      {"// one two three four five", "[// one two three|[// four five|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Split(c.text), c.pieces);
  }
}

}  // namespace
}  // namespace kaplor
