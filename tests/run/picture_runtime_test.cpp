// Every picture function drawn by the runtime, against the preview: each
// picture as a SAY and as a GET, run with values of both signs, zero, too
// wide for the template and narrow. The runtime never draws past the
// preview's cells, its widest value fills them, and where the preview
// shows a template's literal the runtime draws that literal, or a blank
// (a separator before the number's first digit, after a short text's end).
// A drawing that overflows (stars the template does not hold) or is blank
// (@Z of zero) says nothing of literals. Needs the toolchain; skipped
// without.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"
#include "xbase/picture_functions.h"

namespace kaplor {
namespace {

struct Case {
  char variable;  // n a number, c a text, d a date, t a time
  const char* picture;
};

// Each function with an effect, alone and together, and the template
// symbols a number fills.
constexpr Case kCases[] = {
    {'n', "9999.99"},      {'n', "9,999.99"},   {'n', "@E 9,999.99"},  {'n', "@e 99/99"},
    {'n', "@C 9999.99"},   {'n', "@c 999"},     {'n', "@X 9999.99"},   {'n', "@CX 9999.99"},
    {'n', "@( 9999.99"},   {'n', "@) 9999.99"}, {'n', "@)X 999"},      {'n', "@(C 9999.99"},
    {'n', "@D"},           {'n', "@d 999"},     {'n', "@DC"},          {'n', "@B 9999.99"},
    {'n', "@Z 9999.99"},   {'n', "@L 9999.99"}, {'n', "@0 9999"},      {'n', "@R 99-99"},
    {'n', "@K 9999"},      {'n', "@A 9999"},    {'n', "$$$,$$9.99"},   {'n', "**,**9.99"},
    {'n', "@EX 9,999.99"}, {'c', "@S3"},        {'c', "@s5 XXXXXXXX"}, {'c', "@R XX-XX"},
    {'c', "XX-XX"},        {'c', "!xxxxx"},     {'c', "@!S4"},         {'c', "@! (AAA)"},
    {'c', "@R 9/9"},       {'d', "@D"},         {'d', "99/99/99"},     {'t', "@T"},
    {'t', "@DT"},          {'t', "@t 99"},
};
constexpr int kRows = 25;
constexpr int kSlot = 40;  // columns for each SAY and each GET

constexpr int kValues = 6;
constexpr const char* kNumbers[kValues] = {"1234.5", "-1234.5", "0", "12345678", "5", "-5"};
constexpr const char* kTexts[kValues] = {"\"abcdefghij\"", "\"ab\"",         "\"\"",
                                         "\"ABCDEFGHIJ\"", "\"a1b2c3d4e5\"", "\"x\""};
constexpr const char* kDates[kValues] = {"0d20261225", "0d19991231", "CToD(\"\")",
                                         "0d20000101", "0d20261225", "0d19000101"};
constexpr const char* kTimes[kValues] = {
    "hb_DateTime( 2026, 12, 25, 13, 14, 15.5 )", "hb_DateTime( 1999, 12, 31, 23, 59, 59.999 )",
    "hb_DateTime( 2000, 1, 1, 0, 0, 0 )",        "hb_DateTime( 2026, 1, 2, 3, 4, 5 )",
    "hb_DateTime( 1900, 1, 1, 12, 0, 0 )",       "hb_DateTime( 2026, 12, 25, 1, 2, 3.25 )"};

std::string ValuesList(const char* const (&values)[kValues]) {
  std::string list = "{ ";
  for (int k = 0; k < kValues; ++k) list += std::string(k == 0 ? "" : ", ") + values[k];
  return list + " }";
}

// A drawn row's characters, from cells of character and colour.
std::string RowOf(const std::string& saved, int row) {
  std::string text;
  for (int col = 0; col < 80; ++col) text += saved[static_cast<std::size_t>((row * 80 + col) * 2)];
  return text;
}

TEST(PictureRuntime, EveryFunctionIsDrawnInThePreviewsCells) {
  std::string why;
  const auto hbmk2 = testkit::FindHbmk2(why);
  if (!hbmk2) GTEST_SKIP() << why;
  constexpr int kCount = static_cast<int>(std::size(kCases));
  constexpr int kScreens = (kCount + kRows - 1) / kRows;

  // Case i on row i of its screen: a SAY at column 0, a GET at 40.
  testkit::TempDir dir;
  std::vector<std::vector<std::string>> shown(kScreens);
  std::string draw;
  for (int screen = 0; screen < kScreens; ++screen) {
    std::string layout;
    for (int i = screen * kRows; i < std::min(kCount, (screen + 1) * kRows); ++i) {
      std::string line;
      for (const char marker : {'>', '<'}) {
        line.resize(marker == '<' ? kSlot : 0, ' ');
        line += std::string(1, marker) + kCases[i].variable + "!\"" + kCases[i].picture + "\"";
      }
      layout += line + "\r\n";
    }
    const std::string name = "pics" + std::to_string(screen);
    dir.WriteFile(name + ".scn", layout);
    const auto preview = testkit::RunKaplor(dir.Path(), {"--preview", name});
    ASSERT_EQ(preview.status, 0) << preview.errors;
    ASSERT_EQ(testkit::RunKaplor(dir.Path(), {name}).status, 0);
    for (std::size_t at = 0; at < preview.console.size();) {
      const std::size_t end = preview.console.find('\n', at);
      shown[static_cast<std::size_t>(screen)].push_back(preview.console.substr(at, end - at));
      at = end + 1;
    }
    draw += "PROCEDURE Draw" + std::to_string(screen) + "()\n   #include \"" + name +
            ".prg\"\nRETURN\n\n";
  }

  std::string runs_code;
  for (int screen = 0; screen < kScreens; ++screen) {
    runs_code += "      CLEAR SCREEN\n      GetList := {}\n      Draw" + std::to_string(screen) +
                 "()\n      hb_MemoWrit( \"run" + std::to_string(screen) +
                 "_\" + hb_ntos( k ) + \".bin\", SaveScreen( 0, 0, 24, 79 ) )\n";
  }
  dir.WriteFile(
      "main.prg",
      "PROCEDURE Main()\n"
      "   LOCAL aN := " +
          ValuesList(kNumbers) + ", aC := " + ValuesList(kTexts) + ", aD := " + ValuesList(kDates) +
          ", aT := " + ValuesList(kTimes) +
          ", k\n"
          "   PRIVATE GetList := {}, n, c, d, t\n"
          "   SetMode( 25, 80 )\n"
          "   FOR k := 1 TO " +
          std::to_string(kValues) +
          "\n"
          "      n := aN[ k ]\n      c := aC[ k ]\n      d := aD[ k ]\n      t := aT[ k ]\n" +
          runs_code +
          "   NEXT\n"
          "RETURN\n\n" +
          draw);
  const auto built =
      testkit::RunCommand(dir.Path(), {*hbmk2, "-static", "-q", "-gtnul", "main.prg"});
  ASSERT_EQ(built.status, 0) << built.console << built.errors;
  ASSERT_EQ(testkit::RunCommand(dir.Path(), {(dir / "main").string()}).status, 0);
  // runs[screen][k]: the screen drawn with the k-th values.
  std::vector<std::vector<std::string>> runs(kScreens);
  for (int screen = 0; screen < kScreens; ++screen) {
    for (int k = 1; k <= kValues; ++k) {
      runs[static_cast<std::size_t>(screen)].push_back(
          dir.ReadFile("run" + std::to_string(screen) + "_" + std::to_string(k) + ".bin"));
      ASSERT_EQ(runs[static_cast<std::size_t>(screen)].back().size(), 4000u);
    }
  }

  for (int i = 0; i < kCount; ++i) {
    const Case& c = kCases[i];
    const PictureShape shape = ReadPicture(c.picture);
    const auto screen = static_cast<std::size_t>(i / kRows);
    const int row = i % kRows;
    for (const bool get : {false, true}) {
      SCOPED_TRACE(std::string(get ? "GET " : "SAY ") + c.variable + " \"" + c.picture + "\"");
      // The field begins after its marker.
      const int begin = (get ? kSlot : 0) + 1;
      const char fill = get ? '_' : '#';
      ASSERT_LT(static_cast<std::size_t>(row), shown[screen].size());
      std::string cells = shown[screen][static_cast<std::size_t>(row)].substr(
          static_cast<std::size_t>(begin), kSlot - 1);
      cells = cells.substr(0, cells.find_last_not_of(' ') + 1);
      const std::size_t width = cells.size();
      ASSERT_GT(width, 0u);
      std::size_t widest = 0;
      for (int k = 0; k < kValues; ++k) {
        SCOPED_TRACE("value " + std::to_string(k + 1));
        const std::string drawn = RowOf(runs[screen][static_cast<std::size_t>(k)], row)
                                      .substr(static_cast<std::size_t>(begin), kSlot - 1);
        const std::size_t extent = drawn.find_last_not_of(' ') + 1;
        EXPECT_LE(extent, width) << "drawn [" << drawn << "], shown [" << cells << "]";
        widest = std::max(widest, extent);
        const bool blank = extent == 0;
        const bool overflow = drawn.find('*') != std::string::npos &&
                              shape.Template.find('*') == std::string_view::npos;
        // Left-justified and shorter than the template.
        const bool moved = shape.MovesLiterals && extent < width;
        if (blank || overflow || moved) continue;
        for (std::size_t col = 0; col < width; ++col) {
          if (cells[col] == fill) continue;
          // Blank (or the template's '$' or '*' fill) before a number's
          // first digit, blank after a text's end.
          const bool leading = drawn.find_first_not_of(" $*") > col;
          const bool trailing = extent <= col;
          EXPECT_TRUE(drawn[col] == cells[col] ||
                      (leading && drawn[col] != cells[col] &&
                       std::string_view(" $*").find(drawn[col]) != std::string_view::npos) ||
                      (drawn[col] == ' ' && trailing))
              << "column " << col << ": drawn [" << drawn << "], shown [" << cells << "]";
        }
      }
      EXPECT_EQ(widest, width) << "no value fills the preview's " << width << " cells";
    }
  }
}

}  // namespace
}  // namespace kaplor
