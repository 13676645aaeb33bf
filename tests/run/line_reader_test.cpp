#include "run/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "run/posix_input_file.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

std::vector<std::string> ReadAll(LineReader& file) {
  std::vector<std::string> lines;
  ShortString line;
  ReadResult result;
  while ((result = file.ReadLine(line)) == ReadResult::kLine) lines.emplace_back(line.View());
  EXPECT_EQ(result, ReadResult::kEnd);
  // The end stays the end.
  EXPECT_EQ(file.ReadLine(line), ReadResult::kEnd);
  return lines;
}

std::vector<std::string> ReadBytes(const std::string& bytes) {
  testkit::TempDir dir;
  dir.WriteFile("in", bytes);
  InputFile file;
  EXPECT_TRUE(file.Open((dir / "in").string()));
  return ReadAll(file);
}

TEST(InputFile, LineEndsAndCtrlZ) {
  const std::string x255(255, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR", "a\rb\r", {"a", "b"}},
      {"empty line between CR LF", "a\r\n\r\nb", {"a", "", "b"}},
      {"LF then CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"CR CR", "a\r\rb", {"a", "", "b"}},
      {"last line without break", "a", {"a"}},
      {"lone break", "\r\n", {""}},
      {"Ctrl-Z alone", "\x1a", {}},
      {"Ctrl-Z ends its line",
       "a\x1a"
       "b\r\nc\r\n",
       {"a"}},
      {"Ctrl-Z after a break", "a\r\n\x1a\r\nb", {"a"}},
      {"NUL and high bytes are text", std::string("a\0b\xff\r\n", 6), {std::string("a\0b\xff", 4)}},
      {"over-long line cut, rest skipped", std::string(300, 'x') + "\r\nb", {x255, "b"}},
      {"exactly 255", x255 + "\nb", {x255, "b"}},
      {"Ctrl-Z in the skipped rest",
       std::string(280, 'x') + "\x1a"
                               "zz\r\nb",
       {x255}},
      {"CR LF across the buffer boundary",
       std::string(LineReader::kBufferSize - 1, 'x') + "\r\nb\r\n",
       {x255, "b"}},
      {"LF at the buffer boundary", std::string(LineReader::kBufferSize, 'x') + "\nb", {x255, "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadBytes(c.bytes), c.lines);
    // Breaks and Ctrl-Z split across refills of every size.
    for (int chunk : {1, 2, 3, 7}) {
      SCOPED_TRACE(chunk);
      MemoryInput input(c.bytes, chunk);
      EXPECT_EQ(ReadAll(input), c.lines);
    }
  }
}

TEST(LineReader, TellsWhichLinesLostText) {
  const std::string bytes = std::string(255, 'a') + "\r\n" + std::string(256, 'b') + "\n" + "c\r" +
                            std::string(1000, 'd') + "\n" + std::string(255, 'e') + " \t  \r" +
                            std::string(300, 'f') + "\x1a";
  for (int chunk : {1, 7, LineReader::kBufferSize}) {
    SCOPED_TRACE(chunk);
    MemoryInput input(bytes, chunk);
    std::vector<bool> cut;
    ShortString line;
    while (input.ReadLine(line) == ReadResult::kLine) cut.push_back(input.LineLostText());
    // Blanks and tabs past the limit are no text lost.
    EXPECT_EQ(cut, (std::vector<bool>{false, true, false, true, false, true}));
  }
}

// What a line is noted for, so that the engine looks for it there only:
// a tab, a form feed, a byte from 0x80 up; a line read across a refill
// (the first is read as the buffer fills) is only known to hold its tabs.
TEST(LineReader, NotesTabsFormFeedsAndHighBytes) {
  const std::string bytes =
      "plain\r\na\tb\r\n\f\r\nGr\xC3\xBC\xC3\x9F\tx\fy\r\n\xC3\xBC\t\r\nend\r\n";
  struct Seen {
    bool tab, form_feed, high;
    bool operator==(const Seen&) const = default;
  };
  const std::vector<Seen> expected = {{false, true, true},   {true, false, false},
                                      {false, true, false},  {true, true, true},
                                      {true, false, true},   {false, false, false}};
  MemoryInput input(bytes);
  std::vector<Seen> seen;
  ShortString line;
  while (input.ReadLine(line) == ReadResult::kLine) {
    seen.push_back({input.LineHoldsTab(), input.LineMayHoldFormFeed(), input.LineMayHoldHighByte()});
  }
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i] == expected[i]) << "line " << i << ": " << seen[i].tab
                                        << seen[i].form_feed << seen[i].high;
  }
  // Read a byte at a time, every line crosses a refill: what it may hold
  // is not known, but its tabs are.
  MemoryInput slow(bytes, 1);
  for (std::size_t i = 0; slow.ReadLine(line) == ReadResult::kLine; ++i) {
    ASSERT_LT(i, expected.size());
    EXPECT_EQ(slow.LineHoldsTab(), expected[i].tab) << i;
    EXPECT_TRUE(slow.LineMayHoldFormFeed() && slow.LineMayHoldHighByte()) << i;
  }
}

TEST(InputFile, ManyShortLinesAcrossBuffers) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; i < 3000; ++i) {
    expected.push_back(std::to_string(i));
    bytes += expected.back() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  }
  EXPECT_EQ(ReadBytes(bytes), expected);
}

TEST(InputFile, DirectoryAndMissingFileDoNotOpen) {
  testkit::TempDir dir;
  InputFile file;
  EXPECT_FALSE(file.Open(dir.Path().string()));
  EXPECT_EQ(file.Error(), EISDIR);
  EXPECT_FALSE(file.Open((dir / "missing").string()));
  EXPECT_EQ(file.Error(), ENOENT);
}

TEST(InputFile, ReadErrorIsReported) {
  // Reading this process's own memory at offset 0 fails with EIO.
  InputFile file;
  ASSERT_TRUE(file.Open("/proc/self/mem"));
  ShortString line;
  EXPECT_EQ(file.ReadLine(line), ReadResult::kFailed);
  EXPECT_EQ(file.Error(), EIO);
}

}  // namespace
}  // namespace kaplor

namespace kaplor {
namespace {

TEST(LineReader, DropsAByteOrderMarkAtTheStartOnly) {
  struct Case {
    std::string bytes;
    int chunk;
    bool dropped;
    std::string first_line;
  } cases[] = {
      {"\xEF\xBB\xBFName\r\n", 1 << 16, true, "Name"},
      // Read a byte at a time, the mark still found.
      {"\xEF\xBB\xBFName\r\n", 1, true, "Name"},
      {"\xEF\xBB\xBF", 2, true, ""},
      {"\xEF\xBBName\r\n", 1 << 16, false, "\xEF\xBBName"},
      {"Na\xEF\xBB\xBFme\r\n", 1 << 16, false, "Na\xEF\xBB\xBFme"},
      {"", 1 << 16, false, ""},
  };
  for (const Case& c : cases) {
    MemoryInput input(c.bytes, c.chunk);
    EXPECT_EQ(input.DropByteOrderMark(), c.dropped) << ::testing::PrintToString(c.bytes);
    ShortString line;
    const ReadResult read = input.ReadLine(line);
    EXPECT_EQ(read == ReadResult::kLine ? std::string(line.View()) : std::string(), c.first_line);
  }
}

}  // namespace
}  // namespace kaplor
