// The built program, run in a fresh directory on small layout files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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
  return "KAPLOR v1.4: dBase III Screen Program or Format Generator\n"
         "usage  : KAPLOR inpfile[.ext] [outfile][.ext] [/F]\n"
         "inpfile required       , default ext=SCN\n"
         "outfile default=inpfile, default ext=PRG (FMT when /F option is given)\n"
         "\n"
         "Recognized internal commands starting in column 1:\n"
         "  * any text  : Comment line.\n"
         "  [ command ] : embedded command, ending \"]\" is optional.\n"
         "  !x pict     : define symbol x ('','a'..'z') to represent pict.\n"
         "  /cd         : change command char c to d (punctuation only)\n"
         "\n"
         "Recognized internal commands starting in any column:\n"
         "  <var        : generates \"@r,c GET var\"\n"
         "  >var        : generates \"@r,c SAY var\"\n"
         "  <var!pict   : generates \"@r,c GET var PICTURE pict\"\n"
         "  >var!pict   : generates \"@r,c SAY var PICTURE pict\"\n"
         "                pict may be a predefined symbol\n";
}

// --help's text: the usage text and the long options, their words in one
// column; also what follows the reason of a usage error.
std::string HelpText() {
  return UsageText() +
         "\n"
         "  --check          report every problem of the layout as FILE:LINE:COL, write nothing\n"
         "  --utf8           the layout is UTF-8: columns count characters, not bytes\n"
         "  --import         turn screen code (PRG, FMT with /F) back into a new layout\n"
         "  --preview        show the screen the layout draws, page by page, write nothing\n"
         "  --dbf=FILE       a table whose fields the layout shows: widths, checks\n"
         "  --from-dbf=FILE  write a starter layout for the table's fields\n"
         "See kaplor(1) for the layout language and exit statuses.\n";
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
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\n");
  EXPECT_EQ(Body(dir.ReadFile("screen.prg")),
            "* Customer\r\nCLEAR\r\n@  0, 3 SAY \"Name:\"\r\n@  2, 0 SAY \"City:   x\"\r\n");
  EXPECT_EQ(result.errors, "");
}

TEST(EndToEnd, DiagnosticsGoToTheStandardErrorAndTheRunGoesOn) {
  TempDir dir;
  dir.WriteFile("screen.scn", "* c\r\n!a 9\r\n!a 99\r\nx\r\n<v!x\r\n< y\r\n");
  const auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\n");
  // Not a terminal: no BEL.
  EXPECT_EQ(result.errors,
            ">> Line  3 - Symbol already defined : !a\n"
            ">> Line  5 - Unknown symbol : !x\n"
            ">> Line  6 - No name for GET command : < y\n");
  EXPECT_EQ(Body(dir.ReadFile("screen.prg")),
            "* c\r\n@  0, 0 SAY \"x\"\r\n@  1, 1 GET v PICTURE \"\"\r\n@  2, 0 SAY \"< y\"\r\n");
}

// A pseudo-terminal's far end, where what the program writes to the near
// end arrives.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)) {
      ::close(master_);
      master_ = -1;
    }
  }
  ~PseudoTerminal() {
    if (master_ >= 0) ::close(master_);
  }
  bool Opened() const { return master_ >= 0; }
  std::string NearEnd() const { return ::ptsname(master_); }
  // What has arrived, without waiting for more.
  std::string Arrived() const {
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(master_, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
  }

 private:
  int master_ = -1;
};

// Code whose kept lines no layout can write whole: refused, and the new
// layout's file is not left behind.
TEST(EndToEnd, AnImportOfCodeNoLayoutCanHoldWritesNothing) {
  TempDir dir;
  dir.WriteFile("code.prg", "@ 0,5 SAY \"{}|~^#$%&=?;:@`\\+-,.()'_\" + '\"'\r\nx := a[1]\r\n");
  const auto result = RunKaplor(dir.Path(), {"--import", "code"});
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.console, "KAPLOR: CODE.PRG ==> CODE.SCN\n");
  EXPECT_EQ(result.errors, "Code cannot be written as a layout : code.prg:2\n");
  EXPECT_FALSE(dir.Exists("code.scn"));
  EXPECT_FALSE(dir.Exists("CODE.SCN"));
  // A check says it among its problems.
  const auto checked = RunKaplor(dir.Path(), {"--import", "--check", "code"});
  EXPECT_EQ(checked.status, 6);
  EXPECT_EQ(checked.console,
            "code.prg:2:1: warning: Code cannot be written as a layout : code.prg:2\n");
  EXPECT_EQ(checked.errors, "");
}

TEST(EndToEnd, AByteOrderMarkAtTheStartOfAUtf8LayoutOrCodeIsDropped) {
  TempDir dir;
  dir.WriteFile("bom.scn", "\xEF\xBB\xBFName: <cname\r\n");
  auto result = RunKaplor(dir.Path(), {"--utf8", "bom"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Body(dir.ReadFile("bom.prg")), "@  0, 0 SAY \"Name:\"\r\n@  0, 7 GET cname\r\n");
  // Counting bytes, the mark is three bytes of text, as ever.
  ASSERT_EQ(RunKaplor(dir.Path(), {"bom", "bytes"}).status, 0);
  EXPECT_EQ(Body(dir.ReadFile("bytes.prg")),
            "@  0, 0 SAY \"\xEF\xBB\xBFName:\"\r\n@  0,10 GET cname\r\n");
  // Code saved with a mark: none in the layout, the columns the code's.
  dir.WriteFile("code.prg", "\xEF\xBB\xBF@ 0,5 SAY \"Grüße\"\r\n@ 0,11 GET x\r\n");
  result = RunKaplor(dir.Path(), {"--import", "--utf8", "code"});
  EXPECT_EQ(result.status, 0) << result.console;
  EXPECT_EQ(dir.ReadFile("code.scn"), "     Grüße<x\r\n");
  // Counting bytes too, as the compiler drops it: after the layout's
  // header it would be part of an embedded command, which no longer
  // compiles. The UTF-8 after it gets the hint.
  result = RunKaplor(dir.Path(), {"--import", "code", "bytes.scn"});
  EXPECT_EQ(result.status, 6);
  EXPECT_EQ(result.console,
            "KAPLOR: CODE.PRG ==> BYTES.SCN\n"
            "code.prg:1:14: warning: UTF-8 text, columns counted in bytes (--utf8 counts "
            "characters)\n"
            "code.prg:2:1: warning: kept as code: its cells are taken\n");
  EXPECT_EQ(dir.ReadFile("bytes.scn").substr(0, 5), "     ");
}

// A line of ASCII is counted in bytes, as fast; what it takes from other
// lines, a symbol's picture, is counted in characters still.
TEST(EndToEnd, AnAsciiLineOfAUtf8LayoutCountsASymbolsPictureInCharacters) {
  TempDir dir;
  dir.WriteFile("sym.scn", "!a \"999 \xE2\x82\xAC\"\r\n<n!a x\r\nGr\xC3\xBC\xC3\x9F <m!a x\r\n");
  const auto result = RunKaplor(dir.Path(), {"--check", "--utf8", "sym"});
  EXPECT_EQ(result.console,
            "sym.scn:2:1: warning: picture wider than the room before the next text : \"999 "
            "\xE2\x82\xAC\" needs 5 columns, 4 are free\n"
            "sym.scn:3:6: warning: picture wider than the room before the next text : \"999 "
            "\xE2\x82\xAC\" needs 5 columns, 4 are free\n");
}

TEST(EndToEnd, ACheckOfAUtf8LayoutNamesWhatAnEditorShowsOtherwise) {
  TempDir dir;
  dir.WriteFile("edges.scn", "名前: <cname\r\nbad \xFF\xFE <x\r\n");
  const auto result = RunKaplor(dir.Path(), {"--check", "--utf8", "edges"});
  EXPECT_EQ(result.status, 6);
  // Judged by the C library's widths.
  EXPECT_EQ(result.console,
            "edges.scn:1:1: warning: the screen gives this character one cell, an editor shows it "
            "otherwise : 名\n"
            "edges.scn:2:5: warning: not UTF-8 : 0xFF\n");
}

TEST(EndToEnd, ADiagnosticBeepsOnlyOnATerminal) {
  TempDir dir;
  dir.WriteFile("screen.scn", "x > y\r\n");
  const PseudoTerminal terminal;
  // A minimal container or chroot may have no pseudo-terminals.
  if (!terminal.Opened()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
  testkit::RunSettings settings;
  settings.stderr_path = terminal.NearEnd();
  const auto result = RunKaplor(dir.Path(), {"screen"}, settings);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\n");
  // The terminal shows each LF as CR LF.
  EXPECT_EQ(terminal.Arrived(), "\a>> Line  1 - No name for SAY command : > y\r\n");
  // In a pipe or a file, no BEL.
  EXPECT_EQ(RunKaplor(dir.Path(), {"screen"}).errors,
            ">> Line  1 - No name for SAY command : > y\n");
}

TEST(EndToEnd, APreviewShowsTheScreenAndWritesNoFile) {
  TempDir dir;
  dir.WriteFile("screen.scn",
                "Name: <cname!\"@S8\"\r\n[READ]\r\n\f\r\n  Sum: >nsum!\"9.99\" >\r\n");
  dir.WriteFile("screen.prg", "kept");
  const auto result = RunKaplor(dir.Path(), {"--preview", "screen"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "Name:  ________\n" + std::string(24, '\n') +
                                "\f\n  Sum:  #.##        >\n" + std::string(24, '\n'));
  // The diagnostics of a plain run, on their own stream; a '>' without
  // a name is text.
  EXPECT_EQ(result.errors, ">> Line  4 - No name for SAY command : >\n");
  EXPECT_EQ(dir.ReadFile("screen.prg"), "kept");
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"screen.prg", "screen.scn"}));

  // The console full: said, as for a plain run.
  const auto full = RunKaplor(dir.Path(), {"--preview", "screen"}, "/dev/full");
  EXPECT_EQ(full.status, 5);
  EXPECT_EQ(full.errors,
            ">> Line  4 - No name for SAY command : >\n"
            "Can't write standard output : No space left on device\n");
}

TEST(EndToEnd, APreviewOnATerminalMarksTheFields) {
  TempDir dir;
  dir.WriteFile("screen.scn", "é <x!\"9-9\" >y\r\n");
  const PseudoTerminal terminal;
  if (!terminal.Opened()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
  testkit::RunSettings settings;
  settings.stdout_path = terminal.NearEnd();
  EXPECT_EQ(RunKaplor(dir.Path(), {"--preview", "--utf8", "screen"}, settings).status, 0);
  // GET cells in reverse video, SAY cells in bold; a cell is a character.
  const std::string row = "é  \x1b[7m_-_\x1b[0m      \x1b[1m#\x1b[0m\r\n";
  std::string expected = row;
  for (int i = 0; i < 24; ++i) expected += "\r\n";
  EXPECT_EQ(terminal.Arrived(), expected);
}

TEST(EndToEnd, FormatOptionAndOutputName) {
  TempDir dir;
  dir.WriteFile("SCREEN.SCN", "x\r\n");
  auto result = RunKaplor(dir.Path(), {"/f", "screen"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.FMT\n");
  EXPECT_TRUE(dir.Exists("SCREEN.FMT"));
  result = RunKaplor(dir.Path(), {"screen", "out"});
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> OUT.PRG\n");
  EXPECT_EQ(Body(dir.ReadFile("out.prg")), "@  0, 0 SAY \"x\"\r\n");
}

TEST(EndToEnd, AUsageErrorSaysWhyAndOpensNoFile) {
  struct Case {
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
      {{"screen", "/x"}, "Unknown option : /X"},
      {{"screen", "/fq"}, "Unknown option : /Q"},
      {{"screen", "/F5"}, "Unknown option : /5"},
      // One edit from exactly one long option: that one is meant.
      {{"screen", "--chek"}, "Unknown option : --chek (did you mean --check?)"},
      {{"--improt", "screen"}, "Unknown option : --improt (did you mean --import?)"},
      {{"--UTF-8", "screen"}, "Unknown option : --UTF-8 (did you mean --utf8?)"},
      {{"--dfb=orders", "screen"}, "Unknown option : --dfb=orders (did you mean --dbf=FILE?)"},
      {{"--dbf", "screen"}, "Unknown option : --dbf (did you mean --dbf=FILE?)"},
      {{"--from-db=t"}, "Unknown option : --from-db=t (did you mean --from-dbf=FILE?)"},
      {{"--checking", "screen"}, "Unknown option : --checking"},
      {{"--Bogus", "screen", "/x"}, "Unknown option : --Bogus"},
      {{"--", "screen"}, "Unknown option : --"},
      // An argument that begins with '-' is an option, never a name.
      {{"-x"}, "Unknown option : -x"},
      {{"screen", "-F"}, "Unknown option : -F"},
      {{"-"}, "Unknown option : -"},
      {{"a", "b", "c"}, "Too many names : C"},
      {{"a", "b", "c", "/x"}, "Too many names : C"},
      {{"..\\"}, "Not a file name : ..\\"},
      {{".."}, "Not a file name : .."},
      {{"dir/"}, "Not a file name : DIR/"},
      {{"c:.scn"}, "Not a file name : C:.SCN"},
      {{"/f"}, "No input name"},
      {{"<in", ">out"}, "No input name"},
      {{""}, "No input name"},
      // A preview neither checks nor imports: the two as written, in order.
      {{"--check", "screen", "--preview"}, "Options do not combine : --check --preview"},
      {{"--Preview", "--utf8", "--IMPORT", "--check"},
       "Options do not combine : --Preview --IMPORT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    TempDir dir;
    dir.WriteFile("SCREEN.SCN", "x\r\n");
    const auto result = RunKaplor(dir.Path(), c.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(result.errors, std::string(c.reason) + "\n" + HelpText());
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"SCREEN.SCN"});
  }
}

// A name past 79 characters is cut, and the run says so before it goes
// on; an option after a name the command tail's limit would cut is still
// an option.
TEST(EndToEnd, NamesCutAndOptionsKept) {
  TempDir dir;
  const std::string name(96, 'a');
  auto result = RunKaplor(dir.Path(), {name});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, "Name cut to 79 characters : " + std::string(79, 'a') +
                               "\nFile not found : " + std::string(79, 'A') + "\n");
  // The completed name passes the limit: its extension is cut.
  result = RunKaplor(dir.Path(), {std::string(77, 'b')});
  EXPECT_EQ(result.errors, "Name cut to 79 characters : " + std::string(77, 'b') +
                               ".S\nFile not found : " + std::string(77, 'B') + ".S\n");
  result = RunKaplor(dir.Path(), {std::string(130, 'c'), "-x"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), "Unknown option : -x");
}

TEST(EndToEnd, NoArgumentAtAllAsksForTheUsageText) {
  TempDir dir;
  const auto result = RunKaplor(dir.Path(), {});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.console, UsageText());
  EXPECT_EQ(result.errors, "");
}

TEST(EndToEnd, MissingInputLeavesTheOutputAlone) {
  TempDir dir;
  dir.WriteFile("SCREEN.PRG", "keep me");
  auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, "File not found : SCREEN.SCN\n");
  EXPECT_EQ(dir.ReadFile("SCREEN.PRG"), "keep me");
  result = RunKaplor(dir.Path(), {"other"});
  EXPECT_FALSE(dir.Exists("OTHER.PRG"));
}

TEST(EndToEnd, AnInputThatCannotBeReadSaysWhy) {
  TempDir dir;
  fs::create_directory(dir / "SCREEN.SCN");
  auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, "Can't open input : SCREEN.SCN (Is a directory)\n");
  // A directory of the path is a file: nothing of that name exists.
  dir.WriteFile("forms", "");
  result = RunKaplor(dir.Path(), {"forms/cust"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, "File not found : FORMS/CUST.SCN\n");
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"SCREEN.SCN", "forms"}));
}

TEST(EndToEnd, OutputThatCannotBeCreated) {
  TempDir dir;
  dir.WriteFile("screen.scn", "x\r\n");
  fs::create_directory(dir / "SCREEN.PRG");
  auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.errors, "Can't open output : SCREEN.PRG (Is a directory)\n");
  result = RunKaplor(dir.Path(), {"screen", "nodir\\out"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.errors, "Can't open output : NODIR\\OUT.PRG (No such file or directory)\n");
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
      {"input given as PRG", {"screen.prg"}, "", "Output would overwrite input : SCREEN.PRG\n"},
      {"same name twice",
       {"screen.prg", "screen.prg"},
       "",
       "Output would overwrite input : SCREEN.PRG\n"},
      {"format file under /F",
       {"screen.fmt", "/f"},
       "",
       "Output would overwrite input : SCREEN.FMT\n"},
      {"another case of the name",
       {"screen.prg", "Screen.Prg"},
       "",
       "Output would overwrite input : SCREEN.PRG\n"},
      {"symbolic link", {"screen.prg", "out"}, "sym", "Output would overwrite input : OUT.PRG\n"},
      {"hard link", {"screen.prg", "out"}, "hard", "Output would overwrite input : OUT.PRG\n"},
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
    EXPECT_EQ(result.errors, c.console);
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
    EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\n");
    EXPECT_EQ(result.errors, "Can't write output : SCREEN.PRG (No space left on device)\n");
    EXPECT_EQ(dir.ReadFile("screen.scn"), layout);
  }
}

TEST(EndToEnd, FullDiskForTheConsole) {
  TempDir dir;
  dir.WriteFile("screen.scn", "Name:\r\n");
  auto result = RunKaplor(dir.Path(), {"screen"}, "/dev/full");
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.errors, "Can't write standard output : No space left on device\n");
  // Found at the progress line, before any conversion.
  EXPECT_EQ(dir.ReadFile("screen.prg"), "");
  EXPECT_EQ(dir.ReadFile("screen.scn"), "Name:\r\n");
  fs::remove(dir / "screen.prg");
  result = RunKaplor(dir.Path(), {}, "/dev/full");
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.errors, "Can't write standard output : No space left on device\n");
  EXPECT_FALSE(dir.Exists("screen.prg"));
}

TEST(EndToEnd, FullDiskForTheStandardError) {
  TempDir dir;
  dir.WriteFile("screen.scn", "<v!x\r\n");
  testkit::RunSettings settings;
  settings.stderr_path = "/dev/full";
  // A diagnostic that cannot be written ends the run; the standard output
  // says why.
  auto result = RunKaplor(dir.Path(), {"screen"}, settings);
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.console,
            "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\n"
            "Can't write standard error : No space left on device\n");
  // So does a final line.
  result = RunKaplor(dir.Path(), {"missing"}, settings);
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.console,
            "Can't write standard error : No space left on device\n"
            "File not found : MISSING.SCN\n");
}

TEST(EndToEnd, ReadErrorOnTheInput) {
  TempDir dir;
  // The program's own memory: opens as a file, fails with EIO when read.
  fs::create_symlink("/proc/self/mem", dir / "SCREEN.SCN");
  const auto result = RunKaplor(dir.Path(), {"screen"});
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\n");
  EXPECT_EQ(result.errors, "Can't read input : SCREEN.SCN (Input/output error)\n");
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
  EXPECT_EQ(result.console, "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\n");
  EXPECT_EQ(result.errors, ">> Line 40000 - No name for SAY command : > y\n");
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
  // Enough lines that the small run fills every fixed buffer too (input,
  // output and the diagnostics' 64 KiB each). A child's peak can include
  // pages of this process, which grows (under AddressSanitizer, by what
  // it keeps of freed memory): the small run is measured before and after
  // the large one, and the larger figure counts.
  const long before = peak_for(10'000);
  const long large = peak_for(1'000'000);
  const long small = std::max(before, peak_for(10'000));
  EXPECT_GT(small, 0);
  // The same fixed buffers whatever the size: allow page noise only.
  EXPECT_LT(large - small, 512) << small << " KiB for 10,000 lines, " << large << " for 1,000,000";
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
  EXPECT_EQ(result.console, HelpText());
  EXPECT_EQ(result.errors, "");
  result = RunKaplor(dir.Path(), {"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, UsageText().substr(0, UsageText().find('\n') + 1));
  result = RunKaplor(dir.Path(), {"--help"}, "/dev/full");
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.errors, "Can't write standard output : No space left on device\n");
}

}  // namespace
}  // namespace kaplor
