// Whole runs in-process, with a fixed clock, so every byte is known.
#include "run/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run/console_texts.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

// A run of the program in-process, with dir as its working directory for
// the time of the run, so relative names land there and nowhere else.
struct InProcessRun {
  InProcessRun(const testkit::TempDir& dir, std::vector<std::string> arguments) : dir(dir) {
    platform.Arguments = std::move(arguments);
    platform.Console = &console;
    platform.ErrorConsole = &errors;
    platform.Clock = &clock;
  }
  int Run() {
    const testkit::ScopedWorkingDirectory in(dir.Path());
    return RunProgram(platform);
  }

  const testkit::TempDir& dir;
  StringSink console;
  StringSink errors;
  FixedClock clock{{{2026, 4, 7}, {9, 5, 30, 0}}};
  Platform platform;
};

// The directory as a name argument: a drive prefix, since a leading '/'
// would make an option.
std::string DosDirectory(const testkit::TempDir& dir) { return "c:" + dir.Path().string() + "\\"; }

TEST(RunProgram, HeaderIsTheFirstLine) {
  testkit::TempDir dir;
  dir.WriteFile("screen.scn", "Name: <cname\r\n");
  InProcessRun run(dir, {DosDirectory(dir) + "screen", "/f"});
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(dir.ReadFile("screen.fmt"),
            "* SCREEN.FMT [KAPLOR 2026-04-07 09:05]\r\n"
            "@  0, 0 SAY \"Name:\"\r\n"
            "@  0, 7 GET cname\r\n");
  EXPECT_EQ(run.errors.Text(), "");
}

TEST(RunProgram, EmptyLayoutGivesTheHeaderAlone) {
  testkit::TempDir dir;
  dir.WriteFile("EMPTY.SCN", "");
  InProcessRun run(dir, {"empty", DosDirectory(dir) + "out"});
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(dir.ReadFile("out.prg"), "* OUT.PRG [KAPLOR 2026-04-07 09:05]\r\n");
}

TEST(RunProgram, QuotedNameWithABlank) {
  testkit::TempDir dir;
  dir.WriteFile("my screen.scn", "x\r\n");
  InProcessRun run(dir, {"my screen"});
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(dir.ReadFile("my screen.prg"),
            "* MY SCREEN.PRG [KAPLOR 2026-04-07 09:05]\r\n"
            "@  0, 0 SAY \"x\"\r\n");
}

TEST(RunProgram, HelpAndVersionOpenNothing) {
  struct Case {
    std::vector<std::string> arguments;
    int usage_lines;
  } cases[] = {
      // The usage text, then a blank line, six options and the pointer
      // to the manual.
      {{"--help"}, 25},
      {{"screen", "--HELP"}, 25},
      {{"screen", "out", "--version"}, 1},
      {{"screen", "b", "c", "--Version", "--help"}, 1},
      {{"/x", "screen", "--help", "--version"}, 25},
      {{"screen", "-h"}, 25},
      {{"-H", "--version"}, 25},
      {{"screen", "-?"}, 25},
      {{"/?", "screen"}, 25},
      {{"--unknown", "screen", "/?"}, 25},
      // Past the tail's 10 arguments and 127 characters: still seen.
      {{"screen", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", std::string(130, 'k'), "-?"},
       25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    testkit::TempDir dir;
    dir.WriteFile("screen.scn", "x\r\n");
    InProcessRun run(dir, c.arguments);
    EXPECT_EQ(run.Run(), 0);
    const std::string& text = run.console.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.usage_lines);
    EXPECT_EQ(text.rfind(std::string(kUsageText[0]) + "\n", 0), 0u);
    EXPECT_EQ(run.errors.Text(), "");
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"screen.scn"});
  }
}

TEST(RunProgram, WithoutHelpTheSameArgumentsConvert) {
  // The counterpart of the case above: the check for files sees the run.
  testkit::TempDir dir;
  dir.WriteFile("screen.scn", "x\r\n");
  InProcessRun run(dir, {"screen"});
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"screen.prg", "screen.scn"}));
}

TEST(RunProgram, HelpOnlyAsAWholeArgument) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      // An unknown long option, not help.
      {{"--helpme"}, 1},
      {{"screen", "--HELP=1"}, 1},
      // Options that begin with '-' but are none of the help forms.
      {{"-help"}, 1},
      {{"-hh"}, 1},
      // An option other than F.
      {{"/??"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    testkit::TempDir dir;
    dir.WriteFile("screen.scn", "x\r\n");
    InProcessRun run(dir, c.arguments);
    EXPECT_EQ(run.Run(), c.status);
    EXPECT_EQ(run.errors.Text().find(std::string(kUsageText[0]) + "\n") != std::string::npos,
              c.status == 1);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"screen.scn"});
  }
}

}  // namespace
}  // namespace kaplor
