// The files a run writes, on a file system that tells cases apart: the
// names a new output gets, and the files that are never replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

using testkit::RunKaplor;
using testkit::TempDir;

namespace fs = std::filesystem;

// Every file and folder under dir, relative, sorted.
std::vector<std::string> Tree(const TempDir& dir) {
  // The listing holds folders as well as files, so a stray or missing folder changes it too.
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
    names.push_back(fs::relative(entry.path(), dir.Path()).string());
  }
  // Directory iteration gives no fixed order; sorting lets two listings be compared as a whole.
  std::sort(names.begin(), names.end());
  return names;
}

// Converts to a SAY at 0,0 and a GET at 0,7: the '<' stands in column 6 and the field begins in
// the column after it.
constexpr const char* kLayout = "Name: <cname\r\n";
// Its first line is not a header, so as an existing output it counts as hand-written. It also
// serves as the input of the imports.
constexpr const char* kCode = "@ 1,2 SAY \"Name:\"\r\n";
// What a run generated earlier: replaced as before.
constexpr const char* kGenerated =
    "* STOCK.PRG [KAPLOR 2026-04-07 09:05]\r\n@  0, 0 SAY \"old\"\r\n";

// A name typed in another case still finds the input, and the output then takes the spelling on
// disk. An extension the run adds is in capitals when the file name itself holds a capital: Report
// gives Report.PRG, report. gives report.prg. A capital in the folder does not count, as
// Out/stock.prg shows.
TEST(OutputNames, ANewOutputIsSpelledAsWrittenOrAsTheInputOnDisk) {
  struct Case {
    std::vector<std::string> files;  // made before the run; a trailing '/' makes a folder
    std::vector<std::string> arguments;
    // Relative to the test's folder, and the one entry the run may add.
    const char* created;
  } cases[] = {
      {{"stock.scn"}, {"stock"}, "stock.prg"},
      {{"stock.scn"}, {"STOCK"}, "stock.prg"},
      {{"stock.scn"}, {"stock", "/F"}, "stock.fmt"},
      {{"stock.scn"}, {"stock", "Report"}, "Report.PRG"},
      {{"stock.scn"}, {"stock", "report."}, "report.prg"},
      {{"stock.scn", "out/"}, {"stock", "out/"}, "out/stock.prg"},
      {{"stock.scn", "Out/"}, {"stock", "OUT\\"}, "Out/stock.prg"},
      {{"stock.scn"}, {"stock", ".FMT"}, "stock.FMT"},
      {{"stock.scn"}, {"stock", "out.Txt"}, "out.Txt"},
      {{"stock.scn"}, {"stock", "OUT.prg"}, "OUT.prg"},
      {{"CUSTOMER.SCN"}, {"customer"}, "CUSTOMER.PRG"},
      {{"Stock.scn"}, {"stock", "/f"}, "Stock.FMT"},
      {{"forms/stock.scn"}, {"FORMS/STOCK"}, "forms/stock.prg"},
      // Two layouts that differ in case: the one spelled as written.
      {{"stock.scn", "STOCK.SCN"}, {"stock"}, "stock.prg"},
      {{"stock.scn", "STOCK.SCN"}, {"STOCK"}, "STOCK.PRG"},
      {{"supedit.prg"}, {"--import", "supedit"}, "supedit.scn"},
      {{"SUPEDIT.PRG"}, {"--import", "supedit"}, "SUPEDIT.SCN"},
      {{"entry.fmt"}, {"--import", "ENTRY", "/F"}, "entry.scn"},
      {{"supedit.prg"}, {"--import", "supedit", "New"}, "New.SCN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    TempDir dir;
    for (const std::string& file : c.files) {
      // A folder is made empty; the skip keeps it from being written as a file below.
      if (file.back() == '/') {
        fs::create_directories(dir / file);
        continue;
      }
      // Needed for forms/stock.scn; for a plain name the parent is the temporary folder itself,
      // which already exists, and the call does nothing.
      fs::create_directories((dir / file).parent_path());
      dir.WriteFile(file,
                    fs::path(file).extension() == ".scn" || fs::path(file).extension() == ".SCN"
                        ? kLayout
                        : kCode);
    }
    // Taken after the inputs are made, so that what differs later comes from the run.
    const std::vector<std::string> before = Tree(dir);
    const auto result = RunKaplor(dir.Path(), c.arguments);
    EXPECT_EQ(result.status, 0) << result.console << result.errors;
    std::vector<std::string> expected = before;
    expected.push_back(c.created);
    // The new name was added at the end and has to move to where Tree lists it.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Tree(dir), expected);
  }
}

// A fresh output here would be stock.prg; the STOCK.PRG already there is written instead, and no
// second file in the other case appears beside it.
TEST(OutputNames, AnExistingOutputKeepsItsNameAndTheConsoleTheDosForm) {
  TempDir dir;
  dir.WriteFile("stock.scn", kLayout);
  dir.WriteFile("STOCK.PRG", kGenerated);
  testkit::RunSettings settings;
  // Fixes the time in the header, so the whole output can be compared without masking. The old
  // file has the same header line, so it is the changed SAY that proves the replacement.
  settings.environment = {testkit::kCheckedInSourceDateEpoch};
  const auto result = RunKaplor(dir.Path(), {"stock"}, settings);
  EXPECT_EQ(result.status, 0);
  // Both names are in capitals here, though the input is stock.scn on disk.
  EXPECT_EQ(result.console, "KAPLOR: STOCK.SCN ==> STOCK.PRG\n");
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"STOCK.PRG", "stock.scn"}));
  EXPECT_EQ(dir.ReadFile("STOCK.PRG"),
            "* STOCK.PRG [KAPLOR 2026-04-07 09:05]\r\n"
            "@  0, 0 SAY \"Name:\"\r\n"
            "@  0, 7 GET cname\r\n");
}

// A first break of LF gives LF throughout; CR LF, a lone CR or no break at all gives CR LF. The
// layouts follow from the positions: row 1 leaves one empty line above, column 2 gives two blanks,
// "Name:" fills columns 2 to 6, and the '<' in column 7 puts the field in column 8.
TEST(OutputNames, AnImportedLayoutEndsItsLinesAsTheCode) {
  struct Case {
    const char* code;
    const char* layout;
  } cases[] = {
      {"@ 1,2 SAY \"Name:\"\n@ 1,8 GET x\n", "\n  Name:<x\n"},
      {"@ 1,2 SAY \"Name:\"\r\n@ 1,8 GET x\n", "\r\n  Name:<x\r\n"},
      // Judged by the first line alone, the dropped header included.
      {"* FORM.PRG [KAPLOR 2026-04-07 09:05]\n@ 1,2 SAY \"Name:\"\r\n", "\n  Name:\n"},
      {"@ 1,2 SAY \"Name:\"\r@ 1,8 GET x\n", "\r\n  Name:<x\r\n"},
      {"@ 1,2 SAY \"Name:\"", "\r\n  Name:\r\n"},
  };
  for (const Case& c : cases) {
    // As a std::string the text is printed alone; a char pointer would be printed with its
    // address.
    SCOPED_TRACE(::testing::PrintToString(std::string(c.code)));
    TempDir dir;
    dir.WriteFile("form.prg", c.code);
    ASSERT_EQ(RunKaplor(dir.Path(), {"--import", "form"}).status, 0);
    EXPECT_EQ(dir.ReadFile("form.scn"), c.layout);
  }
}

// An existing output is kept unless it is empty or its first line is a header: a '*' in the first
// column and the [KAPLOR mark after it. Each case misses part of that, the 5000 stars by having no
// mark in a long first line.
TEST(HandWrittenCode, IsNeverReplaced) {
  // The message has the name in capitals, so it is the same for stock.prg and STOCK.PRG on disk.
  constexpr const char* kStock = "Output would overwrite code not made by KAPLOR : STOCK.PRG\n";
  struct Case {
    const char* name;
    std::string bytes;  // of the existing output
    std::vector<std::string> arguments;
    const char* errors;
  } cases[] = {
      {"stock.prg", kCode, {"stock"}, kStock},
      {"STOCK.PRG", kCode, {"stock"}, kStock},
      {"stock.fmt",
       kCode,
       {"stock", "/F"},
       "Output would overwrite code not made by KAPLOR : STOCK.FMT\n"},
      {"out.prg",
       kCode,
       {"stock", "out"},
       "Output would overwrite code not made by KAPLOR : OUT.PRG\n"},
      // A comment first, but not the header.
      {"stock.prg", "* Stock screen\r\nCLEAR\r\n", {"stock"}, kStock},
      // The header's mark, but not on the first line.
      {"stock.prg", "CLEAR\r\n* STOCK.PRG [KAPLOR 2026-04-07 09:05]\r\n", {"stock"}, kStock},
      {"stock.prg", "\n* STOCK.PRG [KAPLOR 2026-04-07 09:05]\n", {"stock"}, kStock},
      {"stock.prg", " * STOCK.PRG [KAPLOR 2026-04-07 09:05]\n", {"stock"}, kStock},
      {"stock.prg", "x", {"stock"}, kStock},
      {"stock.prg", std::string(5000, '*'), {"stock"}, kStock},
  };
  for (const Case& c : cases) {
    // Many cases share their arguments, so the existing file is named as well.
    SCOPED_TRACE(::testing::PrintToString(c.arguments) + " over " + c.name);
    TempDir dir;
    dir.WriteFile("stock.scn", kLayout);
    dir.WriteFile(c.name, c.bytes);
    const std::vector<std::string> before = Tree(dir);
    const auto result = RunKaplor(dir.Path(), c.arguments);
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(dir.ReadFile(c.name), c.bytes);
    // Catches an output written under another spelling beside the kept file, or anything else left
    // behind by the refused run.
    EXPECT_EQ(Tree(dir), before);
  }
}

// The rest of the header is free: no blank after the '*', another file's name, words in place of
// the time, or no line break at the end are still taken as generated. An empty file has no code to
// lose.
TEST(HandWrittenCode, GeneratedAndEmptyFilesAreReplaced) {
  for (const char* existing :
       {kGenerated, "", "*STOCK.PRG [KAPLOR edited by hand]", "* X [KAPLOR 2026-04-07 09:05]\r"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(existing)));
    TempDir dir;
    dir.WriteFile("stock.scn", kLayout);
    dir.WriteFile("stock.prg", existing);
    const auto result = RunKaplor(dir.Path(), {"stock"});
    EXPECT_EQ(result.status, 0);
    // The run has no fixed time here, so the header's time is masked before comparing.
    EXPECT_EQ(testkit::MaskHeaderTime(dir.ReadFile("stock.prg")),
              "* STOCK.PRG [KAPLOR YYYY-MM-DD HH:MM]\r\n"
              "@  0, 0 SAY \"Name:\"\r\n"
              "@  0, 7 GET cname\r\n");
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"stock.prg", "stock.scn"}));
  }
}

// The import leaves supedit.scn beside its source, so converting supedit next aims at the very
// file the layout came from.
TEST(HandWrittenCode, SurvivesAnImportAndTheConversionAfterIt) {
  TempDir dir;
  const std::string code =
      "* Supplier screen, by hand\nCLEAR\n@ 1,30 SAY \"SUPPLIERS\"\n@ 3,2 SAY \"Code:\"\n"
      "@ 3,8 GET scode PICTURE \"@!\"\nREAD\n";
  dir.WriteFile("supedit.prg", code);
  auto result = RunKaplor(dir.Path(), {"--import", "supedit"});
  // The steps below need the imported layout, so a failed import ends the test.
  ASSERT_EQ(result.status, 0) << result.console;
  EXPECT_TRUE(dir.Exists("supedit.scn"));
  result = RunKaplor(dir.Path(), {"supedit"});
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.errors, "Output would overwrite code not made by KAPLOR : SUPEDIT.PRG\n");
  EXPECT_EQ(dir.ReadFile("supedit.prg"), code);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"supedit.prg", "supedit.scn"}));
  // Once the layout is right, the hand-written file is moved aside.
  fs::rename(dir / "supedit.prg", dir / "supedit.old");
  // With the name free again, the same command that was refused above succeeds.
  EXPECT_EQ(RunKaplor(dir.Path(), {"supedit"}).status, 0);
  // The first 14 characters are the '*', a blank, the 11 of SUPEDIT.PRG and a blank: enough to
  // tell the generated file from the hand-written one.
  EXPECT_EQ(testkit::MaskHeaderTime(dir.ReadFile("supedit.prg")).substr(0, 14), "* SUPEDIT.PRG ");
}

TEST(HandWrittenCode, TheEarlierChecksComeFirstAndACheckLooksAtNoOutput) {
  TempDir dir;
  dir.WriteFile("stock.scn", kLayout);
  dir.WriteFile("stock.prg", kCode);
  // Holds code, yet is refused below as a layout: the name decides, not the content.
  dir.WriteFile("notes.scn", kCode);
  // The input itself, then a layout: their own messages.
  auto result = RunKaplor(dir.Path(), {"stock.prg"});
  EXPECT_EQ(result.status, 4);
  // stock.prg is hand-written too, so both refusals apply; this message shows which check runs
  // first.
  EXPECT_EQ(result.errors, "Output would overwrite input : STOCK.PRG\n");
  result = RunKaplor(dir.Path(), {"stock", "notes.scn"});
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.errors, "Output would overwrite a layout : NOTES.SCN\n");
  // The same input without --check would be refused because of the hand-written stock.prg.
  result = RunKaplor(dir.Path(), {"--check", "stock"});
  EXPECT_EQ(result.status, 0);
  // Joined, the two are empty just when both are.
  EXPECT_EQ(result.console + result.errors, "");
  // Read once at the end, this covers the two refused runs and the check together.
  EXPECT_EQ(dir.ReadFile("stock.prg"), kCode);
  EXPECT_EQ(dir.ReadFile("notes.scn"), kCode);
}

}  // namespace
}  // namespace kaplor
