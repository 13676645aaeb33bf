/*
 * Checks the character predicates and case mapping against plain range arithmetic for all 256
 * codes, then spot-checks the two lookup tables.
 */
#include "text/char_class.h"

#include <gtest/gtest.h>

namespace kaplor {
namespace {

TEST(CharClass, PredicatesOverEveryCode) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    // Where char is signed, codes from 128 up turn negative here, so the expected values below are
    // computed from the int.
    const char c = static_cast<char>(code);
    const bool control = code < 32 || code == 127;
    const bool upper = code >= 'A' && code <= 'Z';
    // The blank (32) counts as punctuation and as white space.
    const bool punct = (code >= 32 && code <= 47) || (code >= 58 && code <= 64) ||
                       (code >= 91 && code <= 96) || (code >= 123 && code <= 126);
    const bool white = (code >= 9 && code <= 13) || code == 32;
    EXPECT_EQ(IsControl(c), control);
    EXPECT_EQ(IsUpper(c), upper);
    EXPECT_EQ(IsPunct(c), punct);
    EXPECT_EQ(IsWhite(c), white);
    const char up = (code >= 'a' && code <= 'z') ? static_cast<char>(code - 32) : c;
    EXPECT_EQ(UpCase(c), up);
  }
}

TEST(CharClass, HighCodesHaveNoClassInEitherTable) {
  for (int code = 128; code < 256; ++code) {
    EXPECT_EQ(CharKindTable[code], ' ');
    EXPECT_EQ(CharRadixTable[code], ' ');
  }
  // These pairs pin the class edges between '7' and '8' and between 'f' and 'g'.
  EXPECT_EQ(CharRadixTable['7'], '2');
  EXPECT_EQ(CharRadixTable['8'], '3');
  EXPECT_EQ(CharRadixTable['f'], '3');
  EXPECT_EQ(CharRadixTable['g'], '1');
}

}  // namespace
}  // namespace kaplor
