#include "tables/table_header.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "run/posix_table_file.h"
#include "support/table_bytes.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;

// The tables in tests/run/tables, written by the runtime's own driver
// (make_tables.prg there).
const fs::path kTables = fs::path(KAPLOR_SOURCE_DIR) / "tests" / "run" / "tables";

std::string Describe(const TableHeader& table) {
  std::string shown;
  for (const TableField& field : table.Fields) {
    shown += field.Name + " " + field.Type + std::to_string(field.Length) +
             (field.Decimals > 0 ? "," + std::to_string(field.Decimals) : "") + "; ";
  }
  return shown;
}

TEST(TableHeader, ReadsTablesTheRuntimeWrote) {
  struct Case {
    const char* file;
    std::string fields;
  } cases[] = {
      // Every type; a memo makes the first byte 0x83; a deleted record
      // after the header changes nothing.
      {"every.dbf", "CNAME C10; NTOTAL N8,2; FRATE F6,1; DSINCE D8; LPAID L1; MNOTES M10; "},
      {"plain.dbf", "CODE C6; AMOUNT N10; DUE D8; "},
      // A C field past 255 (its length's high byte in the decimals); the
      // runtime cuts names to 10 bytes.
      {"wide.dbf", "REMARK C300; LONGEST_NA C5; "},
  };
  int error = 0;
  for (const Case& c : cases) {
    TableHeader table;
    ASSERT_EQ(ReadTableFile((kTables / c.file).string(), table, error), TableRead::kRead) << c.file;
    EXPECT_EQ(Describe(table), c.fields) << c.file;
  }
  TableHeader many;
  ASSERT_EQ(ReadTableFile((kTables / "many.dbf").string(), many, error), TableRead::kRead);
  ASSERT_EQ(many.Fields.size(), 128u);
  EXPECT_EQ(many.Fields[127].Name, "F128");
  EXPECT_EQ(many.Fields[127].Length, 1 + 128 % 7);
}

TEST(TableHeader, WidthsOnTheScreen) {
  TableHeader table;
  int error = 0;
  ASSERT_EQ(ReadTableFile((kTables / "every.dbf").string(), table, error), TableRead::kRead);
  std::vector<std::optional<std::int64_t>> widths;
  for (const TableField& field : table.Fields) widths.push_back(field.Width());
  EXPECT_EQ(widths, (std::vector<std::optional<std::int64_t>>{10, 8, 6, 8, 1, std::nullopt}));
}

using testkit::DescriptorBytes;
using testkit::HeaderBytes;

TEST(TableHeader, HostileHeadersAreNoTable) {
  const std::string good =
      HeaderBytes({DescriptorBytes("NAME", 'C', 20), DescriptorBytes("N", 'N', 5, 2)});
  ASSERT_TRUE(ReadTableHeader(good, good.size()));
  std::string no_end = good;
  no_end.back() = ' ';
  std::string long_header = good;
  long_header[9] = 0x10;
  std::string short_header = good;
  short_header[8] = 40;
  struct Case {
    const char* name;
    std::string bytes;
    std::uint64_t size;
  } cases[] = {
      {"empty", "", 0},
      {"truncated in the first descriptor", good.substr(0, 50), 50},
      {"truncated before the end mark", good.substr(0, good.size() - 1), good.size() - 1},
      {"a descriptor without its 0x0D", no_end, no_end.size()},
      {"a header length past the file's end", long_header, long_header.size()},
      {"a header length before the descriptors end", short_header, short_header.size()},
      {"a length byte of 0", HeaderBytes({DescriptorBytes("NAME", 'C', 0)}), 65},
      {"a C field of length 0 in both bytes", HeaderBytes({DescriptorBytes("NAME", 'C', 0, 0)}),
       65},
      {"no field at all", HeaderBytes({}), 33},
      {"dBase IV's mark", HeaderBytes({DescriptorBytes("NAME", 'C', 9)}, 0x04), 65},
      {"a type dBase III does not know", HeaderBytes({DescriptorBytes("NAME", 'I', 4)}), 65},
      {"an empty name", HeaderBytes({DescriptorBytes("", 'C', 4)}), 65},
      {"a name that is no xBase name", HeaderBytes({DescriptorBytes("1ST", 'C', 4)}), 65},
      {"a blank in a name", HeaderBytes({DescriptorBytes("MY NAME", 'C', 4)}), 65},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ReadTableHeader(c.bytes, c.size)) << c.name;
  }
  // A C field of 256 and more: the decimals byte is its high byte; an N
  // field keeps its decimals; a name of 11 bytes without a NUL is read
  // as the runtime reads it: 10 bytes.
  const std::string wide =
      HeaderBytes({DescriptorBytes("TEXT", 'C', 4, 2), DescriptorBytes("N", 'N', 9, 3),
                   DescriptorBytes("ELEVEN_CHAR", 'L', 1)});
  const auto read = ReadTableHeader(wide, wide.size());
  ASSERT_TRUE(read);
  EXPECT_EQ(Describe(*read), "TEXT C516; N N9,3; ELEVEN_CHA L1; ");
}

// A text, a pipe and a device are no table, found at once (the pipe has
// no writer, and reading one would wait for it); a directory cannot be
// opened, as a layout cannot.
TEST(TableHeader, FilesThatAreNoTable) {
  testkit::TempDir dir;
  dir.WriteFile("text.dbf", "* a layout, not a table\r\n");
  fs::create_directories(dir / "folder.dbf");
  ASSERT_EQ(::mkfifo((dir / "pipe.dbf").c_str(), 0600), 0);
  TableHeader table;
  int error = 0;
  EXPECT_EQ(ReadTableFile((dir / "text.dbf").string(), table, error), TableRead::kNotATable);
  EXPECT_EQ(ReadTableFile((dir / "pipe.dbf").string(), table, error), TableRead::kNotATable);
  EXPECT_EQ(ReadTableFile("/dev/null", table, error), TableRead::kNotATable);
  EXPECT_EQ(ReadTableFile((dir / "folder.dbf").string(), table, error), TableRead::kNotOpened);
  EXPECT_EQ(error, EISDIR);
  EXPECT_EQ(ReadTableFile((dir / "missing.dbf").string(), table, error), TableRead::kNotFound);
}

}  // namespace
}  // namespace kaplor
