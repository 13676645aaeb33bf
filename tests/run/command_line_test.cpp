// The program on a Unix command line: real paths, layouts that are never
// overwritten, and the header's moment from SOURCE_DATE_EPOCH.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run/source_date_epoch.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

using testkit::RunKaplor;
using testkit::TempDir;

namespace fs = std::filesystem;

// Arguments and files are lower case while the console line is upper case, so these runs also show
// that names are found without regard to case. A backslash separates directories on disk just as
// '/' does: "out\\.fmt" ends up as cust.fmt inside out.
TEST(CommandLine, PathsOfEveryShape) {
  struct Case {
    std::vector<std::string> arguments;
    const char* layout;  // made before the run
    const char* output;  // the file the run must create
    const char* console;
  } cases[] = {
      {{"app.v2/supplier"},
       "app.v2/supplier.scn",
       "app.v2/supplier.prg",
       "KAPLOR: APP.V2/SUPPLIER.SCN ==> APP.V2/SUPPLIER.PRG\n"},
      {{"../forms/supplier"},
       "forms/supplier.scn",
       "forms/supplier.prg",
       "KAPLOR: ../FORMS/SUPPLIER.SCN ==> ../FORMS/SUPPLIER.PRG\n"},
      {{"forms/cust", "out/", "/f"},
       "forms/cust.scn",
       "out/cust.fmt",
       "KAPLOR: FORMS/CUST.SCN ==> OUT/CUST.FMT\n"},
      {{"forms\\cust", "out\\.fmt"},
       "forms/cust.scn",
       "out/cust.fmt",
       "KAPLOR: FORMS\\CUST.SCN ==> OUT\\CUST.FMT\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    TempDir dir;
    fs::create_directories(dir / "work");
    fs::create_directories(dir / "out");
    // The layout's directory, such as app.v2 or forms, has to exist before the layout is written
    // into it.
    fs::create_directories((dir / c.layout).parent_path());
    dir.WriteFile(c.layout, "Name:\r\n");
    // The relative cases run one level down, so ".." means something.
    const fs::path cwd = c.arguments[0].rfind("..", 0) == 0 ? dir / "work" : dir.Path();
    const auto result = RunKaplor(cwd, c.arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.console, c.console);
    // Two characters are enough here: they show that the output stands at the expected path and
    // opens with its '* ' header line.
    EXPECT_EQ(testkit::MaskHeaderTime(dir.ReadFile(c.output)).substr(0, 2), "* ");
  }
}

// A lone leading '/' would make an option, but a path with further separators is taken as a name.
// The output must appear beside the layout, since no second name is given.
TEST(CommandLine, AbsolutePathIsAName) {
  TempDir dir;
  dir.WriteFile("supplier.scn", "Name:\r\n");
  const std::string name = (dir / "supplier").string();
  const auto result = RunKaplor(dir.Path(), {name});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(dir.Exists("supplier.prg"));
}

// The extension alone decides, not whether the file is there: b.v2.scn and new.Scn do not exist
// and are refused all the same. The check uses the completed name, so "out/.scn" is first filled
// in to OUT/MENU.SCN.
TEST(CommandLine, LayoutsAreNeverOverwritten) {
  struct Case {
    std::vector<std::string> arguments;
    // Compared with the error output, not with standard output.
    const char* console;
  } cases[] = {
      {{"menu.scn", "supplier.scn"}, "Output would overwrite a layout : SUPPLIER.SCN\n"},
      {{"menu", "b.v2.scn"}, "Output would overwrite a layout : B.V2.SCN\n"},
      {{"menu", "new.Scn"}, "Output would overwrite a layout : NEW.SCN\n"},
      {{"menu", "out/.scn"}, "Output would overwrite a layout : OUT/MENU.SCN\n"},
      // The input itself: that check comes first.
      {{"menu.scn", "menu.scn"}, "Output would overwrite input : MENU.SCN\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    TempDir dir;
    fs::create_directory(dir / "out");
    dir.WriteFile("menu.scn", "Menu\r\n");
    dir.WriteFile("supplier.scn", "Supplier\r\n");
    const auto result = RunKaplor(dir.Path(), c.arguments);
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.errors, c.console);
    EXPECT_EQ(dir.ReadFile("menu.scn"), "Menu\r\n");
    EXPECT_EQ(dir.ReadFile("supplier.scn"), "Supplier\r\n");
    // With out listed as a directory, the listing shows that none of the refused names was created
    // beside the layouts.
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"menu.scn", "out", "supplier.scn"}));
  }
}

// The shell expands the pattern in sorted order, so the program sees MENU.SCN as its input and
// SUPPLIER.SCN as its output. Without the refusal, a forgotten second layout would be replaced by
// generated code.
TEST(CommandLine, AGlobOfTwoLayoutsLeavesBoth) {
  TempDir dir;
  dir.WriteFile("MENU.SCN", "Menu\r\n");
  dir.WriteFile("SUPPLIER.SCN", "Supplier\r\n");
  const auto result = testkit::RunShell(dir.Path(), "\"$KAPLOR\" *.SCN");
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.errors, "Output would overwrite a layout : SUPPLIER.SCN\n");
  EXPECT_EQ(dir.ReadFile("SUPPLIER.SCN"), "Supplier\r\n");
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"MENU.SCN", "SUPPLIER.SCN"}));
}

// Only digits are accepted: a sign, a blank, a point, a letter or an empty value stops the run.
// The limit is on the value and not on its length, so leading zeros pass, while 253402300800, one
// second past the year 9999, does not. The 23-digit number is too big for 64 bits and must be
// refused, not wrapped round.
TEST(SourceDateEpoch, GivesTheHeaderInUtcWhateverTheTimeZone) {
  struct Case {
    std::string value;
    int status;
    const char* header;  // the whole first line of the output, or the console
  } cases[] = {
      {"1775552700", 0, "* SCREEN.PRG [KAPLOR 2026-04-07 09:05]\r\n"},
      {"951827696", 0, "* SCREEN.PRG [KAPLOR 2000-02-29 12:34]\r\n"},
      {"0", 0, "* SCREEN.PRG [KAPLOR 1970-01-01 00:00]\r\n"},
      {"00000000001775552700", 0, "* SCREEN.PRG [KAPLOR 2026-04-07 09:05]\r\n"},
      {"253402300799", 0, "* SCREEN.PRG [KAPLOR 9999-12-31 23:59]\r\n"},
      {"253402300800", 1, "Invalid SOURCE_DATE_EPOCH : 253402300800\n"},
      {"99999999999999999999999", 1, "Invalid SOURCE_DATE_EPOCH : 99999999999999999999999\n"},
      {"", 1, "Invalid SOURCE_DATE_EPOCH : \n"},
      {"-1", 1, "Invalid SOURCE_DATE_EPOCH : -1\n"},
      {"+1", 1, "Invalid SOURCE_DATE_EPOCH : +1\n"},
      {"12a", 1, "Invalid SOURCE_DATE_EPOCH : 12a\n"},
      {" 1", 1, "Invalid SOURCE_DATE_EPOCH :  1\n"},
      {"1.5", 1, "Invalid SOURCE_DATE_EPOCH : 1.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("SOURCE_DATE_EPOCH=" + c.value);
    TempDir dir;
    dir.WriteFile("screen.scn", "x\r\n");
    // Fourteen hours east of UTC: local time shows another date.
    testkit::RunSettings settings;
    // In a TZ value the sign runs against the usual one, so -14 lies east of UTC. For 951827696,
    // which is 12:34:56 in UTC, local time would be 02:34 on the first of March, and the header
    // would show it.
    settings.environment = {"SOURCE_DATE_EPOCH=" + c.value, "TZ=KIR-14"};
    const auto result = RunKaplor(dir.Path(), {"screen"}, settings);
    EXPECT_EQ(result.status, c.status);
    if (c.status == 0) {
      const std::string output = dir.ReadFile("screen.prg");
      // Adding 2 keeps the line end in the comparison, so a header closed by a bare line feed
      // fails too.
      EXPECT_EQ(output.substr(0, output.find("\r\n") + 2), c.header);
    } else {
      EXPECT_EQ(result.errors, c.header);
      // A refused value must stop the run before an output file is created.
      EXPECT_EQ(dir.Files(), std::vector<std::string>{"screen.scn"});
    }
  }
}

// The bad value is of no matter to --version, and wrong arguments are reported ahead of it. The
// order is therefore version, arguments, epoch, input file.
TEST(SourceDateEpoch, HelpAndUsageErrorsComeFirst) {
  TempDir dir;
  testkit::RunSettings settings;
  settings.environment = {"SOURCE_DATE_EPOCH=bad"};
  EXPECT_EQ(RunKaplor(dir.Path(), {"--version"}, settings).status, 0);
  const auto usage = RunKaplor(dir.Path(), {"a", "b", "c"}, settings);
  EXPECT_EQ(usage.status, 1);
  EXPECT_EQ(usage.errors.rfind("Too many names : C\nKAPLOR v", 0), 0u);
  // Checked before the input is opened: a missing input is not reached.
  EXPECT_EQ(RunKaplor(dir.Path(), {"missing"}, settings).errors,
            "Invalid SOURCE_DATE_EPOCH : bad\n");
}

// 2000 is a leap year, so the second and third of its moments, one day apart, are 29 February and
// 1 March. 2100 is none: its 1 March comes 59 days after 1 January, and a rule that looks only at
// division by 4 would give 29 February. The values just before midnight catch a day that is
// rounded up.
TEST(UtcReading, AgreesWithTheCalendarAcrossLeapDaysAndCenturies) {
  struct Case {
    std::int64_t seconds;
    ClockReading expected;
  } cases[] = {
      {0, {{1970, 1, 1}, {0, 0, 0, 0}}},
      {86399, {{1970, 1, 1}, {23, 59, 59, 0}}},
      {951782400, {{2000, 2, 29}, {0, 0, 0, 0}}},
      {951868800, {{2000, 3, 1}, {0, 0, 0, 0}}},
      {4107542400, {{2100, 3, 1}, {0, 0, 0, 0}}},
      {1767225599, {{2025, 12, 31}, {23, 59, 59, 0}}},
      {kLastSourceDateEpoch, {{9999, 12, 31}, {23, 59, 59, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const ClockReading r = UtcReading(c.seconds);
    // Compared field by field, so a failure names the part of the reading that differs.
    EXPECT_EQ(r.Date.Year, c.expected.Date.Year);
    EXPECT_EQ(r.Date.Month, c.expected.Date.Month);
    EXPECT_EQ(r.Date.Day, c.expected.Date.Day);
    EXPECT_EQ(r.Time.Hour, c.expected.Time.Hour);
    EXPECT_EQ(r.Time.Minute, c.expected.Time.Minute);
    EXPECT_EQ(r.Time.Second, c.expected.Time.Second);
  }
}

}  // namespace
}  // namespace kaplor
