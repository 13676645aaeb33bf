#include "text/find_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>

#include "text/debug_check.h"

namespace kaplor {
namespace {

// '"' or '&' (0x22 but for 0x04) at every position of texts of every
// length up to 40, among bytes a word-wise search could take for them.
TEST(HoldsByteBut, AgreesWithAPlainSearch) {
  for (std::size_t length = 0; length <= 40; ++length) {
    const std::string filler(length, '\x80');
    EXPECT_FALSE(HoldsByteBut(filler, 0x04, '"')) << length;
    for (std::size_t at = 0; at < length; ++at) {
      for (const char c : {'"', '&', '!', '$', '*', '\xa2', '\xa6'}) {
        std::string text = filler;
        text[at] = c;
        EXPECT_EQ(HoldsByteBut(text, 0x04, '"'), c == '"' || c == '&') << length << ' ' << at;
      }
    }
  }
}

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

// A text of length filler bytes with target at at (none when at is
// length), between 16 bytes of around on either side, for each length
// around one and two blocks of 16, each place and each target.
struct Placement {
  std::string_view text;
  std::string_view bytes;  // the text with the bytes around it
  std::size_t at;
  char target;
};
template <typename Check>
void AtEveryPlace(char filler, char around, std::initializer_list<char> targets,
                  const Check& check) {
  for (std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 49}) {
    for (std::size_t at = 0; at <= length; ++at) {
      for (char target : targets) {
        std::string bytes =
            std::string(16, around) + std::string(length, filler) + std::string(16, around);
        if (at < length) bytes[16 + at] = target;
        SCOPED_TRACE("length " + std::to_string(length) + " at " + std::to_string(at));
        check(Placement{std::string_view(bytes).substr(16, length), bytes, at, target});
      }
    }
  }
}

TEST(ByteFinder, BothPathsAtTheLengthsWhereVectorsBreak) {
  // Each byte of the four at each place.
  const ByteFinder finder('\r', '\n', '\x1a', '\t');
  AtEveryPlace('\x8d', '\x8d', {'\r', '\n', '\x1a', '\t'}, [&](const Placement& p) {
    EXPECT_EQ(finder.Find(p.text), p.at);
    EXPECT_EQ(finder.FindPortable(p.text), p.at);
  });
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
  // The edges of the control range and bytes beside them.
  // The control characters around the text, which may be read, end nothing.
  AtEveryPlace(
      'a', '\t', {'\0', '\t', '\x1f', '\x7f', ' ', '\x80', '\xff'}, [](const Placement& p) {
        const bool control = static_cast<unsigned char>(p.target) < 32 || p.target == '\x7f';
        const std::size_t expected = control ? p.at : p.text.size();
        EXPECT_EQ(FindControlByte(p.text), expected);
        EXPECT_EQ(FindControlByte(p.text, p.bytes), expected);
        EXPECT_EQ(FindControlBytePortable(p.text), expected);
      });
}

TEST(FindControlOrHighByte, BothPathsAtTheLengthsWhereVectorsBreak) {
  AtEveryPlace('a', 'a', {'\0', '\t', '\x1f', '\x7f', ' ', '\x80', '\xff', '~'},
               [](const Placement& p) {
                 const auto byte = static_cast<unsigned char>(p.target);
                 const bool stops = byte < 32 || byte >= 0x7f;
                 const std::size_t expected = stops ? p.at : p.text.size();
                 EXPECT_EQ(FindControlOrHighByte(p.text), expected);
                 EXPECT_EQ(FindControlOrHighBytePortable(p.text), expected);
               });
}

TEST(WhiteSpaceFinder, BothPathsAtTheLengthsWhereVectorsBreak) {
  // White space, NUL and the extra byte end the search; the bytes beside
  // TAB to CR, and high bytes, do not. Texts are searched with and without
  // readable bytes around them, which end nothing.
  const WhiteSpaceFinder finder('!');
  AtEveryPlace('a', ' ', {'\t', '\n', '\v', '\f', '\r', ' ', '\0', '!', '\b', '\x0e', '\xa0'},
               [&](const Placement& p) {
                 const bool ends = p.target != '\b' && p.target != '\x0e' && p.target != '\xa0';
                 const std::size_t expected = ends ? p.at : p.text.size();
                 EXPECT_EQ(finder.Find(p.text), expected);
                 EXPECT_EQ(finder.Find(p.text, p.bytes), expected);
                 EXPECT_EQ(finder.FindPortable(p.text), expected);
               });
}

TEST(ControlBytesAt, MarksTheControlAndHighBytesOfABlock) {
  // Blocks of the bytes at the classes' edges, each byte at each place.
  const char edges[] = {'\0', '\t', '\n', '\x1f', ' ', '~', '\x7f', '\x80', '\xff', 'a'};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof edges - 1);
  for (int round = 0; round < 2000; ++round) {
    char block[16];
    for (char& c : block) c = edges[pick(random)];
    unsigned controls = 0;
    unsigned high = 0;
    for (int i = 0; i < 16; ++i) {
      const auto byte = static_cast<unsigned char>(block[i]);
      if (byte < 32 || byte == 0x7f) controls |= 1u << i;
      if (byte >= 0x80) high |= 1u << i;
    }
    ASSERT_EQ(ControlBytesAt(block, false), controls) << "round " << round;
    ASSERT_EQ(ControlBytesAt(block, true), controls | high) << "round " << round;
  }
}

// A buffer of bytes drawn one by one, and a text in it at a random place,
// at most max_size bytes long: the bytes around the text may be read but
// are not the text's.
struct TextInBuffer {
  std::string buffer;
  std::size_t from = 0;
  std::size_t size = 0;
  std::string_view Text() const { return std::string_view(buffer).substr(from, size); }
};
template <typename Draw>
TextInBuffer DrawTextInBuffer(std::mt19937& random, std::size_t buffer_size, std::size_t max_size,
                              Draw draw) {
  TextInBuffer drawn;
  drawn.buffer.resize(buffer_size);
  for (char& c : drawn.buffer) c = draw();
  drawn.size = std::uniform_int_distribution<std::size_t>(0, max_size)(random);
  drawn.from = std::uniform_int_distribution<std::size_t>(0, buffer_size - drawn.size)(random);
  return drawn;
}

TEST(WhiteSpaceFinder, ANamesEndAndWhetherItIsPlainAsFindAndIsPlainNameSay) {
  // Names of the bytes at the edges of the classes, and of the ends, of
  // every length up to 40, at every place of a buffer of such bytes, which
  // may be read but are not the text's: a search with them, and without.
  const WhiteSpaceFinder finder('!');
  const std::string bytes = std::string("aZz_09@[`{/:!\t\r\xc1\xe1\x80") + '\0' + " ";
  std::mt19937 random(37);
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    // Mostly name bytes, so that names run long.
    const TextInBuffer drawn = DrawTextInBuffer(random, 64, 40, [&] {
      return pick(random) < 8 ? "aZz_09bQ"[pick(random) % 8] : bytes[pick(random)];
    });
    const std::string_view text = drawn.Text();
    const std::size_t end = finder.Find(text);
    const bool plain = IsPlainName(text.substr(0, end));
    for (const std::string_view within : {std::string_view(drawn.buffer), std::string_view()}) {
      bool found_plain = !plain;
      ASSERT_EQ(finder.FindNameEnd(text, within, found_plain), end) << round;
      ASSERT_EQ(found_plain, plain) << round << " " << text.substr(0, end);
    }
  }
}

TEST(ByteFinder, ARunsShapeAndANearSearchAsASearchAndItsBytesSayThem) {
  // Runs of blanks, text, other white space, quotes and ampersands and
  // the bytes next to them, up to a stop or the text's end, in buffers of
  // such bytes that may be read but are not the text's.
  const ByteFinder finder('\0', '<', '>', '\0');
  constexpr char kBytes[] = "    ab\"&$'\x22\x27\t\r\f\v\x08\x0e<>\0\xa2\xa6";
  const std::string bytes(kBytes, sizeof kBytes - 1);
  std::mt19937 random(12);
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    // Stops now and then only, so that runs grow long.
    const TextInBuffer drawn = DrawTextInBuffer(random, 80, 80, [&] {
      const char c = bytes[pick(random)];
      return (c == '<' || c == '>' || c == '\0') && pick(random) % 3 != 0 ? 'x' : c;
    });
    const std::string_view text = drawn.Text();
    const std::size_t from = drawn.from;
    const std::size_t end = finder.Find(text);
    const std::string_view run = text.substr(0, end);
    const std::size_t first = std::min(run.find_first_not_of(' '), end);
    const std::size_t last = first == end ? end : run.find_last_not_of(' ') + 1;
    const bool white = run.find_first_of("\t\n\v\f\r") != std::string_view::npos;
    const bool quote =
        run.substr(first, last - first).find_first_of("\"&") != std::string_view::npos;
    for (const std::string_view within : {std::string_view(drawn.buffer), std::string_view()}) {
      ASSERT_EQ(finder.FindNear(text, within), end) << round;
      const ByteFinder::RunShape shape = finder.ShapeRun(text, within);
#if defined(__SSE2__)
      // Known where the run ends in 64 bytes, and the blocks of 16 up to
      // its end can be loaded.
      ASSERT_EQ(shape.Known, !within.empty() && end < 64 && 80 - from >= (end / 16 + 1) * 16)
          << round;
#endif
      if (!shape.Known) continue;
      ASSERT_EQ(shape.End, end) << round;
      ASSERT_EQ(shape.TextBegin, first) << round;
      ASSERT_EQ(shape.TextEnd, last) << round;
      ASSERT_EQ(shape.Plain, !white && !quote) << round;
    }
  }
}

TEST(FindHighByte, BothPathsAtTheLengthsWhereVectorsBreak) {
  // Bytes from 0x80 up end the search, those below do not; the high bytes
  // around the text, which may be read, end nothing.
  AtEveryPlace('a', '\xff', {'\x80', '\xc3', '\xff', '\x7f', '\0'}, [](const Placement& p) {
    const bool high = static_cast<unsigned char>(p.target) >= 0x80;
    const std::size_t expected = high ? p.at : p.text.size();
    EXPECT_EQ(FindHighByte(p.text), expected);
    EXPECT_EQ(FindHighByte(p.text, p.bytes), expected);
    EXPECT_EQ(FindHighBytePortable(p.text), expected);
  });
}

TEST(ByteFinder, FirstOfSeveral) {
  const ByteFinder breaks('\r', '\n', '\x1a', '\t');
  EXPECT_EQ(breaks.Find("abcdefgh\r\nij"), 8u);
  EXPECT_EQ(breaks.Find("abcdefghij\n\r"), 10u);
  EXPECT_EQ(breaks.Find("a\x1a\r"), 1u);
  EXPECT_EQ(ByteFinder('a', 'b', 'c', 'd').Find(""), 0u);
}

// The short search loads bytes beside the text from within: one that
// does not hold the text would load memory that is not the buffer's.
TEST(FindBytesChecks, AWithinThatDoesNotHoldTheTextStopsTheProgram) {
  if (!kChecksOn) GTEST_SKIP() << "the checks are compiled out of this build";
  const std::string text = "abc";
  const std::string elsewhere(64, 'x');
  const ByteFinder finder('a', 'b', 'c', 'd');
  EXPECT_DEATH((void)finder.Find(text, elsewhere), "KAPLOR_CHECK failed");
}

}  // namespace
}  // namespace kaplor
