/*
 * Pins down the free functions that work on ShortString: reading and taking characters, searching,
 * copying and deleting ranges, trimming, upper-casing and splitting at a delimiter. Positions
 * count from 1, so 0 can mean "not found". Some functions change their argument in place and
 * others return a new string, and the tests check both kinds.
 */
#include "text/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

// Position 0 reads the first character just as 1 does. Reading past the end, or taking from an
// empty string, gives NUL instead of failing.
TEST(TextHelpers, CharAtAndPopFirst) {
  EXPECT_EQ(CharAt(ShortString(""), 1), '\0');
  EXPECT_EQ(CharAt(ShortString("ab"), 3), '\0');
  EXPECT_EQ(CharAt(ShortString("ab"), 0), 'a');
  EXPECT_EQ(CharAt(ShortString("ab"), 2), 'b');
  ShortString empty;
  EXPECT_EQ(PopFirst(empty), '\0');
  EXPECT_TRUE(IsEmpty(empty));
  ShortString ab("ab");
  EXPECT_EQ(PopFirst(ab), 'a');
  EXPECT_EQ(ab.View(), "b");
}

TEST(TextHelpers, AppendCharStopsAt255) {
  ShortString full(std::string(255, 'x'));
  AppendChar(full, 'y');
  EXPECT_EQ(full.View(), std::string(255, 'x'));
}

TEST(TextHelpers, Positions) {
  const ShortString s("a.b.c");
  EXPECT_EQ(FirstPos(s, '.'), 2);
  EXPECT_EQ(LastPos(s, '.'), 4);
  EXPECT_EQ(FirstPos(s, 'x'), 0);
  EXPECT_EQ(LastPos(s, 'x'), 0);
}

// Position 0 again acts as 1, a count past the end is cut, and a start past the end selects
// nothing. Copy and DropLeft split the text between them: for 3 and 10, "cde" is copied and "ab"
// is left. Delete must agree with DropLeft but works in place.
TEST(TextHelpers, CopyDeleteDropLeft) {
  struct Case {
    int position, count;
    const char* copy;
    const char* deleted;
  } cases[] = {
      {1, 2, "ab", "cde"}, {0, 2, "ab", "cde"}, {3, 10, "cde", "ab"},
      {5, 1, "e", "abcd"}, {6, 1, "", "abcde"}, {2, 0, "", "abcde"},
  };
  const ShortString s("abcde");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << "," << c.count);
    EXPECT_EQ(Copy(s, c.position, c.count).View(), c.copy);
    EXPECT_EQ(DropLeft(s, c.position, c.count).View(), c.deleted);
    ShortString in_place = s;
    Delete(in_place, c.position, c.count);
    EXPECT_EQ(in_place.View(), c.deleted);
  }
  EXPECT_EQ(s.View(), "abcde");
  EXPECT_EQ(LeftPart(s, 3).View(), "abc");
}

// Blank, tab, vertical tab and form feed are trimmed. A carriage return is not, and it also
// shields what lies behind it.
TEST(TextHelpers, TrimsLeaveTheCarriageReturn) {
  struct Case {
    const char* input;
    const char* left;
    const char* right;
  } cases[] = {
      {"ab \t", "ab \t", "ab"}, {"ab\r", "ab\r", "ab\r"}, {" \t\v\fab ", "ab ", " \t\v\fab"},
      {"   ", "", ""},          {"\rab", "\rab", "\rab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    ShortString left(c.input), right(c.input);
    TrimLeft(left);
    TrimRight(right);
    EXPECT_EQ(left.View(), c.left);
    EXPECT_EQ(right.View(), c.right);
  }
}

TEST(TextHelpers, UpperCaseTouchesOnlyAsciiLetters) {
  ShortString s("aZ1 \xe4x");
  UpperCase(s);
  EXPECT_EQ(s.View(), "AZ1 \xe4X");
}

// The split is at the first occurrence, and the delimiter itself belongs to neither part. If the
// delimiter is absent or empty, the whole text counts as before it and nothing as after it.
TEST(TextHelpers, Delimiters) {
  struct Case {
    const char* input;
    const char* delimiter;
    const char* before;
    const char* after;
  } cases[] = {
      {"NAME", ".", "NAME", ""}, {".SCN", ".", "", "SCN"},   {"A.B.C", ".", "A", "B.C"},
      {"A.B", "", "A.B", ""},    {"x]y]z", "]", "x", "y]z"}, {"ab--cd", "--", "ab", "cd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(BeforeDelimiter(ShortString(c.input), c.delimiter).View(), c.before);
    EXPECT_EQ(AfterDelimiter(ShortString(c.input), c.delimiter).View(), c.after);
  }
}

}  // namespace
}  // namespace kaplor
