// Hand-written screen programs in the habits of different xBase
// programmers (tests/import/programs), each built and run with the
// Harbour toolchain before and after the round trip through a layout:
// the same characters and colours in every cell, the same cursor, the
// GETs in the same order, and code that builds. The toolchain is found as
// hbmk2 through KAPLOR_HBMK2 or on PATH; without it the test says so and
// is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;

// Runs the screen code in screen.prg on a 25 x 80 screen: READ records the
// GETs in the order it would visit them, and the screen as it stands (a
// page of a screen of several), instead of waiting for keys; WAIT and
// MENU TO record the screen before they wait for the keys queued for
// them. The screens, two bytes a cell and the cursor, go to screen.bin,
// the GETs to gets.txt.
constexpr std::string_view kMain =
    "#include \"inkey.ch\"\n"
    "#command READ => RecordGets( GetList ) ; RecordScreen() ; GetList := {}\n"
    "#command WAIT [<msg>] => RecordScreen() ; __Wait( <msg> )\n"
    "#command MENU TO <v> => RecordScreen() ; ;\n"
    "   <v> := __MenuTo( {| _1 | iif( PCount() == 0, <v>, <v> := _1 ) }, #<v> )\n"
    "PROCEDURE Main()\n"
    "   PRIVATE GetList := {}\n"
    "   SetMode( 25, 80 )\n"
    "   CLEAR SCREEN\n"
    "   hb_keyPut( { K_ESC, K_ESC, K_ESC, K_ESC, K_ESC, K_ESC, K_ESC, K_ESC } )\n"
    "   hb_MemoWrit( \"gets.txt\", \"\" )\n"
    "   hb_MemoWrit( \"screen.bin\", \"\" )\n"
    "   #include \"screen.prg\"\n"
    "   RecordGets( GetList )\n"
    "   RecordScreen()\n"
    "RETURN\n"
    "\n"
    "PROCEDURE RecordScreen()\n"
    "   LOCAL cCells := SaveScreen( 0, 0, 24, 79 ) + Str( Row(), 3 ) + Str( Col(), 3 )\n"
    "   hb_MemoWrit( \"screen.bin\", hb_MemoRead( \"screen.bin\" ) + cCells )\n"
    "RETURN\n"
    "\n"
    "PROCEDURE RecordGets( aGets )\n"
    "   LOCAL oGet, cText := hb_MemoRead( \"gets.txt\" )\n"
    "   FOR EACH oGet IN aGets\n"
    "      cText += oGet:Name + Str( oGet:Row, 3 ) + Str( oGet:Col, 3 ) + hb_eol()\n"
    "   NEXT\n"
    "   hb_MemoWrit( \"gets.txt\", cText )\n"
    "RETURN\n";

struct Drawn {
  std::string screen;
  std::string gets;
};

// Builds and runs code; nothing when it does not build or run.
std::optional<Drawn> BuildAndRun(const std::string& hbmk2, const fs::path& folder,
                                 const std::string& code, std::string& why) {
  testkit::WriteFileBytes(folder / "main.prg", kMain);
  testkit::WriteFileBytes(folder / "screen.prg", code);
  const auto built = testkit::RunCommand(folder, {hbmk2, "-static", "-q", "-gtnul", "main.prg"});
  if (built.status != 0) {
    why = "does not build:\n" + built.console + built.errors;
    return std::nullopt;
  }
  const auto ran = testkit::RunCommand(folder, {(folder / "main").string()});
  if (ran.status != 0) {
    why = "does not run:\n" + ran.console + ran.errors;
    return std::nullopt;
  }
  return Drawn{testkit::ReadFileBytes(folder / "screen.bin"),
               testkit::ReadFileBytes(folder / "gets.txt")};
}

// The cells that differ, as "page:row,col", and the cursors.
std::string Differences(const std::string& before, const std::string& after) {
  constexpr std::size_t kPage = 4000 + 6;
  std::string shown;
  if (before.size() != after.size()) {
    shown += "pages " + std::to_string(before.size() / kPage) + "/" +
             std::to_string(after.size() / kPage) + " ";
  }
  for (std::size_t page = 0; page * kPage < before.size() && page * kPage < after.size(); ++page) {
    const std::string a = before.substr(page * kPage, kPage);
    const std::string b = after.substr(page * kPage, kPage);
    for (std::size_t i = 0; i + 1 < a.size() && i + 1 < b.size() && i < 4000; i += 2) {
      if (a.compare(i, 2, b, i, 2) != 0) {
        shown += std::to_string(page) + ":" + std::to_string(i / 2 / 80) + "," +
                 std::to_string(i / 2 % 80) + " ";
      }
    }
    if (a.substr(4000) != b.substr(4000))
      shown += "cursor " + a.substr(4000) + "/" + b.substr(4000);
  }
  return shown;
}

TEST(HarbourRoundTrip, HandWrittenProgramsDrawTheSameScreenAfterTheRoundTrip) {
  std::string why;
  const std::optional<std::string> hbmk2 = testkit::FindHbmk2(why);
  if (!hbmk2) GTEST_SKIP() << why;

  // And the code of the example of two pages, as KAPLOR made it.
  std::vector<fs::path> files = {fs::path(KAPLOR_EXAMPLES_DIR) / "VENDOR.PRG"};
  for (const auto& entry :
       fs::directory_iterator(fs::path(KAPLOR_SOURCE_DIR) / "tests" / "import" / "programs")) {
    files.push_back(entry.path());
  }
  int programs = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    ++programs;
    testkit::TempDir dir;
    const std::string code = testkit::ReadFileBytes(file);
    fs::create_directories(dir.Path() / "before");
    fs::create_directories(dir.Path() / "after");
    const std::optional<Drawn> before = BuildAndRun(*hbmk2, dir.Path() / "before", code, why);
    ASSERT_TRUE(before) << why;

    dir.WriteFile("code.prg", code);
    const auto imported = testkit::RunKaplor(dir.Path(), {"--import", "code", "screen.scn"});
    ASSERT_TRUE(imported.status == 0 || imported.status == 6)
        << imported.console << imported.errors;
    const auto translated = testkit::RunKaplor(dir.Path(), {"screen", "back"});
    ASSERT_EQ(translated.status, 0) << translated.console << translated.errors;
    const std::optional<Drawn> after =
        BuildAndRun(*hbmk2, dir.Path() / "after", dir.ReadFile("back.prg"), why);
    ASSERT_TRUE(after) << why << "\n" << dir.ReadFile("back.prg");

    EXPECT_EQ(Differences(before->screen, after->screen), "")
        << imported.console << dir.ReadFile("screen.scn");
    EXPECT_EQ(after->gets, before->gets);
  }
  EXPECT_GE(programs, 8);
}

}  // namespace
}  // namespace kaplor
