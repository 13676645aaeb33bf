// The cells of a picture as the runtime draws them: the widths here are
// the widest drawing of each picture (tests/run/picture_runtime_test.cpp
// holds the runtime itself against them).
#include "xbase/picture_functions.h"

#include <gtest/gtest.h>

namespace kaplor {
namespace {

TEST(PictureCells, TemplatesFunctionsAndScrolling) {
  struct Case {
    const char* picture;
    std::optional<std::int64_t> width;
    // With an N 7 field's width.
    std::optional<std::int64_t> with_table_width_7 = std::nullopt;
  } cases[] = {
      {"999.99", 6},
      {"XXXXX", 5},
      {"99/99/99", 8},
      {"@R 999-999", 7},
      {"@! XXX", 3},
      {"@S20", 20, 20},
      {"@!S10", 10},
      {"@S20 XXXX", 20},
      {"@s5", 5},
      {"@!", std::nullopt, 7},
      {"@S", std::nullopt, 7},
      {"@R ", std::nullopt, 7},
      {"", std::nullopt, 7},
      {"!", 1},
      // " CR" after a positive number, " DB" after a negative one.
      {"@C 9999.99", 10},
      {"@x 9999.99", 10},
      {"@CX 9999.99", 10},
      {"@C", std::nullopt, 10},
      // A negative number in parentheses: one cell more.
      {"@( 9999.99", 8},
      {"@) 999", 4},
      {"@)X 999", 7},
      {"@(C 9999.99", 10},
      // A date's cells, whatever the template.
      {"@D", 8, 8},
      {"@d 999", 8},
      {"@DC", 11},
      {"@E 9,999.99", 8},
      // A time's cells, and a time's date and time.
      {"@T", 12, 12},
      {"@t 99", 12},
      {"@DT", 21, 21},
      {"@E", std::nullopt, 7},
      {"@BZL0K 9999", 4},
      {"@S3C 9999", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const PictureShape shape = ReadPicture(c.picture);
    EXPECT_EQ(PictureCells(shape, ColumnRule::kBytes), c.width);
    EXPECT_EQ(PictureCells(shape, ColumnRule::kBytes, ValueKnown{7, true}),
              c.with_table_width_7.value_or(*c.width));
  }
}

TEST(PictureCells, OnlyANumberGetsCellsAfterIt) {
  // "abcd" by "@C" or "@X xxxx" is "abcd".
  EXPECT_EQ(PictureCells(ReadPicture("@CX("), ColumnRule::kBytes, ValueKnown{5, false}), 5);
  EXPECT_EQ(PictureCells(ReadPicture("@X xxxx"), ColumnRule::kBytes, ValueKnown{5, false}), 4);
  EXPECT_EQ(PictureCells(ReadPicture("@X xxxx"), ColumnRule::kBytes), 7);
}

TEST(PictureCells, TheTemplateTheValueIsDrawnBy) {
  EXPECT_EQ(ReadPicture("@D 999").Template, "99/99/99");
  EXPECT_FALSE(ReadPicture("@DE").SwapsSeparators);
  EXPECT_TRUE(ReadPicture("@e 9,999.99").SwapsSeparators);
  EXPECT_EQ(ReadPicture("@R 99-99").Template, "99-99");
  EXPECT_TRUE(ReadPicture("@R 99-99").Inserts);
  EXPECT_TRUE(ReadPicture("@B 9999.99").MovesLiterals);
  EXPECT_EQ(ReadPicture("9,999").Template, "9,999");
  EXPECT_FALSE(ReadPicture("9,999").HasFunctions);
}

TEST(PictureCells, WhatATemplateHoldsOfAValue) {
  struct Case {
    const char* picture;
    bool numeric;
    std::int64_t holds;
  } cases[] = {
      // A number's digit places and its point: 9,999.99 is an N 7,2.
      {"9,999.99", true, 7},
      {"@C 9999.99", true, 7},
      {"@E 9,999.99", true, 7},
      {"$$$,$$9", true, 6},
      {"@R 99-99", true, 4},
      // A text's literals lie over its characters, but under @R.
      {"999-999", false, 7},
      {"@R 999-999", false, 6},
      {"@R (xxx) $", false, 3},
      {"@!", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(TemplateHolds(ReadPicture(c.picture), c.numeric, ColumnRule::kBytes), c.holds);
  }
}

}  // namespace
}  // namespace kaplor
