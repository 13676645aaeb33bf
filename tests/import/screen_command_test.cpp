/*
 * Exercises the reading of '@ row,col SAY ... GET ...' code into a row and a list of placed items,
 * or into the problem that keeps the command as code. Shown flattens the result into one string,
 * so a table entry checks position, kind, text and picture in a single comparison. Problems appear
 * as the number of their enum value on both sides, in Shown and in the test's kept lambda, so the
 * two formats have to change together.
 */
#include "import/screen_command.h"

#include <gtest/gtest.h>

#include <string>

#include "import/code_statement.h"

namespace kaplor {
namespace {

// A command as "row: items" or "kept: problem", each item "text@col",
// "say x@col" or "get x@col", and " pict P" after a picture.
std::string Shown(std::string_view code) {
  const ScreenCommand command = ReadScreenCommand(code, ColumnRule::kBytes);
  // Asked before Problem, so that code such as "x := 1" shows as "no command" whatever Problem
  // holds.
  if (!command.IsScreenCommand) return "no command";
  if (command.Problem != ImportProblem::kNone) {
    return "kept: " + std::to_string(static_cast<int>(command.Problem));
  }
  std::string shown = std::to_string(command.Row) + ":";
  for (const ScreenItem& item : command.Items) {
    shown += ' ';
    // Plain text gets no prefix, which keeps it apart from an expression: [SAY x] shows as "SAY
    // x@2", the variable x as "say x@2".
    if (item.ItemKind == ScreenItem::Kind::kSayField) shown += "say ";
    if (item.ItemKind == ScreenItem::Kind::kGetField) shown += "get ";
    shown += item.Text + "@" + std::to_string(item.Col);
    // HasPicture decides, not the picture's length: a PICTURE clause with nothing after it still
    // shows " pict " with its trailing blank.
    if (item.HasPicture) shown += " pict " + item.Picture;
  }
  return shown;
}

// A GET behind a literal text lands one blank after it: "Code:" at column 2 is 5 wide, so c stands
// at 2 + 5 + 1 = 8. Blanks inside expressions are dropped, giving cust->name, but "nb - -dd" is
// refused, as closing it up would join the two minus signs. An '&' directly before a name
// character is refused within one literal, yet "AT&" + "T" is joined and read.
TEST(ReadScreenCommand, TheFormsItReads) {
  const auto kept = [](ImportProblem problem) {
    return "kept: " + std::to_string(static_cast<int>(problem));
  };
  struct Case {
    const char* code;
    std::string shown;
  } cases[] = {
      {"@ 1,2 SAY \"Name:\"", "1: Name:@2"},
      {"  @ 10 , 20 say 'a' + [b] + \"c\"", "10: abc@20"},
      {"@ 1,2 SAY x", "1: say x@2"},
      {"@ 1,2 GET cust -> name PICT \"@!\"", "1: get cust->name@2 pict @!"},
      {"@ 1,2 GET x PICTU \"9\"", "1: get x@2 pict 9"},
      {"@ 1,2 GET x PICTURE", "1: get x@2 pict "},
      {"@ 1,2 SAY \"Code:\" GET c PICT \"X\"", "1: Code:@2 get c@8 pict X"},
      {"@ 1,2 SAY \"it\" PICTURE \"@!\"", "1: say \"it\"@2 pict @!"},
      // A '[' after an operand opens a subscript, else a literal.
      {"@ 1,2 GET a [ 1 ]", "1: get a[1]@2"},
      {"@ 1,2 SAY [SAY x]", "1: SAY x@2"},
      // Literals the layout's text would draw otherwise stay code.
      {"@ 1,2 SAY [a//b]", kept(ImportProblem::kBracketTextReadOtherwise)},
      {"@ 1,2 SAY [it's]", kept(ImportProblem::kBracketTextReadOtherwise)},
      {"@  1, 2 SAY [a/*b]", kept(ImportProblem::kBracketTextReadOtherwise)},
      {"@ 1,2 SAY \"AT&T\"", kept(ImportProblem::kTextHoldsMacro)},
      {"@  1, 2 SAY 'Q&_a'", kept(ImportProblem::kTextHoldsMacro)},
      {"@ 1,2 SAY \"AT&\" + \"T\" GET x", "1: AT&T@2 get x@7"},
      {"@ 1,2 SAY \"a & b\"", "1: a & b@2"},
      // The generated form, read as written: any name comes back.
      {"@  1, 2 SAY a+b", "1: say a+b@2"},
      // Rows and columns of up to 15 digits.
      {"@ 123456789012345,1 SAY \"a\"", "123456789012345: a@1"},
      {"@ 1234567890123456,1 SAY \"a\"", kept(ImportProblem::kRowOrColumnNotANumber)},
      {"@ 1,x SAY \"a\"", kept(ImportProblem::kRowOrColumnNotANumber)},
      {"@ 1 2 SAY \"a\"", kept(ImportProblem::kRowOrColumnNotANumber)},
      {"@ 1,2 CLEAR", kept(ImportProblem::kNotSayOrGet)},
      {"@ 1,2 SAY", kept(ImportProblem::kNotSayOrGet)},
      {"@ 1,2 \"abc\" SAY x", kept(ImportProblem::kNotSayOrGet)},
      {"@ 1,2 SAY x VALID x > 0", kept(ImportProblem::kOtherClause)},
      {"@ 1,2 SAY x PICTURE y", kept(ImportProblem::kOtherClause)},
      {"@ 1,2 SAY x GET y", kept(ImportProblem::kSayExpressionThenGet)},
      {"@ 1,2 SAY nb - -dd", kept(ImportProblem::kExpressionNeedsBlanks)},
      {"@ 1,2 SAY x && note", kept(ImportProblem::kTrailingComment)},
      {"x := 1", "no command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Shown(c.code), c.shown);
  }
}

}  // namespace
}  // namespace kaplor
