#include "text/columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "text/char_class.h"
#include "text/utf8.h"

namespace kaplor {
namespace {

TEST(Columns, ExpansionColumnsOnBothPaths) {
  // Around one and two blocks of 16: controls, DEL, continuation bytes.
  const std::string pattern = "ab\x1b\x7f\xe2\x94\x80 \x01\xc3\xa4~\x1fz\x80\xbf\xc0";
  for (std::size_t length : {0, 1, 15, 16, 17, 31, 32, 33, 48}) {
    std::string text;
    while (text.size() < length) text += pattern;
    text.resize(length);
    for (ColumnRule rule : {ColumnRule::kBytes, ColumnRule::kCharacters}) {
      // Counting characters: a well-formed one a column, and each byte of
      // none, but a control character.
      std::int64_t expected = 0;
      for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = rule == ColumnRule::kBytes
                                       ? 1
                                       : std::max<std::size_t>(WellFormedLength(text.substr(i)), 1);
        if (!IsControl(text[i])) ++expected;
        i += length;
      }
      SCOPED_TRACE(length);
      EXPECT_EQ(ExpansionColumns(text, rule), expected);
      EXPECT_EQ(ExpansionColumnsPortable(text, rule), expected);
    }
  }
}

TEST(Columns, HelpersOnEveryRule) {
  EXPECT_EQ(ColumnsOf("a─b", ColumnRule::kCharacters), 3);
  EXPECT_EQ(ColumnsOf("a─b", ColumnRule::kBytes), 5);
  // A byte of no well-formed character takes a column of its own: a
  // continuation byte alone, a lead without its continuation, an overlong
  // form.
  EXPECT_EQ(ColumnsOf("\x80\xe2", ColumnRule::kCharacters), 2);
  EXPECT_EQ(ColumnsOf("\xe2\x82x", ColumnRule::kCharacters), 3);
  EXPECT_EQ(ColumnsOf("\xc0\xaf\xe2\x82\xac", ColumnRule::kCharacters), 3);
  EXPECT_EQ(BytesOfColumns("\xe2\x82x", 1, ColumnRule::kCharacters), 1u);
  EXPECT_EQ(BytesOfColumns("\xe2\x82\xacx", 1, ColumnRule::kCharacters), 3u);
  EXPECT_EQ(BytesOfColumns("a─b", 2, ColumnRule::kCharacters), 4u);
  EXPECT_EQ(BytesOfColumns("a─b", 9, ColumnRule::kCharacters), 5u);
  EXPECT_EQ(BytesOfColumns("a─b", 2, ColumnRule::kBytes), 2u);
  EXPECT_EQ(CharacterBoundary("a─b", 2, ColumnRule::kCharacters), 1u);
  EXPECT_EQ(CharacterBoundary("a─b", 4, ColumnRule::kCharacters), 4u);
  EXPECT_EQ(CharacterBoundary("a─b", 2, ColumnRule::kBytes), 2u);
  EXPECT_EQ(WithoutCutCharacter("a\xe2\x94"), 1u);
  EXPECT_EQ(WithoutCutCharacter("a\xe2\x94\x80"), 4u);
  EXPECT_EQ(WithoutCutCharacter("a\xc3"), 1u);
  EXPECT_EQ(WithoutCutCharacter("ab"), 2u);
  EXPECT_EQ(WithoutCutCharacter("\x80\x80"), 2u);
  // A lead that no continuation completes is no character cut short.
  EXPECT_EQ(WithoutCutCharacter("a\xe0\x80"), 3u);
  EXPECT_EQ(WithoutCutCharacter("a\xe0\xa0"), 1u);
  EXPECT_EQ(WithoutCutCharacter("a\xc0"), 2u);
}

TEST(Columns, ACounterOfBytesCountsAsTheWholeText) {
  const std::string cases[] = {
      "a\xe2\x94\x80"
      "b",
      "\xe2\x82x",
      "\x80\x80",
      "\xf0\x9f\x98",
      "\xe0\x80\xaf",
      "\xed\xa0\x80",
      "\xf4\x90"};
  for (const std::string& text : cases) {
    CharacterCounter counter;
    std::int64_t columns = 0;
    for (char c : text) columns += counter.Add(c);
    columns += counter.Finish();
    EXPECT_EQ(columns, ColumnsOf(text, ColumnRule::kCharacters)) << ::testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace kaplor
