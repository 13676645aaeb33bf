/*
 * Tests the two UTF-8 checks on raw bytes. WellFormedLength measures the character at the start of
 * a text, and LooksLikeUtf8 judges a whole text and reports where its first multi-byte character
 * begins.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

// Zero stands for empty or malformed input. The rows sit on both sides of each border: ED 9F BF is
// the last character before the surrogates and has length 3, while ED A0 80 is the first surrogate
// and gives 0.
TEST(WellFormedLength, TheCharactersOfRfc3629AndNothingElse) {
  struct Case {
    std::string text;
    std::size_t length;
  } cases[] = {
      {"", 0},
      {"a", 1},
      {"\x7f", 1},
      {"\xc3\xa4x", 2},
      {"\xc2\x80", 2},
      {"\xdf\xbf", 2},
      {"\xe2\x95\x90", 3},
      {"\xe0\xa0\x80", 3},
      {"\xef\xbb\xbf", 3},
      {"\xf0\x90\x80\x80", 4},
      {"\xf4\x8f\xbf\xbf", 4},
      // A continuation byte alone, a lead byte cut short.
      {"\x80", 0},
      {"\xbf", 0},
      {"\xc3", 0},
      {"\xe2\x95", 0},
      {"\xc3x", 0},
      // Overlong forms.
      {"\xc0\xaf", 0},
      {"\xc1\xbf", 0},
      {"\xe0\x9f\xbf", 0},
      {"\xf0\x8f\xbf\xbf", 0},
      // Surrogates, and past U+10FFFF.
      {"\xed\xa0\x80", 0},
      {"\xed\x9f\xbf", 3},
      {"\xf4\x90\x80\x80", 0},
      {"\xf5\x80\x80\x80", 0},
      {"\xff", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(WellFormedLength(c.text), c.length);
  }
}

TEST(LooksLikeUtf8, EveryHighByteInACharacterAndAtLeastOne) {
  struct Case {
    std::string text;
    bool looks;
    // A byte offset, compared only when the answer is true: sixteen ASCII characters and a blank
    // put the first multi-byte character at 17.
    std::size_t first;
  } cases[] = {
      {"plain ASCII text, longer than eight bytes", false, 0},
      {"Gr\xc3\xb6\xc3\x9f"
       "e",
       true, 2},
      {"0123456789abcdef \xe2\x95\x90", true, 17},
      {"\xc3\xa4 \xff", false, 0},
      {"\xc9\xcd\xcd\xbb", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    std::size_t first = 0;
    EXPECT_EQ(LooksLikeUtf8(c.text, first), c.looks);
    if (c.looks) {
      EXPECT_EQ(first, c.first);
    }
  }
}

}  // namespace
}  // namespace kaplor
