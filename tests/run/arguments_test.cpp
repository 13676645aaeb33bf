/*
 * Checks how command line arguments become an input name, an output name and a run mode, and how
 * the input name is cut when the file is opened. ParseArguments works on a RunState built from a
 * Platform that carries the arguments, and leaves its results in that state. Parse wraps this for
 * the name tests, while the mode and OpenInput tests build the state themselves to look at further
 * fields. OpenInput depends on the names that ParseArguments has completed, so it runs second.
 */
#include "run/arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "run/open_files.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

struct ParseResult {
  RunError error;
  std::string in;
  std::string out;
};

// The names are copied into strings because the run state they are viewed from ends with this
// function.
ParseResult Parse(const std::vector<std::string>& arguments) {
  Platform platform;
  platform.Arguments = arguments;
  RunState run(platform);
  const RunError error = ParseArguments(run);
  return {error, std::string(run.InFileName.View()), std::string(run.OutFileName.View())};
}

// Names are upper-cased, a missing input extension becomes .SCN, and a missing output extension
// becomes .PRG, or .FMT with /f. An extension that is written out wins over /f, so "out.txt" stays
// OUT.TXT, while the bare dot of "out." counts as none. Without an output name the input's base is
// used up to its first dot: "a.b.c" gives A.PRG. For 100 letters the name is cut to 79 before the
// extension is added, which makes 83 characters. Empty arguments and those starting with '<' or
// '>' are passed over.
TEST(ParseArguments, CompletesNames) {
  struct Case {
    std::vector<std::string> arguments;
    std::string in;
    std::string out;
  } cases[] = {
      {{"screen"}, "SCREEN.SCN", "SCREEN.PRG"},
      {{"screen", "/f"}, "SCREEN.SCN", "SCREEN.FMT"},
      {{"/F", "screen"}, "SCREEN.SCN", "SCREEN.FMT"},
      {{"screen", "/ff"}, "SCREEN.SCN", "SCREEN.FMT"},
      {{"screen", "out"}, "SCREEN.SCN", "OUT.PRG"},
      {{"screen", "out."}, "SCREEN.SCN", "OUT.PRG"},
      {{"screen", ".fmt"}, "SCREEN.SCN", "SCREEN.FMT"},
      {{"screen.lay", "out.txt", "/f"}, "SCREEN.LAY", "OUT.TXT"},
      {{"c:\\dir\\screen"}, "C:\\DIR\\SCREEN.SCN", "C:\\DIR\\SCREEN.PRG"},
      {{"c:screen"}, "C:SCREEN.SCN", "C:SCREEN.PRG"},
      // The extension is looked for in the last component only.
      {{"dir.v2\\screen"}, "DIR.V2\\SCREEN.SCN", "DIR.V2\\SCREEN.PRG"},
      {{"app.v2/supplier"}, "APP.V2/SUPPLIER.SCN", "APP.V2/SUPPLIER.PRG"},
      {{"..\\screen"}, "..\\SCREEN.SCN", "..\\SCREEN.PRG"},
      {{"../forms/supplier"}, "../FORMS/SUPPLIER.SCN", "../FORMS/SUPPLIER.PRG"},
      {{"a.b.c"}, "A.B.C", "A.PRG"},
      // An absolute path is a name; '/F' alone stays the option.
      {{"/home/me/supplier"}, "/HOME/ME/SUPPLIER.SCN", "/HOME/ME/SUPPLIER.PRG"},
      {{"screen", "/F/"}, "SCREEN.SCN", "/F/SCREEN.PRG"},
      {{"/F/screen"}, "/F/SCREEN.SCN", "/F/SCREEN.PRG"},
      {{"screen", "//"}, "SCREEN.SCN", "//SCREEN.PRG"},
      // An output with no base of its own: the input's, in its directory.
      {{"forms/cust", "out/"}, "FORMS/CUST.SCN", "OUT/CUST.PRG"},
      {{"forms/cust", "out\\.fmt"}, "FORMS/CUST.SCN", "OUT\\CUST.FMT"},
      {{"forms/cust", ".fmt"}, "FORMS/CUST.SCN", "FORMS/CUST.FMT"},
      {{"forms/cust", "c:.fmt"}, "FORMS/CUST.SCN", "C:CUST.FMT"},
      {{"forms/cust", "out"}, "FORMS/CUST.SCN", "OUT.PRG"},
      {{"forms/cust", "/tmp/x/", "/f"}, "FORMS/CUST.SCN", "/TMP/X/CUST.FMT"},
      {{"screen", "/"}, "SCREEN.SCN", "SCREEN.PRG"},
      {{"<in", "screen", ">out"}, "SCREEN.SCN", "SCREEN.PRG"},
      {{"screen.prg"}, "SCREEN.PRG", "SCREEN.PRG"},
      {{"", "screen"}, "SCREEN.SCN", "SCREEN.PRG"},
      {{std::string(100, 'a')}, std::string(79, 'A') + ".SCN", std::string(79, 'A') + ".PRG"},
  };
  for (const Case& c : cases) {
    // Names the arguments in a failure, since the loop reports the same line for the whole table.
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const ParseResult result = Parse(c.arguments);
    EXPECT_EQ(result.error, RunError::kNone);
    EXPECT_EQ(result.in, c.in);
    EXPECT_EQ(result.out, c.out);
  }
}

// An input needs a base name, so "dir/", ".." and "c:.scn" fail although the same shapes without a
// base can serve as output. A single leading '/' with no further one makes an option, which is why
// "/screen" is refused while "/F/screen" is a name. "/ff" passes as /f, but "/f5" does not.
TEST(ParseArguments, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"/f"},
      {".scn"},
      {"c:.scn"},
      {"dir\\"},
      {"dir/"},
      {".."},
      {"../.scn"},
      {"/"},
      {"/screen"},
      {"//"},
      {"screen", "--chek"},
      {"--", "screen"},
      {"screen", "--utf"},
      {"a", "b", "c"},
      {"screen", "/x"},
      {"screen", "/f5"},
      {"<only"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_EQ(Parse(arguments).error, RunError::kUsage);
  }
}

// The options that choose what a run does make one mode, in any order and
// repeated; those that make none are refused, named by the first seen that
// clashes and the one that does.
TEST(ParseArguments, OptionsChooseOneMode) {
  struct Case {
    std::vector<std::string> arguments;
    // Empty when the options must be refused; then reason holds the expected text instead.
    std::optional<RunMode> mode;
    std::string reason;
  } cases[] = {
      {{"screen"}, RunMode::kConvert, ""},
      {{"--check", "screen"}, RunMode::kCheck, ""},
      {{"--check", "--check", "screen"}, RunMode::kCheck, ""},
      {{"--import", "screen"}, RunMode::kImport, ""},
      {{"--import", "--check", "screen"}, RunMode::kCheckImport, ""},
      {{"--check", "screen", "--import"}, RunMode::kCheckImport, ""},
      {{"--preview", "--utf8", "screen"}, RunMode::kPreview, ""},
      {{"--from-dbf=customer"}, RunMode::kStarterLayout, ""},
      {{"--from-dbf=a", "--from-dbf=customer"}, RunMode::kStarterLayout, ""},
      {{"--preview", "--check", "screen"},
       std::nullopt,
       "Options do not combine : --preview --check"},
      {{"--check", "--import", "--preview", "screen"},
       std::nullopt,
       "Options do not combine : --check --preview"},
      {{"--import", "--from-dbf=t"},
       std::nullopt,
       "Options do not combine : --import --from-dbf=t"},
      {{"--from-dbf=t", "--preview"},
       std::nullopt,
       "Options do not combine : --from-dbf=t --preview"},
  };
  // In "--check --import --preview" the first two combine, and the third clashes with both; the
  // reason names --check, the earlier one. Repeating --from-dbf with another value is no clash,
  // and that mode needs no layout name.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    Platform platform;
    platform.Arguments = c.arguments;
    RunState run(platform);
    const RunError error = ParseArguments(run);
    if (c.mode) {
      EXPECT_EQ(error, RunError::kNone);
      EXPECT_EQ(run.Mode, *c.mode);
    } else {
      EXPECT_EQ(error, RunError::kUsage);
      EXPECT_EQ(run.UsageReason, c.reason);
    }
  }
}

// Arguments that are passed over still use up places. Ten "<x" push "screen" to the eleventh
// place, where it is not seen and no input name is left; written into index 9 it is the tenth and
// counts.
TEST(ParseArguments, OnlyTheFirstTenArgumentsCount) {
  std::vector<std::string> arguments(10, "<x");
  arguments.push_back("screen");
  EXPECT_EQ(Parse(arguments).error, RunError::kUsage);
  arguments[9] = "screen";
  EXPECT_EQ(Parse(arguments).in, "SCREEN.SCN");
}

TEST(OpenInput, CutsTheCompletedNameTo79) {
  testkit::TempDir dir;
  Platform platform;
  // A leading '/' would make an option: the drive prefix keeps it a name.
  const std::string directory = "c:" + dir.Path().string() + "/";
  // Fills the name up to 77 characters, so that ".SCN" brings it to 81. The directory prefix must
  // be shorter than 77 characters for this count to work and leave a base name.
  platform.Arguments = {directory + std::string(77 - directory.size(), 'n')};
  StringSink errors;
  platform.ErrorConsole = &errors;
  RunState run(platform);
  ASSERT_EQ(ParseArguments(run), RunError::kNone);
  ASSERT_EQ(run.InFileName.Size(), 81);
  // The cut happens here and not in ParseArguments, which left all 81 characters in place. Of the
  // extension, at index 77, only the 2 characters up to the limit of 79 remain, so the lookup
  // fails.
  EXPECT_EQ(OpenInput(run), RunError::kInputNotFound);
  EXPECT_EQ(run.InFileName.Size(), 79);
  EXPECT_EQ(run.InFileName.View().substr(77), ".S");
  // And says so.
  EXPECT_EQ(errors.Text(),
            "Name cut to 79 characters : " + std::string(run.InWritten.View()) + "\n");
}

}  // namespace
}  // namespace kaplor
