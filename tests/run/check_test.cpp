// kaplor --check: the layout translated, every problem one line that an
// editor can jump to, and no file written.
#include <gtest/gtest.h>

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

// The picture and both fields are closed properly, so the status is 0 and silence on the console
// is the success report. The directory listing shows that no SCREEN.PRG was made.
TEST(Check, ACleanLayoutPrintsNothingAndWritesNothing) {
  TempDir dir;
  dir.WriteFile("screen.scn", "* Entry\r\n[CLEAR]\r\nName: <cname!\"@!\"  Since: <dsince\r\n");
  const auto result = RunKaplor(dir.Path(), {"--check", "screen"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"screen.scn"});
}

TEST(Check, EveryProblemInOneLocatedLine) {
  TempDir dir;
  fs::create_directory(dir / "forms");
  dir.WriteFile("forms/order.scn",
                "!a 999.99\r\n"
                "!a 99\r\n"
                "!b 999.99\r\n"
                "Due: <date()  Qty: <n!b Kg\r\n"
                "\tTotal: >str(n,5)+\" kg\"\r\n"
                "<f(!\"99\r\n");
  // Both the path and the option are given in upper case. The lower-case file is still found, and
  // the report prints its name as it stands on disk, so an editor can open it.
  const auto result = RunKaplor(dir.Path(), {"FORMS/ORDER", "--CHECK"});
  EXPECT_EQ(result.status, 6);
  // Within a line by column, though the quote was found before the name's
  // problem.
  EXPECT_EQ(result.console,
            "forms/order.scn:2:1: Symbol already defined : !a\n"
            "forms/order.scn:4:6: warning: GET of a value that cannot be assigned to : date()\n"
            "forms/order.scn:4:20: warning: picture wider than the room before the next text : "
            "\"999.99\" needs 6 columns, 4 are free\n"
            "forms/order.scn:5:16: warning: unbalanced quotes or brackets in field name, a blank "
            "ends it : str(n,5)+\"\n"
            "forms/order.scn:6:1: warning: unbalanced quotes or brackets in field name, a blank "
            "ends it : f(\n"
            "forms/order.scn:6:5: No ending \" in picture string : \"99\n");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"forms"});
}

// In a conversion the first two output names are refused with status 4, as a layout and as the
// input itself. Here a layout, the input, a missing directory and an existing file as output all
// give the same report and status 6.
TEST(Check, NothingAboutTheOutputIsLookedAt) {
  struct Case {
    std::vector<std::string> arguments;
  } cases[] = {
      // The second name would be written without --check.
      {{"--check", "a.scn", "b.scn"}},
      {{"--check", "a.scn", "a.scn"}},
      {{"--check", "a", "nodir/out"}},
      {{"--check", "a", "OLD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    TempDir dir;
    dir.WriteFile("a.scn", "<x!\"99\r\n");
    dir.WriteFile("b.scn", "layout\r\n");
    dir.WriteFile("OLD.PRG", "old\r\n");
    const auto result = RunKaplor(dir.Path(), c.arguments);
    EXPECT_EQ(result.status, 6);
    EXPECT_EQ(result.console, "a.scn:1:4: No ending \" in picture string : \"99\n");
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"OLD.PRG", "a.scn", "b.scn"}));
    EXPECT_EQ(dir.ReadFile("b.scn"), "layout\r\n");
    EXPECT_EQ(dir.ReadFile("OLD.PRG"), "old\r\n");
  }
}

TEST(Check, UsageAndInputErrorsAsUsual) {
  TempDir dir;
  auto result = RunKaplor(dir.Path(), {"--check", "missing"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, "File not found : MISSING.SCN\n");
  result = RunKaplor(dir.Path(), {"--check"});
  EXPECT_EQ(result.status, 1);
  // A search from position 0 that returns 0 is a prefix test, so the version and the usage text
  // behind it are left open.
  EXPECT_EQ(result.errors.rfind("No input name\nKAPLOR v", 0), 0u);
}

// On Linux, writing to /dev/full fails with "No space left on device". The layout needs a problem,
// here a field without a name, because a clean one prints nothing and would never meet the error.
// Status 5 then takes the place of 6.
TEST(Check, FullConsoleIsAFatalError) {
  TempDir dir;
  dir.WriteFile("a.scn", "< x\r\n");
  const auto result = RunKaplor(dir.Path(), {"--check", "a"}, "/dev/full");
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.errors, "Can't write standard output : No space left on device\n");
}

}  // namespace
}  // namespace kaplor
