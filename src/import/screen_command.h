// Reading one command of screen code, as the import takes it: "@ ROW, COL
// SAY EXPR [PICTURE P]", "@ ROW, COL GET VAR [PICTURE P]" or "@ ROW, COL
// SAY TEXT GET VAR [PICTURE P]", keywords in any case, PICTURE also by a
// prefix of four letters or more.
#ifndef KAPLOR_IMPORT_SCREEN_COMMAND_H
#define KAPLOR_IMPORT_SCREEN_COMMAND_H

#include <cstdint>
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
  // A line whose first token is '@'. Any other line is copied.
  bool IsScreenCommand = false;
  // Why the layout cannot draw it; kNone when it is placed as Items.
  ImportProblem Problem = ImportProblem::kNone;
  std::int64_t Row = 0;
  std::vector<ScreenItem> Items;
};

ScreenCommand ReadScreenCommand(std::string_view code, ColumnRule rule);

}  // namespace kaplor

#endif
