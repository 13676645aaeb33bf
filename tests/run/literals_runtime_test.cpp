// Screen text as the runtime draws it: texts full of quotes, brackets,
// comment starters, ';' and '&name', converted, compiled and run with a
// string variable for every name after an '&', each drawn exactly where
// the layout has it. Needs the toolchain (KAPLOR_HBMK2); skipped without.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"
#include "text/char_class.h"

namespace kaplor {
namespace {

constexpr int kScreens = 12;
constexpr int kRows = 24;

// A text of the layout language that is no field and no line command:
// what a compiler or the runtime could read otherwise, mixed with words.
std::string MakeText(std::mt19937& random) {
  static const std::vector<std::string> kParts = {
      "\"",    "'",       "[",       "]", "//",    "&&",  "/*", "*/", ";", "&T",
      "&ab",   "&_x",     "&Name1.", "&", "& ",    "&1",  "+",  ",",  " ", "  ",
      "Joe's", "\"due\"", "AT&T",    "x", "Tools", "a.b", "(",  ")"};
  std::string text;
  const int parts = 1 + static_cast<int>(random() % 14);
  for (int i = 0; i < parts; ++i) text += kParts[random() % kParts.size()];
  text = text.substr(0, 58);
  // Drawn from column 1: a blank cell after it needs no comparing.
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.empty() ? "x" : text;
}

// The names the runtime would take for macros: a letter or '_' after an
// '&', and the letters, digits and '_' after it.
void AddMacroNames(std::string_view text, std::set<std::string>& names) {
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
    std::size_t end = at + 1;
    if (end >= text.size() || !IsIdentifierStart(text[end])) continue;
    while (end < text.size() && IsIdentifierChar(text[end])) ++end;
    names.insert(std::string(text.substr(at + 1, end - at - 1)));
  }
}

TEST(LiteralsRuntime, EveryTextIsDrawnAsItStands) {
  std::string why;
  const auto hbmk2 = testkit::FindHbmk2(why);
  if (!hbmk2) GTEST_SKIP() << why;
  testkit::TempDir dir;
  std::mt19937 random(20261225);
  std::vector<std::vector<std::string>> screens(kScreens);
  std::set<std::string> names;
  std::string program = "PROCEDURE Main\n   PRIVATE GetList := {}\n";
  for (int s = 0; s < kScreens; ++s) {
    std::string layout;
    for (int row = 0; row < kRows; ++row) {
      screens[s].push_back(MakeText(random));
      AddMacroNames(screens[s].back(), names);
      layout += " " + screens[s].back() + "\r\n";
    }
    const std::string name = "screen" + std::to_string(s);
    dir.WriteFile(name + ".scn", layout);
    const auto converted = testkit::RunKaplor(dir.Path(), {name});
    ASSERT_EQ(converted.status, 0) << converted.console << converted.errors;
  }
  // A value no text holds: a macro expanded shows.
  for (const std::string& name : names) program += "   PRIVATE " + name + " := \"%%\"\n";
  program += "   SetMode( 25, 80 )\n";
  for (int s = 0; s < kScreens; ++s) {
    const std::string n = std::to_string(s);
    program += "   CLEAR SCREEN\n   Screen" + n + "()\n   Dump( \"screen" + n + ".txt\" )\n";
  }
  program +=
      "RETURN\n\n"
      "PROCEDURE Dump( cFile )\n"
      "   LOCAL cText := \"\", cCells, nRow, i\n"
      "   FOR nRow := 0 TO 23\n"
      "      cCells := SaveScreen( nRow, 0, nRow, 79 )\n"
      "      FOR i := 1 TO Len( cCells ) STEP 2\n"
      "         cText += SubStr( cCells, i, 1 )\n"
      "      NEXT\n"
      "      cText += Chr( 10 )\n"
      "   NEXT\n"
      "   hb_MemoWrit( cFile, cText )\n"
      "RETURN\n";
  for (int s = 0; s < kScreens; ++s) {
    const std::string n = std::to_string(s);
    program += "\nPROCEDURE Screen" + n + "\n#include \"screen" + n + ".prg\"\nRETURN\n";
  }
  dir.WriteFile("main.prg", program);
  const auto built =
      testkit::RunCommand(dir.Path(), {*hbmk2, "-static", "-q", "-gtnul", "main.prg"});
  ASSERT_EQ(built.status, 0) << built.console << built.errors;
  const auto ran = testkit::RunCommand(dir.Path(), {(dir / "main").string()});
  ASSERT_EQ(ran.status, 0) << ran.console << ran.errors;
  int failures = 0;
  for (int s = 0; s < kScreens; ++s) {
    const std::string drawn = dir.ReadFile("screen" + std::to_string(s) + ".txt");
    for (int row = 0; row < kRows; ++row) {
      const std::string& text = screens[s][row];
      const std::string line = drawn.substr(static_cast<std::size_t>(row) * 81, 80);
      const std::string shown = line.substr(1, text.size());
      if (shown != text ||
          line.substr(1 + text.size()).find_first_not_of(' ') != std::string::npos) {
        ++failures;
        ADD_FAILURE() << "screen " << s << " row " << row << ": drawn '" << line << "', not ' "
                      << text << "'";
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace kaplor
