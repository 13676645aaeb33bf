// Whole runs in-process, with a fixed clock, so every byte is known.
#include "run/run_program.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fixed_clock.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

struct InProcessRun {
  explicit InProcessRun(std::vector<std::string> arguments) {
    platform.Arguments = std::move(arguments);
    platform.Console = &console;
    platform.ErrorConsole = &errors;
    platform.Clock = &clock;
  }
  int Run() { return RunProgram(platform); }

  StringSink console;
  StringSink errors;
  testkit::FixedClock clock{{2026, 4, 7}, {9, 5, 30, 0}};
  Platform platform;
};

// The directory as a name argument: a drive prefix, since a leading '/'
// would make an option.
std::string DosDirectory(const testkit::TempDir& dir) { return "c:" + dir.Path().string() + "\\"; }

TEST(RunProgram, HeaderIsTheFirstLine) {
  testkit::TempDir dir;
  dir.WriteFile("screen.scn", "Name: <cname\r\n");
  InProcessRun run({DosDirectory(dir) + "screen", "/f"});
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(dir.ReadFile("SCREEN.FMT"),
            "* SCREEN.FMT [KAPLOR 2026-04-07 09:05]\r\n"
            "@  0, 0 SAY \"Name:\"\r\n"
            "@  0, 7 GET cname\r\n");
  EXPECT_EQ(run.errors.Text(), "");
}

TEST(RunProgram, EmptyLayoutGivesTheHeaderAlone) {
  testkit::TempDir dir;
  dir.WriteFile("EMPTY.SCN", "");
  InProcessRun run({DosDirectory(dir) + "empty", DosDirectory(dir) + "out"});
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(dir.ReadFile("OUT.PRG"), "* OUT.PRG [KAPLOR 2026-04-07 09:05]\r\n");
}

TEST(RunProgram, QuotedNameWithABlank) {
  testkit::TempDir dir;
  dir.WriteFile("my screen.scn", "x\r\n");
  InProcessRun run({DosDirectory(dir) + "my screen"});
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(dir.ReadFile("MY SCREEN.PRG"),
            "* MY SCREEN.PRG [KAPLOR 2026-04-07 09:05]\r\n"
            "@  0, 0 SAY \"x\"\r\n");
}

TEST(RunProgram, HelpAndVersionOpenNothing) {
  struct Case {
    std::vector<std::string> arguments;
    int usage_lines;
  } cases[] = {
      {{"--help"}, 17},
      {{"screen", "--HELP"}, 17},
      {{"--version"}, 1},
      {{"a", "b", "c", "--Version", "--help"}, 1},
      {{"/x", "--help", "--version"}, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    testkit::TempDir dir;
    dir.WriteFile("screen.scn", "x\r\n");
    InProcessRun run(c.arguments);
    EXPECT_EQ(run.Run(), 0);
    int lines = 0;
    for (std::size_t at = 0; (at = run.console.Text().find("\r\n", at)) != std::string::npos;
         at += 2) {
      ++lines;
    }
    EXPECT_EQ(lines, c.usage_lines);
    EXPECT_EQ(run.console.Text().rfind(
                  "KAPLOR v1.4: dBase III Screen Program or Format Generator\r\n", 0),
              0u);
    EXPECT_FALSE(dir.Exists("SCREEN.PRG"));
  }
}

TEST(RunProgram, HelpIsNotAFileName) {
  // "--help" cut or quoted differently is an ordinary argument.
  InProcessRun run({"--helpme"});
  EXPECT_EQ(run.Run(), 2);
  EXPECT_EQ(run.console.Text(), "File not found : --HELPME.SCN\r\n");
}

}  // namespace
}  // namespace kaplor
