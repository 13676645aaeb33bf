#include "text/columns.h"

#include <gtest/gtest.h>

#include <string>

#include "text/char_class.h"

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
      std::int64_t expected = 0;
      for (char c : text) {
        if (!IsControl(c) && (rule == ColumnRule::kBytes || !IsContinuationByte(c))) ++expected;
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
  // A continuation byte alone still takes no column; a lead byte one.
  EXPECT_EQ(ColumnsOf("\x80\xe2", ColumnRule::kCharacters), 1);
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
}

}  // namespace
}  // namespace kaplor
