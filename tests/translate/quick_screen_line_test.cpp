// The screen-line scan's fast path against its full path: the same
// commands, diagnostics and warnings for every layout, and the full path
// going on where the fast one stops.
#include "translate/quick_screen_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/layout_pieces.h"
#include "translate/engine_harness.h"
#include "translate/translate_line.h"
#include "translate/translation_state.h"

namespace kaplor {
namespace {

// A preview that paints nothing: the scan then takes its full path, and
// writes the same code.
class NoScreen final : public ScreenSink {
 public:
  void Text(std::int64_t, std::int64_t, std::string_view) override {}
  void Field(const ScreenField&) override {}
  void PageBreak() override {}
};

struct Translation {
  std::string code;
  std::vector<std::string> problems;
};

// writes_code false: a check's, whose code goes nowhere.
Translation Translate(const std::vector<std::string>& lines, bool full_path, ColumnRule columns,
                      bool check, bool writes_code = true) {
  TranslationState state;
  ResetTranslation(state);
  StringSink output;
  testkit::LocatedReports problems;
  NoScreen screen;
  state.Output = &output;
  state.Diagnostics = &problems;
  state.MakeCompileWarnings = true;
  state.MakeWarnings = check;
  state.WritesCode = writes_code;
  state.Columns = columns;
  if (full_path) state.Screen = &screen;
  for (const std::string& line : lines) {
    ++problems.line;
    bool high = false;
    for (const char c : line) high = high || static_cast<unsigned char>(c) >= 0x80;
    TranslateLine(state, line, false, {line.find('\t') != std::string::npos, true, high});
  }
  return {output.Text(), problems.reports};
}

// The same code, diagnostics and warnings, in the same order, of a plain
// run and of a check.
void ExpectSameBothWays(const std::vector<std::string>& lines,
                        ColumnRule columns = ColumnRule::kBytes) {
  for (const bool check : {false, true}) {
    SCOPED_TRACE(check ? "check" : "plain run");
    const Translation quick = Translate(lines, false, columns, check);
    const Translation full = Translate(lines, true, columns, check);
    EXPECT_EQ(quick.code, full.code);
    EXPECT_EQ(quick.problems, full.problems);
  }
  // A check that writes no code makes the same warnings.
  EXPECT_EQ(Translate(lines, false, columns, true, false).problems,
            Translate(lines, true, columns, true).problems);
}

TEST(QuickScreenLine, WritesWhatTheFullScanWrites) {
  const std::vector<std::vector<std::string>> layouts = {
      {"    Name: <name    Phone: <phone!\"(999) 999-9999\""},
      {"!a @!", "Code <code!a and >total!A", "blank symbol <x! text"},
      // A NUL, a marker without a name, an open quote, an undefined
      // symbol, a name the judge warns of: each where the fast path
      // stops, with text before it and fields after it.
      {std::string("Text <a more\0 lost", 18)},
      {"Text <a then > and <b"},
      {"Text <a then <b!\"open"},
      {"Text <a then <b!q after <c"},
      {"Text <a then <a+b after <c", "<NIL >NIL >a//b"},
      {"A \"quoted\" text & AT&T, 'both' \"kinds'  <a >iif(a>b,\"x\",'y')"},
      {std::string(250, 'x') + "<name!\"99\"", std::string(70, '-') + " " + std::string(70, '=')},
      {"<a<b>c!\"9\"<d", "\t<a\t>b\t text\t", "!x \"X\"", "<a!x<b!X"},
  };
  for (const auto& lines : layouts) {
    SCOPED_TRACE(lines.front());
    ExpectSameBothWays(lines);
  }
}

TEST(QuickScreenLine, GoesOnWhereTheWindowIsFull) {
  // Lines whose code passes the test sink's window many times over, at
  // every point in it.
  std::vector<std::string> lines = {"!a \"" + std::string(200, 'X') + "\""};
  for (int i = 0; i < 200; ++i) {
    lines.push_back(std::string(static_cast<std::size_t>(i % 37), ' ') + "Label <name!a " +
                    std::string(100, 'y') + " >other!a");
  }
  ExpectSameBothWays(lines);
}

TEST(QuickScreenLine, AgreesWithTheFullScanOnGeneratedLayouts) {
  std::mt19937 random(20261225);
  for (int layout = 0; layout < 3000; ++layout) {
    // Up to 30 rows: a check warns of those past the screen.
    std::vector<std::string> lines = {"!a \"@!\"", "!b 999"};
    const int rows = layout % 4 == 0 ? 30 : 8;
    for (int i = 0; i < rows; ++i) lines.push_back(testkit::RandomLayoutLine(random));
    SCOPED_TRACE(::testing::PrintToString(lines));
    ExpectSameBothWays(lines);
    ExpectSameBothWays(lines, ColumnRule::kCharacters);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace kaplor
