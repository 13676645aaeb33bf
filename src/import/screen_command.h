// Reading one command of screen code, as the import takes it: "@ ROW, COL
// SAY EXPR [PICTURE P]", "@ ROW, COL GET VAR [PICTURE P]" or "@ ROW, COL
// SAY TEXT GET VAR [PICTURE P]", keywords in any case, PICTURE also by a
// prefix of four letters or more.
#ifndef KAPLOR_IMPORT_SCREEN_COMMAND_H
#define KAPLOR_IMPORT_SCREEN_COMMAND_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_problems.h"
#include "text/columns.h"

namespace kaplor {

struct ScreenItem {
  enum class Kind { kText, kSayField, kGetField };
  Kind ItemKind = Kind::kText;
  // The screen column of the item: of the text, or of the field's name.
  std::int64_t Col = 0;
  // The text, or the field's name with the blanks outside its string
  // literals removed (a command whose tokens that would change is kept as
  // code).
  std::string Text;
  bool HasPicture = false;
  std::string Picture;  // the picture's text, without delimiters
};

struct ScreenCommand {
  // A line whose first non-blank is '@'. Any other line is copied.
  bool IsScreenCommand = false;
  // Why the layout cannot draw it; kNone when it is placed as Items.
  ImportProblem Problem = ImportProblem::kNone;
  std::int64_t Row = 0;
  std::vector<ScreenItem> Items;
};

ScreenCommand ReadScreenCommand(std::string_view code, ColumnRule rule);

// Where the comment of code ("//" or "&&" outside its literals) starts,
// code.size() for none; visit(at, in_literal) is told of each byte before
// it. A '[' after a clause's keyword opens a literal (SAY [a b]).
std::size_t CodeOutsideComment(std::string_view code,
                               const std::function<void(std::size_t, bool)>& visit);
// Whether code holds such a comment.
bool HoldsComment(std::string_view code);

// Whether a line of code clears the screen: CLEAR, CLEA, CLS or CLEAR
// SCREEN alone, in any case, read by its words; a comment does not.
bool ClearsTheScreen(std::string_view line);

// Whether code starts with '@', after blanks.
bool BeginsWithAt(std::string_view code);

}  // namespace kaplor

#endif
