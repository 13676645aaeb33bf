// Placing screen commands into the rows of a layout, the import's middle
// step: text at its column, a field's marker one column left of its name,
// its picture inline, by a symbol letter or by the blank symbol, as room
// allows. Commands fill the rows in any order until a line that is no
// screen command closes them; what the layout cannot draw exactly stays
// the code line it was, as an embedded command.
#ifndef KAPLOR_IMPORT_LAYOUT_PLACER_H
#define KAPLOR_IMPORT_LAYOUT_PLACER_H

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "import/code_widths.h"
#include "import/import_problems.h"
#include "import/screen_command.h"
#include "text/columns.h"
#include "translate/known_fields.h"
#include "translate/layout_language.h"

namespace kaplor {

// A field's picture clause in the layout.
enum class ClauseForm { kNone, kInline, kLetter, kBlankSymbol };

struct PlacedItem {
  std::int64_t Start = 0;  // the first cell: of the text, or of the marker
  std::int64_t End = 0;    // one past the last cell taken
  ScreenItem Item;
  ClauseForm Clause = ClauseForm::kNone;
  char Letter = 0;  // for kLetter
};

// What a placed item writes into its layout line, with the command
// characters chars: a text as it is; a field's marker, its name, and its
// clause (the picture character and the quoted picture, a symbol's
// letter, or the blank that names the blank symbol, even at the end of the
// line). The placer measures a row by it, the writer writes it.
std::string ItemCells(const PlacedItem& placed, const std::array<char, kCommandRoles>& chars);

// One line of the layout body.
struct LayoutLine {
  enum class Kind { kRow, kComment, kEmbedded, kPageBreak };
  Kind LineKind = Kind::kRow;
  std::vector<PlacedItem> Items;  // kRow, by column
  std::string Text;               // kComment and kEmbedded, as in the code
  std::int64_t CodeLine = 0;      // kComment and kEmbedded: where it was
};

// One command of the code and where it came from.
struct CodeCommand {
  std::int64_t Line = 0;  // of its first physical line
  int Column = 1;         // 1-based, where it starts
  // Views of the code's lines, which outlive the command.
  std::vector<std::string_view> Physical;
  ScreenCommand Command;
};

// Where the layout's lines go as the rows close: a writer, or what counts
// what they need of the command characters.
class LayoutLineSink {
 public:
  virtual ~LayoutLineSink() = default;
  virtual void AddLayoutLine(LayoutLine&& line) = 0;
};

struct PlacerState {
  ColumnRule Columns = ColumnRule::kBytes;
  // Characters that no command character can take: a command whose text
  // or name needs a change of one of them falls back.
  std::array<bool, 256> Unchangeable{};

  // Rows below FirstOpenRow are written; Open holds the rows being filled.
  std::int64_t FirstOpenRow = 0;
  std::map<std::int64_t, std::vector<PlacedItem>> Open;
  // The last GET placed, by row and column: READ visits in code order.
  std::optional<std::pair<std::int64_t, std::int64_t>> LastGet;
  // Pictures by symbol: 'A' to 'Z', then the blank symbol.
  std::vector<std::string> Letters;
  std::optional<std::string> BlankSymbol;
  // Blank cells show: the code changed colours or drew other than by SAY
  // and GET; or, in DrawnRows, code kept as it is drew in the row since
  // the last CLEAR. The layout must then paint the blanks the code paints
  // and only those.
  bool BlanksShow = false;
  std::set<std::int64_t> DrawnRows;
  // The rows the layout drew in since the last CLEAR: a page the import
  // starts draws over them.
  std::set<std::int64_t> PlacedRows;

  // What is known of the fields' values, for the cells they cover: a
  // table's fields, and the widths the code gave its variables so far.
  const KnownFields* Known = nullptr;
  CodeWidths Widths;

  LayoutLineSink* Lines = nullptr;
  ImportProblemSink* Problems = nullptr;
};

// Places the screen commands of a run of code lines that holds no other
// line, each taking the others' places into account. cursor_used: the
// statement after the run may use the cursor the run's last command
// leaves, so that command must stay the last the layout draws.
void PlaceCommands(PlacerState& state, const std::vector<CodeCommand>& commands,
                   bool cursor_used = false);
// A line that is no screen command: closes the rows and follows them.
void AddCopiedLine(PlacerState& state, const CodeCommand& line);
// Writes out the rows still open.
void CloseRows(PlacerState& state);

}  // namespace kaplor

#endif
