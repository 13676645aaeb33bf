#include "text/find_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

TEST(ByteFinder, AgreesWithAPlainSearchAtEveryOffset) {
  // Each of the bytes, and high bytes that a word-wise search could
  // mistake, at every position of strings of every length up to 40.
  const ByteFinder finder('\0', '<', '>', '>');
  const std::string fillers[] = {std::string(40, 'x'), std::string(40, '\xff'),
                                 std::string(40, '\x80'), std::string(40, '\x01')};
  for (const std::string& filler : fillers) {
    for (std::size_t length = 0; length <= filler.size(); ++length) {
      for (std::size_t at = 0; at <= length; ++at) {
        for (char target : {'\0', '<', '>'}) {
          std::string text = filler.substr(0, length);
          if (at < length) text[at] = target;
          const std::size_t expected = text.find_first_of(std::string("\0<>", 3));
          const std::size_t found = expected == std::string::npos ? text.size() : expected;
          ASSERT_EQ(finder.Find(text), found) << "length " << length << " at " << at;
          ASSERT_EQ(finder.FindPortable(text), found) << "length " << length << " at " << at;
        }
      }
    }
  }
}

TEST(ByteFinder, BothPathsAtTheLengthsWhereVectorsBreak) {
  // Around one and two blocks of 16, each byte of the four at each place.
  const ByteFinder finder('\r', '\n', '\x1a', '\t');
  for (std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 49}) {
    for (std::size_t at = 0; at <= length; ++at) {
      for (char target : {'\r', '\n', '\x1a', '\t'}) {
        std::string text(length, '\x8d');
        if (at < length) text[at] = target;
        const std::size_t expected = std::min(text.find_first_of("\r\n\x1a\t"), text.size());
        ASSERT_EQ(finder.Find(text), expected) << "length " << length << " at " << at;
        ASSERT_EQ(finder.FindPortable(text), expected) << "length " << length << " at " << at;
      }
    }
  }
}

TEST(ByteFinder, ShortTextsWithReadableBytesAroundThem) {
  // The bytes around the text are all wanted ones: none may be found,
  // whichever of them may be read.
  const ByteFinder finder('\0', '<', '>', '"');
  for (std::size_t length = 0; length < 16; ++length) {
    for (std::size_t at = 0; at <= length; ++at) {
      std::string bytes = std::string(16, '<') + std::string(length, 'x') + std::string(16, '<');
      if (at < length) bytes[16 + at] = '"';
      const std::string_view text(bytes.data() + 16, length);
      const std::string_view around[] = {{},
                                         {bytes.data() + 1, 15 + length},
                                         {bytes.data() + 16, length + 15},
                                         {bytes.data(), bytes.size()}};
      for (std::string_view within : around) {
        ASSERT_EQ(finder.Find(text, within), at)
            << "length " << length << " at " << at << " within " << within.size();
      }
    }
  }
}

TEST(FindControlByte, BothPathsAtTheLengthsWhereVectorsBreak) {
  // The edges of the control range and bytes beside them, at each place.
  for (std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 49}) {
    for (std::size_t at = 0; at <= length; ++at) {
      for (char target : {'\0', '\t', '\x1f', '\x7f', ' ', '\x80', '\xff'}) {
        std::string text(length, 'a');
        if (at < length) text[at] = target;
        const auto control = static_cast<unsigned char>(target) < 32 || target == '\x7f';
        const std::size_t expected = at < length && control ? at : length;
        ASSERT_EQ(FindControlByte(text), expected) << "length " << length << " at " << at;
        ASSERT_EQ(FindControlBytePortable(text), expected) << "length " << length << " at " << at;
      }
    }
  }
}

TEST(WhiteSpaceFinder, BothPathsAtTheLengthsWhereVectorsBreak) {
  // White space, NUL and the extra byte end the search; the bytes beside
  // TAB to CR, and high bytes, do not. Texts are searched with and without
  // readable bytes around them, which end nothing.
  const WhiteSpaceFinder finder('!');
  for (std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 49}) {
    for (std::size_t at = 0; at <= length; ++at) {
      for (char target : {'\t', '\n', '\v', '\f', '\r', ' ', '\0', '!', '\b', '\x0e', '\xa0'}) {
        std::string bytes = std::string(16, ' ') + std::string(length, 'a') + std::string(16, ' ');
        if (at < length) bytes[16 + at] = target;
        const std::string_view text(bytes.data() + 16, length);
        const bool ends = target != '\b' && target != '\x0e' && target != '\xa0';
        const std::size_t expected = at < length && ends ? at : length;
        ASSERT_EQ(finder.Find(text), expected) << "length " << length << " at " << at;
        ASSERT_EQ(finder.Find(text, bytes), expected) << "length " << length << " at " << at;
        ASSERT_EQ(finder.FindPortable(text), expected) << "length " << length << " at " << at;
      }
    }
  }
}

TEST(ByteFinder, FirstOfSeveral) {
  const ByteFinder breaks('\r', '\n', '\x1a', '\t');
  EXPECT_EQ(breaks.Find("abcdefgh\r\nij"), 8u);
  EXPECT_EQ(breaks.Find("abcdefghij\n\r"), 10u);
  EXPECT_EQ(breaks.Find("a\x1a\r"), 1u);
  EXPECT_EQ(ByteFinder('a', 'b', 'c', 'd').Find(""), 0u);
}

}  // namespace
}  // namespace kaplor
