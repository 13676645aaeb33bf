// The judgements behind a layout check, as a Clipper programmer makes
// them, and the warnings they give, with their columns.
#include "translate/layout_checks.h"

#include <gtest/gtest.h>

#include "translate/engine_harness.h"

namespace kaplor {
namespace {

using testkit::LocatedReports;

enum class Mode { kCheck, kPlainRun, kNone };

std::vector<std::string> Check(const std::vector<std::string>& lines, Mode mode = Mode::kCheck,
                               ColumnRule rule = ColumnRule::kBytes) {
  testkit::Engine engine;
  LocatedReports reports;
  engine.state.Diagnostics = &reports;
  engine.state.MakeWarnings = mode == Mode::kCheck;
  engine.state.MakeCompileWarnings = mode != Mode::kNone;
  engine.state.Columns = rule;
  for (const std::string& text : lines) {
    ++reports.line;
    TranslateLine(engine.state, text);
  }
  return reports.reports;
}

TEST(LayoutCheck, WarningsWithTheirColumns) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> reports;
  } cases[] = {
      {"GET of a function call", {"Due: <date()"}, {"1:6: warning 1: date()"}},
      {"expression cut at a blank", {">str(n,5)+\" kg\""}, {"1:1: warning 2: str(n,5)+\""}},
      {"text past column 79", {std::string(75, ' ') + "Total"}, {}},
      {"text past column 79 by one",
       {std::string(76, ' ') + "Total"},
       {"1:77: warning 0: columns 76 to 80"}},
      {"field at column 97", {std::string(96, ' ') + "<x"}, {"1:97: warning 0: column 97"}},
      {"field whose picture ends past column 79",
       {"!a 99999", std::string(75, ' ') + "<x!a"},
       {"2:76: warning 0: columns 76 to 80"}},
      {"row 25", std::vector<std::string>(26, "x"), {"26:1: warning 0: row 25"}},
      // Judged once, said at each: a SAY's verdict is not a GET's.
      {"a name judged again, as a SAY and a GET",
       {">date() <date() <date()", "<date()"},
       {"1:9: warning 1: date()", "1:17: warning 1: date()", "2:1: warning 1: date()"}},
      {"a field in row 124 past column 79",
       [] {
         std::vector<std::string> lines(124, "");
         lines.push_back(std::string(79, ' ') + "<name!\"XX\"");
         return lines;
       }(),
       {"125:80: warning 0: row 124, columns 80 to 81"}},
      {"picture runs into the label after it",
       {"!a 999.99", "<n!a Kg"},
       {"2:1: warning 4: \"999.99\" needs 6 columns, 4 are free"}},
      {"picture that fits before the label", {"!a 999", "<n!a Kg"}, {}},
      {"comment after a change of the comment character", {"/*#", "# note"}, {"2:1: warning 5: #"}},
      {"text lost by tab expansion",
       {std::string(31, '\t') + "12345678"},
       {"1:249: warning 0: columns 248 to 254", "1:256: warning 3: by tab expansion"}},
      {"diagnostics where each problem starts",
       {"\t<x!\"99", "< y", "!a 9", "!a 8", "/*<", "  !q: <z!q"},
       {"1:12: diagnostic 0: \"99", "2:1: diagnostic 3: < y", "4:1: diagnostic 2: !a",
        "5:1: diagnostic 5: /*<", "6:9: diagnostic 1: !q"}},
      // Each judgement of a name, as the compiler makes it.
      {"not an expression",
       {"Orders over >nfree, ship free.", "Total: >ntotal.", "Discounts >5% need; >=10% too",
        "\xb3 Bin: >clocat\xb3"},
       {"1:13: warning 7: nfree,", "2:8: warning 7: ntotal.", "3:11: warning 7: 5%",
        "3:21: warning 7: =10%", "4:8: warning 7: clocat\xb3"}},
      {"a marker for a name", {"<< MAIN MENU >>"}, {"1:1: warning 7: <", "1:14: warning 7: >"}},
      {"GETs the compiler refuses",
       {"<nil <&(cvar) <x+1"},
       {"1:1: warning 1: nil", "1:6: warning 1: &(cvar)", "1:15: warning 1: x+1"}},
      {"GETs it takes", {"<(calias)->name <::name <NILS <a->b[1]:c"}, {}},
      {"an expression a blank ended",
       {"  Customer: >trim(cfirst) + \" \" + clast", ">a - f(x)", ">nrate % p.a.",
        ">cname - Customer", ">a  + \"x\"", ">a!\"9\" + \"x\""},
       {"1:13: warning 8: trim(cfirst)", "2:1: warning 8: a"}},
      // In the order found; the report sorts by column. A name cut short
      // is not also called unassignable.
      {"found order", {"<f(!\"99"}, {"1:5: diagnostic 0: \"99", "1:1: warning 2: f("}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Check(c.lines), c.reports);
  }
}

TEST(LayoutCheck, RowsThatMustNotWarn) {
  std::vector<std::string> layout = {"<a[1] <m->x <o:x <&x >\"it's\" >date() <cust->name"};
  layout.resize(24, "row");
  layout.push_back(std::string(74, ' ') + "Last:");
  EXPECT_EQ(Check(layout), std::vector<std::string>{});
}

TEST(LayoutCheck, APlainRunReportsWhatDoesNotCompileAndTheUtf8Hint) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> reports;
  } cases[] = {
      {"GET of a call, a name cut short, no expression",
       {"Due: <date()", ">str(n,5)+\" kg\"", "<nil >5%"},
       {"1:6: warning 1: date()", "2:1: warning 2: str(n,5)+\"", "3:1: warning 1: nil",
        "3:6: warning 7: 5%"}},
      // The field a blank ended compiles: only a check reports it.
      {"a blank ended the field", {">trim(cfirst) + \" \" + clast"}, {}},
      // What compiles anyway only a check reports.
      {"off the screen, runs into text, comment",
       {std::string(96, ' ') + "<x", "!a 999.99", "<n!a Kg", "/*#", "# note"},
       {}},
      {"UTF-8 text",
       {"Name: <cname",
        "Gr\xc3\xb6\xc3\x9f"
        "e: <x"},
       {"2:3: warning 6: "}},
      {"after a tab", {"\t\xe2\x95\x90"}, {"1:9: warning 6: "}},
      {"once a run", {"\xc3\xa4", "\xc3\xb6"}, {"1:1: warning 6: "}},
      // Code page 437 bytes rarely pair as UTF-8 does; one that does not
      // keeps the line from counting.
      {"code page 437 box", {"\xc9\xcd\xcd\xbb", "\xba x \xba"}, {}},
      {"one byte that is not UTF-8", {"\xc3\xa4 \xff"}, {}},
      {"overlong, surrogate, past U+10FFFF",
       {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x95"},
       {}},
      {"four bytes", {"x \xf0\x9f\x98\x80"}, {"1:3: warning 6: "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Check(c.lines, Mode::kPlainRun), c.reports);
  }
  // Counting characters, the hint has nothing to say; without any
  // judgement asked for, nothing is judged.
  EXPECT_EQ(Check({"\xc3\xa4"}, Mode::kPlainRun, ColumnRule::kCharacters),
            std::vector<std::string>{});
  EXPECT_EQ(Check({"\xc3\xa4 <date()"}, Mode::kNone), std::vector<std::string>{});
}

// What the output loses of the layout, said by a check and by a plain run
// alike, each at its column: a comment that begins in a field, a NUL, and
// text past the limit, in the file or by tab expansion.
TEST(LayoutCheck, WhatTheOutputLosesInBothModes) {
  struct Case {
    const char* name;
    std::string line;
    bool lost_when_read;
    std::vector<std::string> reports;
  } cases[] = {
      {"'//' in a field",
       "Total: >ntotal//100!\"999.99\"",
       false,
       {"1:8: warning 15: ntotal//100"}},
      {"'&&' and '/*'", "<a&&b >x/*y", false, {"1:1: warning 15: a&&b", "1:7: warning 15: x/*y"}},
      {"inside a literal no comment", ">f(\"a//b\") >'&&'", false, {}},
      {"a NUL", std::string("Name: <cname\0 <lost", 20), false, {"1:13: warning 16: "}},
      {"a NUL after text", std::string("\tab\0cd", 6), false, {"1:11: warning 16: "}},
      {"text past the limit in the file",
       std::string(255, 'x'),
       true,
       {"1:256: warning 3: in the file"}},
      {"only blanks past the limit", std::string(200, 'x'), false, {}},
  };
  for (const Mode mode : {Mode::kCheck, Mode::kPlainRun}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mode == Mode::kCheck ? ", check" : ", plain run"));
      testkit::Engine engine;
      LocatedReports reports;
      reports.line = 1;
      engine.state.Diagnostics = &reports;
      engine.state.MakeWarnings = mode == Mode::kCheck;
      engine.state.MakeCompileWarnings = true;
      TranslateLine(engine.state, c.line, c.lost_when_read);
      // A check reports a screen past its edge too.
      std::vector<std::string> got;
      for (const std::string& report : reports.reports) {
        if (report.find("warning 0:") == std::string::npos) got.push_back(report);
      }
      EXPECT_EQ(got, c.reports);
    }
  }
}

}  // namespace
}  // namespace kaplor
