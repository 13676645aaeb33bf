/*
 * Tests how the engine turns whole layout lines into output. A line is routed as a comment, an
 * embedded command, a page break or a screen line, and screen lines advance the row that the
 * generated SAY and GET commands carry. The table cases get a fresh engine each, while the row
 * tests drive an Engine directly, since they preset its row or feed it thousands of lines.
 * Translate returns all output so far, not just that of the last call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "translate/engine_harness.h"

namespace kaplor {
namespace {

using testkit::Engine;

void RunCases(const std::vector<testkit::LayoutCase>& cases) { testkit::RunLayoutCases(cases); }

// Neither kind of line takes a row. Embedded text runs to the closing bracket or the end of the
// line, and what follows the bracket is dropped. Tabs count from the start of the layout line,
// bracket included: in "[a\tb]" the 'a' is at column 1, so six blanks bring 'b' to column 8.
TEST(Engine, RoutesCommentAndEmbeddedLines) {
  RunCases({
      {"comment copied, no row taken",
       {"* any comment", "Name:"},
       "* any comment\r\n@  0, 0 SAY \"Name:\"\r\n"},
      {"comment tab-expanded", {"*\tx"}, "*       x\r\n"},
      {"embedded closed", {"[CLEAR]"}, "CLEAR\r\n"},
      {"embedded unclosed", {"[CLEAR"}, "CLEAR\r\n"},
      {"embedded with trailing text", {"[USE x] trailing"}, "USE x\r\n"},
      {"lone open bracket", {"["}, "\r\n"},
      {"embedded tab-expanded", {"[a\tb]"}, "a      b\r\n"},
      {"embedded keeps what a comment would", {"[* x]"}, "* x\r\n"},
      {"close bracket starts a screen line", {"]x"}, "@  0, 0 SAY \"]x\"\r\n"},
      {"comment after screen lines keeps the row",
       {"a", "* c", "[X]", "b"},
       "@  0, 0 SAY \"a\"\r\n* c\r\nX\r\n@  1, 0 SAY \"b\"\r\n"},
  });
}

// Only a line with exactly one form feed, and at most blanks and tabs around it, resets the row.
// Two form feeds make a white screen line that takes row 1, so the next text lands on row 2.
// Symbols and changed command characters outlive the break.
TEST(Engine, PageBreaksStartRowZeroAgain) {
  RunCases({
      {"a break between pages",
       {"one", "[READ]", "\f", "[CLEAR]", "two"},
       "@  0, 0 SAY \"one\"\r\nREAD\r\nCLEAR\r\n@  0, 0 SAY \"two\"\r\n"},
      {"two breaks in a row",
       {"a", "b", "\f", "\f", "c"},
       "@  0, 0 SAY \"a\"\r\n@  1, 0 SAY \"b\"\r\n@  0, 0 SAY \"c\"\r\n"},
      {"blanks and tabs around the form feed",
       {"a", "b", " \t\f \t ", "c"},
       "@  0, 0 SAY \"a\"\r\n@  1, 0 SAY \"b\"\r\n@  0, 0 SAY \"c\"\r\n"},
      // Anything else on the line keeps it a screen line, as before.
      {"a form feed with text",
       {"a", "\fx", "c"},
       "@  0, 0 SAY \"a\"\r\n@  1, 1 SAY \"x\"\r\n@  2, 0 SAY \"c\"\r\n"},
      {"two form feeds", {"a", "\f\f", "c"}, "@  0, 0 SAY \"a\"\r\n@  2, 0 SAY \"c\"\r\n"},
      {"a break before any screen line", {"\f", "a"}, "@  0, 0 SAY \"a\"\r\n"},
      {"a symbol and a command character hold across pages",
       {"!a \"@!\"", "/<{", "{x!a", "\f", "  {y!a"},
       "@  0, 1 GET x PICTURE \"@!\"\r\n@  0, 3 GET y PICTURE \"@!\"\r\n"},
  });
}

// Text is cut every 60 columns, and each piece loses its outer blanks without moving its text.
// With 58 letters, four blanks and "BB", the cut falls after two blanks; the other two push the
// second piece from column 60 to 62.
TEST(Engine, PlacesScreenTextAtItsColumns) {
  RunCases({
      {"leading blanks move the column", {"   Name:"}, "@  0, 3 SAY \"Name:\"\r\n"},
      {"inner blanks stay in one SAY", {"Name:    Age:"}, "@  0, 0 SAY \"Name:    Age:\"\r\n"},
      {"trailing blanks dropped", {"ab   "}, "@  0, 0 SAY \"ab\"\r\n"},
      {"empty and blank lines take a row", {"", "    ", "x"}, "@  2, 0 SAY \"x\"\r\n"},
      {"tab moves to the next stop", {"a\tb"}, "@  0, 0 SAY \"a       b\"\r\n"},
      {"tab at the start", {"\tName"}, "@  0, 8 SAY \"Name\"\r\n"},
      {"70 letters cut at 60",
       {std::string(70, 'A')},
       "@  0, 0 SAY \"" + std::string(60, 'A') + "\"\r\n@  0,60 SAY \"" + std::string(10, 'A') +
           "\"\r\n"},
      {"blanks at the cut move the next piece",
       {std::string(58, 'A') + "    BB"},
       "@  0, 0 SAY \"" + std::string(58, 'A') + "\"\r\n@  0,62 SAY \"BB\"\r\n"},
      {"a piece of blanks only writes nothing",
       {"A" + std::string(70, ' ') + "B"},
       "@  0, 0 SAY \"A\"\r\n@  0,71 SAY \"B\"\r\n"},
      {"255 characters in five pieces",
       {std::string(255, 'x')},
       "@  0, 0 SAY \"" + std::string(60, 'x') + "\"\r\n@  0,60 SAY \"" + std::string(60, 'x') +
           "\"\r\n@  0,120 SAY \"" + std::string(60, 'x') + "\"\r\n@  0,180 SAY \"" +
           std::string(60, 'x') + "\"\r\n@  0,240 SAY \"" + std::string(15, 'x') + "\"\r\n"},
      {"high bytes and control characters are text",
       {"\xe4\xf6\x1b!"},
       "@  0, 0 SAY \"\xe4\xf6\x1b!\"\r\n"},
      {"vertical tab and form feed are white", {"\v\fab\v"}, "@  0, 2 SAY \"ab\"\r\n"},
  });
}

// The strings carry explicit lengths because construction from a plain literal would stop at the
// NUL. A screen line ends there but still takes its row; a comment is copied whole.
TEST(Engine, NulEndsTheScanOfItsLine) {
  RunCases({
      {"text before NUL kept",
       {std::string("ab\0cd", 5), "x"},
       "@  0, 0 SAY \"ab\"\r\n@  1, 0 SAY \"x\"\r\n"},
      {"NUL first", {std::string("\0ab", 3), "x"}, "@  1, 0 SAY \"x\"\r\n"},
      {"NUL passes through a comment", {std::string("*a\0b", 4)}, std::string("*a\0b\r\n", 6)},
  });
}

TEST(Engine, RowsAndColumnsPrintInFullWhenWide) {
  Engine engine;
  // Setting the row directly spares feeding that many lines. Two columns are only the minimum
  // width, so 100 prints whole.
  engine.state.Row = 100;
  engine.Translate({"     x"});
  EXPECT_EQ(engine.output.Text(), "@ 100, 5 SAY \"x\"\r\n");
  engine.output.Clear();
  engine.state.Row = 12;
  engine.Translate({std::string(40, ' ') + "y"});
  EXPECT_EQ(engine.output.Text(), "@ 12,40 SAY \"y\"\r\n");
  engine.output.Clear();
  // Larger than a signed 16-bit integer can hold.
  engine.state.Row = 39999;
  engine.Translate({"z"});
  EXPECT_EQ(engine.output.Text(), "@ 39999, 0 SAY \"z\"\r\n");
}

TEST(Engine, BlankRunsAroundTheWordSizes) {
  // Leading and inner blanks are counted in words of 8: every length
  // around 8 and 16 lands at its column.
  for (int blanks : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33}) {
    SCOPED_TRACE(blanks);
    const std::string gap(static_cast<std::size_t>(blanks), ' ');
    testkit::Engine engine;
    char column[8];
    std::snprintf(column, sizeof column, "%2d", blanks);
    // With 8 blanks, 'x' is at column 8, the marker at 17 and the GET at 18, which is 2 * 8 + 2.
    EXPECT_EQ(
        engine.Translate({gap + "x" + gap + "<v"}),
        "@  0," + std::string(column) + " SAY \"x\"\r\n@  0," +
            [&] {
              char get[8];
              std::snprintf(get, sizeof get, "%2d", 2 * blanks + 2);
              return std::string(get);
            }() +
            " GET v\r\n");
  }
}

TEST(Engine, RowsCountUpAcrossEveryCarry) {
  testkit::Engine engine;
  const std::string& out = engine.Translate(std::vector<std::string>(10001, "x"));
  for (const char* row : {"@  9, 0", "@ 10, 0", "@ 99, 0", "@ 100, 0", "@ 999, 0", "@ 1000, 0",
                          "@ 9999, 0", "@ 10000, 0"}) {
    SCOPED_TRACE(row);
    // The leading line feed ties the match to the start of an output line.
    EXPECT_NE(out.find(std::string("\n") + row + " SAY \"x\"\r"), std::string::npos);
  }
  // A row skipped (an empty line) is formatted afresh.
  testkit::Engine skipping;
  EXPECT_EQ(skipping.Translate({"a", "", "b"}), "@  0, 0 SAY \"a\"\r\n@  2, 0 SAY \"b\"\r\n");
}

TEST(Engine, RowsAfterRunsOfEmptyLines) {
  // Rows one to five apart, also where the digits carry: 16 to 20, 99 to
  // 101, 999 to 1003.
  const std::set<int> empty_rows = {9,  11, 12,  17,  18,  19,  21,  22,   23,   24,
                                    97, 98, 100, 995, 996, 997, 998, 1000, 1001, 1002};
  std::vector<std::string> lines;
  std::string expected;
  for (int row = 0; row < 1010; ++row) {
    const bool empty = empty_rows.count(row) != 0;
    lines.push_back(empty ? "" : "x");
    // An empty line adds no output, but its row is used up: after row 16 the next SAY is on row
    // 20.
    if (!empty) {
      expected +=
          "@ " + std::string(row < 10 ? " " : "") + std::to_string(row) + ", 0 SAY \"x\"\r\n";
    }
  }
  testkit::Engine engine;
  EXPECT_EQ(engine.Translate(lines), expected);
}

// A literal takes double quotes unless it holds one, then apostrophes. Text with both is split
// into pieces joined by '+', each ending where its own delimiter would appear: "it's" in double
// quotes becomes '"it' + "'s" + '"'. The text is also split after an '&' that stands before a
// letter, because dBASE-style languages would expand the name behind it as a macro.
TEST(Engine, DoubleQuoteInScreenTextStaysValid) {
  RunCases({
      {"apostrophes", {"say \"hi\""}, "@  0, 0 SAY 'say \"hi\"'\r\n"},
      {"both quotes", {"\"it's\""}, "@  0, 0 SAY '\"it' + \"'s\" + '\"'\r\n"},
      {"a bracket is no delimiter", {"a\"b'c]d"}, "@  0, 0 SAY 'a\"b' + \"'c]d\"\r\n"},
      {"two apostrophes", {"Say 'hi' \"now\""}, "@  0, 0 SAY \"Say 'hi' \" + '\"now\"'\r\n"},
      {"an '&' before a name", {"AT&T Wireless"}, "@  0, 0 SAY \"AT&\" + \"T Wireless\"\r\n"},
  });
}

}  // namespace
}  // namespace kaplor
