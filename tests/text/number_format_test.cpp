/*
 * Checks the number formatters against tables of inputs and exact texts. ToDigits keeps a fixed
 * count of low digits in a given radix, WriteRightAligned pads to a minimum width through a
 * StringSink, and the column formatters fill a caller's char buffer.
 */
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

// A count below the number's length keeps the low digits, so 123 in two is "23". A radix outside 2
// to 36 or a count below 1 gives empty text. Count 300 is cut to the first 255 characters, all
// leading zeros, which loses the 9.
TEST(NumberFormat, ToDigits) {
  struct Case {
    int value, radix, count;
    std::string expected;
  } cases[] = {
      {7, 10, 2, "07"},
      {0, 10, 2, "00"},
      {123, 10, 2, "23"},
      {255, 16, 2, "FF"},
      {5, 2, 4, "0101"},
      {35, 36, 1, "Z"},
      {5, 1, 4, ""},
      {5, 37, 4, ""},
      {5, 0, 4, ""},
      {5, -2, 4, ""},
      {5, 10, 0, ""},
      {5, 10, -3, ""},
      {65535, 10, 5, "65535"},
      {65535, 16, 6, "00FFFF"},
      {2026, 10, 4, "2026"},
      {9, 10, 255, std::string(254, '0') + "9"},
      {9, 10, 300, std::string(255, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " radix " << c.radix << " count " << c.count);
    EXPECT_EQ(ToDigits(static_cast<std::uint16_t>(c.value), static_cast<std::int16_t>(c.radix),
                       static_cast<std::int16_t>(c.count))
                  .View(),
              c.expected);
  }
  EXPECT_EQ(TwoDigits(7).View(), "07");
  EXPECT_EQ(DigitChar(9), '9');
  EXPECT_EQ(DigitChar(10), 'A');
  EXPECT_EQ(DigitChar(35), 'Z');
}

TEST(NumberFormat, RightAligned) {
  struct Case {
    long long value;
    // A minimum, not a limit: 100 in width 2 prints whole.
    int width;
    std::string expected;
  } cases[] = {
      {0, 2, " 0"},        {7, 2, " 7"},
      {12, 2, "12"},       {100, 2, "100"},
      {40000, 2, "40000"}, {-5, 2, "-5"},
      {2026, 0, "2026"},   {-9223372036854775807LL - 1, 2, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    StringSink out;
    WriteRightAligned(out, c.value, c.width);
    EXPECT_EQ(out.Text(), c.expected);
  }
}

TEST(NumberFormat, ColumnsFromTheTables) {
  // Every value the tables hold, its decimal digits right-aligned.
  for (int value = 0; value < 1000; ++value) {
    // The filler shows which bytes are written: 7 gives " 7" and leaves the third byte as 'x',
    // while 123 gives "123" and a blank.
    char out[4] = {'x', 'x', 'x', 'x'};
    if (value < 100) {
      FormatTwoColumns(out, value);
      EXPECT_EQ(std::string(out, 3), (value < 10 ? " " : "") + std::to_string(value) + "x");
    } else {
      FormatThreeColumns(out, value);
      EXPECT_EQ(std::string(out, 4), std::to_string(value) + " ");
    }
  }
}

}  // namespace
}  // namespace kaplor
