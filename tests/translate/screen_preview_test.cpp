/*
 * Paints small layouts through a ScreenPreview and compares the text it shows with literal
 * pictures of the screen. Most cases go through Preview(), which hangs the preview on a test
 * engine as its screen, translates the layout, calls Finish() and only then reads the sink. It
 * also cuts the empty rows that fill up a page, so the test of the page's height does without it
 * and compares the raw text. The remaining tests cover the terminal attributes and the column
 * limit.
 */
#include "translate/screen_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translate/engine_harness.h"

namespace kaplor {
namespace {

// The preview of a layout: its rows up to the last that is not empty, a
// page break as "\f", so that a case needs only the rows that matter.
std::string Preview(std::string_view layout, ColumnRule rule, bool terminal = false) {
  testkit::Engine engine;
  // The scan and the preview must count columns by the same rule, or a field's position and its
  // width would be measured in different units.
  engine.state.Columns = rule;
  StringSink shown;
  ScreenPreview preview(shown, rule, terminal);
  engine.state.Screen = &preview;
  engine.TranslateBytes(layout);
  preview.Finish();
  std::string text = shown.Text();
  std::string trimmed;
  // Each page's empty rows at its end dropped.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\f\n", start);
    // The last page has no form feed after it: it runs to the end of the text, and the step past
    // the break then ends the loop.
    if (end == std::string::npos) end = text.size();
    // One newline of the run at the end stays, since it closes the last row shown: "one" and its
    // 24 empty rows become "one\n".
    std::string page = text.substr(start, end - start);
    while (page.size() >= 2 && page.ends_with("\n\n")) page.pop_back();
    trimmed += page;
    if (end < text.size()) trimmed += "\f\n";
    start = end + 2;
  }
  return trimmed;
}

// A GET's cells show as '_' and a SAY's as '#'. In "Name: <cname x" the marker's column 6 stays
// blank, the name fills 7 to 11 and the x stands at 13. Text wins over a field: the clause
// <x!"@S20" is 9 columns long, so "ab" covers columns 9 and 10 of a field that runs from 1 to 20.
TEST(ScreenPreview, PaintsTheCellsTheCodeDraws) {
  struct Case {
    const char* name;
    std::string layout;
    std::string shown;
    ColumnRule rule = ColumnRule::kBytes;
  } cases[] = {
      {"text at its columns, trailing blanks dropped", "  Name:   \n\n Street",
       "  Name:\n\n Street\n"},
      {"a GET's marker cell stays blank, its name's width without a picture", "Name: <cname x",
       "Name:  _____ x\n"},
      {"a date template keeps its slashes", "<d!\"99/99/99\"", " __/__/__\n"},
      {"symbols in lower case", "<c!\"!xxxa-n\"", " _____-_\n"},
      {"@S gives the width", "<cname!\"@S10\"", " __________\n"},
      {"@! alone says no width: the name's", "<cname!\"@!\"", " _____\n"},
      {"@E trades the template's ',' and '.'", "<n!\"@E 9,999.99\"", " _.___,__\n"},
      {"@C: \" CR\" after the number, as fill", ">n!\"@C 999.99\"", " ###.#####\n"},
      {"@(: a negative number's ')'", ">n!\"@( 99.9\"", " ##.##\n"},
      {"@D: the date's cells, whatever the template", ">d!\"@D 999\"", " ##/##/##\n"},
      {"@X on a table-less number without template: the name's", ">nx!\"@X\"", " ##\n"},
      {"a SAY shows '#', its template's literals in place", ">nsum!\"999.99\"", " ###.##\n"},
      {"a SAY without picture: the name's width", ">date()", " ######\n"},
      {"text drawn over a field wider than its clause", "<x!\"@S20\"ab", " ________ab__________\n"},
      {"a field wider than the line", "ab<x!\"@S6\"", "ab ______\n"},
      {"rows past 24", std::string(30, '\n') + "last", std::string(30, '\n') + "last\n"},
      {"columns past 79", std::string(85, ' ') + "x<y", std::string(85, ' ') + "x _\n"},
      {"two pages", "one\n\f\n  two", "one\n\f\n  two\n"},
      {"a symbol's picture", "!a 99.9\n<n!a", " __._\n"},
      {"an undefined symbol: no picture", "<name!q", " ____\n"},
      {"embedded commands and comments draw nothing", "* note\n[@ 1,1 SAY \"x\"]\nab", "ab\n"},
      {"counting characters, a cell is a character", "Grüße: <x!\"99\"", "Grüße:  __\n",
       ColumnRule::kCharacters},
      {"a template's characters counted so too", "<x!\"99€9\"", " __€_\n", ColumnRule::kCharacters},
      {"counting bytes, a cell is a byte", "é<x", "é _\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Preview(c.layout, c.rule), c.shown) << c.name;
  }
}

TEST(ScreenPreview, APageIsRowsZeroToTwentyFourAtLeast) {
  testkit::Engine engine;
  StringSink shown;
  ScreenPreview preview(shown, ColumnRule::kBytes, false);
  engine.state.Screen = &preview;
  engine.TranslateBytes("a\n\f\n");
  preview.Finish();
  // The first page is "a" and 24 empty rows; the second, with nothing on it, still gets its 25.
  EXPECT_EQ(shown.Text(), "a\n" + std::string(24, '\n') + "\f\n" + std::string(25, '\n'));
}

TEST(ScreenPreview, OnATerminalFieldsShowInReverseVideoAndBold) {
  // The GET paints 3 cells from column 4, but its clause is longer, so six plain blanks follow up
  // to the SAY's cell at column 13. The escape sequences enclose the field's cells only.
  EXPECT_EQ(Preview("ab <x!\"9-9\" >y cd", ColumnRule::kBytes, true),
            "ab  \x1b[7m_-_\x1b[0m      \x1b[1m#\x1b[0m cd\n");
  // A GET drawn over the end of a SAY field: the attribute changes there.
  EXPECT_EQ(Preview(">a!\"@S9\"<b", ColumnRule::kBytes, true),
            " \x1b[1m########\x1b[0m\x1b[7m_\x1b[0m\n");
}

TEST(ScreenPreview, AHugeWidthStopsAtTheColumnLimit) {
  const std::string shown = Preview("<x!\"@S999999\"", ColumnRule::kBytes);
  // The blank marker cell counts towards the limit, which leaves one cell less for the field.
  EXPECT_EQ(shown, " " + std::string(kPreviewColumnLimit - 1, '_') + "\n");
}

}  // namespace
}  // namespace kaplor
