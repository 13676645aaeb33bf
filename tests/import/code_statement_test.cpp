/*
 * Tables of short xBase lines pin down how a single statement is read, without running an import.
 * Each row pairs a line with the expected answer, and SCOPED_TRACE names the line when a check
 * fails. The rows cover comments, the clauses of an @ command, statements that clear or colour the
 * screen, and the offset of a command's '@'. Many rows are near misses, where a marker or keyword
 * stands inside a literal, a comment or a bracket and must not count.
 */
#include "import/code_statement.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

// An unclosed literal runs to the end of its line, so the // in "open // literal" is text. A block
// comment is passed over: a star after it still marks a comment line.
TEST(CodeStatement, CommentsOfALine) {
  struct Case {
    const char* line;
    const char* marker;  // the comment marker, "" for code
    bool holds_comment;  // a comment after code (not at a line's start)
  } cases[] = {
      {"* a note", "*", false},
      {"  ** banner", "*", false},
      {"\t// note", "//", true},
      {"&& note", "&&", true},
      {"/* block */ * star after a block", "*", false},
      {"x := 1 // note", "", true},
      {"x := a && b", "", true},
      {"x := a&&b", "", true},
      {"x := 2 * 3", "", false},
      {"? \"a // b\" + 'c && d' + [e // f]", "", false},
      {"x := \"open // literal", "", false},
      {"x := 1 /* block */ + 2", "", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CommentMarker(c.line), c.marker);
    // Rows with the marker "*" skip the second check, so their holds_comment value is not
    // compared. An empty marker passes this test, because its first character is the terminating
    // NUL.
    if (c.marker[0] != '*') {
      EXPECT_EQ(HoldsComment(c.line), c.holds_comment);
    }
  }
}

// Clauses begin at keywords that stand as words where an expression has
// ended, outside brackets; a '[' after a keyword opens a literal.
TEST(CodeStatement, ClausesOfAnAtCommand) {
  struct Case {
    const char* code;
    const char* clauses;  // "KEYWORD(argument)" each, "none" for nothing
  } cases[] = {
      {" SAY \"Name:\" GET cname PICT \"@!\"", "SAY( \"Name:\" ) GET( cname ) PICTURE( \"@!\")"},
      {" say x valid x > 0", "SAY( x ) VALID( x > 0)"},
      {" SAY f(a GET b) GET c", "SAY( f(a GET b) ) GET( c)"},
      {" SAY a + GET", "SAY( a + GET)"},
      {" SAY [a GET b]", "SAY( [a GET b])"},
      {" SAY .T. PICTURE \"Y\"", "SAY( .T. ) PICTURE( \"Y\")"},
      {" SAY x PIC \"9\"", "SAY( x PIC \"9\")"},
      {" x SAY y", "none"},
      {"", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::string shown;
    // No value means the code does not begin with a clause, as in " x SAY y" or the empty string.
    const auto clauses = SplitClauses(c.code);
    if (!clauses) shown = "none";
    for (const Clause& clause : clauses.value_or(std::vector<Clause>{})) {
      if (!shown.empty()) shown += ' ';
      // Arguments are shown with their blanks untouched: " say x valid x > 0" gives " x " and " x
      // > 0". PICT comes back as PICTURE, while PIC stays inside the SAY argument.
      shown += std::string(clause.Keyword) + "(" + std::string(clause.Argument) + ")";
    }
    EXPECT_EQ(shown, c.clauses);
  }
}

TEST(CodeStatement, StatementsThatTouchTheScreen) {
  struct Case {
    const char* line;
    bool clears;
    bool cursor_unused;
    bool colours;
  } cases[] = {
      {"CLEAR", true, true, false},
      {"  clea  ", true, true, false},
      {"CLS", true, false, false},
      {"Clear Screen // before the form", true, false, false},
      {"CLEAR GETS", false, false, false},
      {"READ", false, true, false},
      {"read && the form", false, true, false},
      {"* CLEAR", false, false, false},
      {"? \"CLEAR\"", false, false, false},
      {"SET COLOR TO W+/B", false, false, true},
      {"set colour to (cOld)", false, false, true},
      {"cOld := SetColor(\"N/W\")", false, false, true},
      {"? \"set color to\"", false, false, false},
      {"* set color later", false, false, false},
      {"SET CONSOLE OFF", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ClearsTheScreen(c.line), c.clears);
    // This answer is independent of clearing: CLS clears yet expects false, READ clears nothing
    // yet expects true.
    EXPECT_EQ(LeavesTheCursorUnused(c.line), c.cursor_unused);
    EXPECT_EQ(SetsColours(c.line), c.colours);
  }
  EXPECT_TRUE(HasColorClause("@ 1,1 SAY x COLOR \"W+/B\""));
  EXPECT_FALSE(HasColorClause("@ 1,1 SAY \"Color:\""));
}

TEST(CodeStatement, WhereAnAtCommandBegins) {
  EXPECT_EQ(AtOfCommand("@ 1,1 SAY x"), 0u);
  EXPECT_EQ(AtOfCommand(" \t@1,1 SAY x"), 2u);
  // Offsets count from the start of the line, so the seven characters of the block comment and one
  // blank put the '@' at 8.
  EXPECT_EQ(AtOfCommand("/* c */ @ 1,1 SAY x"), 8u);
  EXPECT_EQ(AtOfCommand("x := @y"), std::nullopt);
  EXPECT_EQ(AtOfCommand("* @ 1,1 SAY x"), std::nullopt);
  EXPECT_EQ(AtOfCommand(""), std::nullopt);
}

}  // namespace
}  // namespace kaplor
