// The built program, run in a fresh directory on small layout files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

using testkit::RunKaplor;
using testkit::TempDir;

namespace fs = std::filesystem;

// Spelled out here, once: a change of the version must show in this test.
std::string UsageText() {
  return "KAPLOR v1.4: dBase III Screen Program or Format Generator\r\n"
         "usage  : KAPLOR inpfile[.ext] [outfile][.ext] [/F]\r\n"
         "inpfile required       , default ext=SCN\r\n"
         "outfile default=inpfile, default ext=PRG (FMT when /F option is given)\r\n"
         "\r\n"
         "Recognized internal commands starting in column 1:\r\n"
         "  * any text  : Comment line.\r\n"
         "  [ command ] : embedded command, ending \"]\" is optional.\r\n"
         "  !x pict     : define symbol x ('','a'..'z') to represent pict.\r\n"
         "  /cd         : change command char c to d (punctuation only)\r\n"
         "\r\n"
         "Recognized internal commands starting in any column:\r\n"
         "  <var        : generates \"@r,c GET var\"\r\n"
         "  >var        : generates \"@r,c SAY var\"\r\n"
         "  <var!pict   : generates \"@r,c GET var PICTURE pict\"\r\n"
         "  >var!pict   : generates \"@r,c SAY var PICTURE pict\"\r\n"
         "                pict may be a predefined symbol\r\n";
}

// The output without its header line, where there is one.
std::string Body(const std::string& output) {
  const std::size_t end = output.find("\r\n");
  if (output.rfind("* ", 0) != 0 || output.substr(0, end).find(" [KAPLOR ") == std::string::npos) {
    return output;
  }
  return end == std::string::npos ? "" : output.substr(end + 2);
}

TEST(EndToEnd, ConvertsALayout) {
  TempDir dir;
  dir.WriteFile("screen.scn", "* Customer\r\n[CLEAR]\r\n   Name:\r\n\r\nCity:\tx\n");
  const auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\r\n");
  EXPECT_EQ(Body(dir.ReadFile("screen.prg")),
            "* Customer\r\nCLEAR\r\n@  0, 3 SAY \"Name:\"\r\n@  2, 0 SAY \"City:   x\"\r\n");
  EXPECT_EQ(result.errors, "");
}

TEST(EndToEnd, DiagnosticsGoToTheConsoleAndTheRunGoesOn) {
  TempDir dir;
  dir.WriteFile("screen.scn", "* c\r\n!a 9\r\n!a 99\r\nx\r\n<v!x\r\n< y\r\n");
  const auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console,
            "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\r\n"
            "\a>> Line  3 - Symbol already defined : !a\r\n"
            "\a>> Line  5 - Unkwown symbol : !x\r\n"
            "\a>> Line  6 - No name for GET command : < y\r\n");
  EXPECT_EQ(Body(dir.ReadFile("screen.prg")),
            "* c\r\n@  0, 0 SAY \"x\"\r\n@  1, 1 GET v PICTURE \"\"\r\n@  2, 0 SAY \"< y\"\r\n");
}

TEST(EndToEnd, FormatOptionAndOutputName) {
  TempDir dir;
  dir.WriteFile("SCREEN.SCN", "x\r\n");
  auto result = RunKaplor(dir.Path(), {"/f", "screen"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.FMT\r\n");
  EXPECT_TRUE(dir.Exists("SCREEN.FMT"));
  result = RunKaplor(dir.Path(), {"screen", "out"});
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> OUT.PRG\r\n");
  EXPECT_EQ(Body(dir.ReadFile("out.prg")), "@  0, 0 SAY \"x\"\r\n");
}

TEST(EndToEnd, UsageOpensNoFile) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {}, {"screen", "/x"}, {"a", "b", "c"}, {"..\\"}, {"screen", "--chek"}}) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    TempDir dir;
    dir.WriteFile("SCREEN.SCN", "x\r\n");
    const auto result = RunKaplor(dir.Path(), arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.console, UsageText());
    EXPECT_FALSE(dir.Exists("SCREEN.PRG"));
    EXPECT_FALSE(dir.Exists("A.PRG"));
  }
}

TEST(EndToEnd, MissingInputLeavesTheOutputAlone) {
  TempDir dir;
  dir.WriteFile("SCREEN.PRG", "keep me");
  auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.console, "File not found : SCREEN.SCN\r\n");
  EXPECT_EQ(dir.ReadFile("SCREEN.PRG"), "keep me");
  result = RunKaplor(dir.Path(), {"other"});
  EXPECT_FALSE(dir.Exists("OTHER.PRG"));
}

TEST(EndToEnd, InputThatIsADirectoryIsNotFound) {
  TempDir dir;
  fs::create_directory(dir / "SCREEN.SCN");
  const auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.console, "File not found : SCREEN.SCN\r\n");
  EXPECT_FALSE(dir.Exists("SCREEN.PRG"));
}

TEST(EndToEnd, OutputThatCannotBeCreated) {
  TempDir dir;
  dir.WriteFile("screen.scn", "x\r\n");
  fs::create_directory(dir / "SCREEN.PRG");
  auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.console, "Can't open output : SCREEN.PRG\r\n");
  result = RunKaplor(dir.Path(), {"screen", "nodir\\out"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.console, "Can't open output : NODIR\\OUT.PRG\r\n");
  EXPECT_FALSE(dir.Exists("NODIR"));
  EXPECT_EQ(dir.ReadFile("screen.scn"), "x\r\n");
}

TEST(EndToEnd, OutputThatWouldOverwriteTheInputIsRefused) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    const char* link;  // made before the run: "sym" or "hard" to OUT.PRG
    const char* console;
  } cases[] = {
      {"input given as PRG", {"screen.prg"}, "", "Output would overwrite input : SCREEN.PRG\r\n"},
      {"same name twice",
       {"screen.prg", "screen.prg"},
       "",
       "Output would overwrite input : SCREEN.PRG\r\n"},
      {"format file under /F",
       {"screen.fmt", "/f"},
       "",
       "Output would overwrite input : SCREEN.FMT\r\n"},
      {"another case of the name",
       {"screen.prg", "Screen.Prg"},
       "",
       "Output would overwrite input : SCREEN.PRG\r\n"},
      {"symbolic link", {"screen.prg", "out"}, "sym", "Output would overwrite input : OUT.PRG\r\n"},
      {"hard link", {"screen.prg", "out"}, "hard", "Output would overwrite input : OUT.PRG\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string input = "precious\r\n";
    // Lower case on disk: the name on the command line reaches it by case.
    dir.WriteFile(c.arguments[0] == "screen.fmt" ? "screen.fmt" : "screen.prg", input);
    if (std::string(c.link) == "sym") fs::create_symlink("screen.prg", dir / "OUT.PRG");
    if (std::string(c.link) == "hard") fs::create_hard_link(dir / "screen.prg", dir / "OUT.PRG");
    const auto result = RunKaplor(dir.Path(), c.arguments);
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.console, c.console);
    EXPECT_EQ(dir.ReadFile(c.arguments[0] == "screen.fmt" ? "screen.fmt" : "screen.prg"), input);
  }
}

TEST(EndToEnd, FullDiskForTheOutput) {
  std::string large;
  for (int i = 0; i < 5000; ++i) large += "Some text on the screen\r\n";
  // Found when the buffer is written out at the end, or in mid-run.
  for (const std::string& layout : {std::string("Name:\r\n"), large}) {
    SCOPED_TRACE(layout.size());
    TempDir dir;
    dir.WriteFile("screen.scn", layout);
    fs::create_symlink("/dev/full", dir / "SCREEN.PRG");
    const auto result = RunKaplor(dir.Path(), {"screen"});
    EXPECT_EQ(result.status, 5);
    EXPECT_EQ(result.console,
              "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\r\n"
              "Can't write output : SCREEN.PRG (No space left on device)\r\n");
    EXPECT_EQ(dir.ReadFile("screen.scn"), layout);
  }
}

TEST(EndToEnd, FullDiskForTheConsole) {
  TempDir dir;
  dir.WriteFile("screen.scn", "Name:\r\n");
  auto result = RunKaplor(dir.Path(), {"screen"}, "/dev/full");
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.errors, "Can't write standard output : No space left on device\r\n");
  // Found at the progress line, before any conversion.
  EXPECT_EQ(dir.ReadFile("screen.prg"), "");
  EXPECT_EQ(dir.ReadFile("screen.scn"), "Name:\r\n");
  fs::remove(dir / "screen.prg");
  result = RunKaplor(dir.Path(), {}, "/dev/full");
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.errors, "Can't write standard output : No space left on device\r\n");
  EXPECT_FALSE(dir.Exists("screen.prg"));
}

TEST(EndToEnd, ReadErrorOnTheInput) {
  TempDir dir;
  // The program's own memory: opens as a file, fails with EIO when read.
  fs::create_symlink("/proc/self/mem", dir / "SCREEN.SCN");
  const auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.console,
            "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\r\n"
            "Can't read input : SCREEN.SCN (Input/output error)\r\n");
}

TEST(EndToEnd, CountersDoNotWrap) {
  TempDir dir;
  std::string layout;
  for (int i = 0; i < 39999; ++i) layout += "\r\n";
  layout += "x > y\r\n";
  dir.WriteFile("screen.scn", layout);
  const auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Body(dir.ReadFile("screen.prg")), "@ 39999, 0 SAY \"x > y\"\r\n");
  EXPECT_EQ(result.console,
            "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\r\n"
            "\a>> Line 40000 - No name for SAY command : > y\r\n");
}

TEST(EndToEnd, MemoryStaysFlatForAMillionLines) {
  const auto peak_for = [](int lines) {
    TempDir dir;
    {
      std::ofstream layout(dir / "screen.scn", std::ios::binary);
      for (int i = 0; i < lines; ++i) {
        layout << (i % 4 == 0 ? "!a 999\r\n"
                              : "  Name: <cname!a   Total: >nsum!\"99.9\" x > y\r\n");
      }
    }
    const auto result = RunKaplor(dir.Path(), {"screen"}, "/dev/null");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(dir.Exists("screen.prg"));
    return result.peak_rss_kib;
  };
  const long small = peak_for(1000);
  const long large = peak_for(1'000'000);
  EXPECT_GT(small, 0);
  // The same fixed buffers whatever the size: allow page noise only.
  EXPECT_LT(large - small, 512) << small << " KiB for 1,000 lines, " << large << " for 1,000,000";
}

TEST(EndToEnd, EmptyLayoutAndLoneCtrlZ) {
  for (const char* layout : {"", "\x1a"}) {
    TempDir dir;
    dir.WriteFile("screen.scn", layout);
    const auto result = RunKaplor(dir.Path(), {"screen"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(testkit::MaskHeaderTime(dir.ReadFile("screen.prg")),
              "* SCREEN.PRG [KAPLOR YYYY-MM-DD HH:MM]\r\n");
  }
}

TEST(EndToEnd, HeaderShowsTheLocalTimeOfTheRun) {
  TempDir dir;
  dir.WriteFile("screen.scn", "x\r\n");
  const std::time_t before = std::time(nullptr);
  ASSERT_EQ(RunKaplor(dir.Path(), {"screen"}).status, 0);
  const std::time_t after = std::time(nullptr);
  const std::string output = dir.ReadFile("screen.prg");
  const std::string header = output.substr(0, output.find("\r\n") + 2);
  std::vector<std::string> allowed;
  for (std::time_t t : {before, after}) {
    char text[64];
    std::tm local{};
    localtime_r(&t, &local);
    std::strftime(text, sizeof text, "* SCREEN.PRG [KAPLOR %Y-%m-%d %H:%M]\r\n", &local);
    allowed.push_back(text);
  }
  EXPECT_TRUE(header == allowed[0] || header == allowed[1]) << header;
}

TEST(EndToEnd, HelpAndVersion) {
  TempDir dir;
  auto result = RunKaplor(dir.Path(), {"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, UsageText());
  result = RunKaplor(dir.Path(), {"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, UsageText().substr(0, UsageText().find("\r\n") + 2));
  result = RunKaplor(dir.Path(), {"--help"}, "/dev/full");
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.errors, "Can't write standard output : No space left on device\r\n");
}

}  // namespace
}  // namespace kaplor
