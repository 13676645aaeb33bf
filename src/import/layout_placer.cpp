#include "import/layout_placer.h"

#include <algorithm>

#include "import/line_split.h"
#include "text/char_class.h"
#include "text/short_string.h"
#include "text/text_helpers.h"
#include "translate/layout_language.h"
#include "xbase/code_reader.h"
#include "xbase/picture_functions.h"
#include "xbase/side_effects.h"

namespace kaplor {
namespace {

// Rows beyond this are not drawn: a layout of that many lines is no
// screen, and writing its empty rows would take without bound.
constexpr std::int64_t kLastRow = 99999;
// The longest line the layout's reader takes whole.
constexpr std::size_t kLineLimit = ShortString::kMaxLength;

// Where the commands still to be placed stand at least: the cells of their
// texts, and of their fields' markers and names.
struct Footprint {
  std::int64_t Start;
  std::int64_t End;
  std::size_t Index;  // of the command in its run
};
using Footprints = std::map<std::int64_t, std::vector<Footprint>>;

bool Overlaps(const std::vector<PlacedItem>& row, std::int64_t start, std::int64_t end) {
  for (const PlacedItem& item : row) {
    if (start < item.End && item.Start < end) return true;
  }
  return false;
}

// Whether a later command (after index) stands in the cells.
bool Reserved(const Footprints& others, std::int64_t row, std::size_t index, std::int64_t start,
              std::int64_t end) {
  const auto found = others.find(row);
  if (found == others.end()) return false;
  for (const Footprint& footprint : found->second) {
    if (footprint.Index > index && start < footprint.End && footprint.Start < end) return true;
  }
  return false;
}

std::int64_t Width(const PlacerState& state, std::string_view text) {
  return ColumnsOf(text, state.Columns);
}

// The bytes the row's layout line takes: its items and the blanks between.
// Every command character is one byte, whichever the layout takes.
std::size_t RowBytes(const PlacerState& state, const std::vector<PlacedItem>& row) {
  std::size_t bytes = 0;
  std::int64_t cells = 0;
  std::int64_t end = 0;
  for (const PlacedItem& item : row) {
    const std::string written = ItemCells(item, kDefaultCommandChars);
    const std::int64_t item_cells = Width(state, written);
    bytes += written.size();
    cells += item_cells;
    end = std::max(end, item.Start + item_cells);
  }
  return bytes + static_cast<std::size_t>(end - cells);
}

bool HoldsWhite(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c == '\0' || IsWhite(c); });
}

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

struct Trial {
  std::vector<PlacedItem> Row;
  std::optional<std::pair<std::int64_t, std::int64_t>> LastGet;
  std::vector<std::string> Letters;
  std::optional<std::string> BlankSymbol;
};

// Whether a text placed from start to end joins a text beside it over
// blank cells: the layout would draw them as one, painting the gap.
bool JoinsOverGap(const std::vector<PlacedItem>& row, std::int64_t start, std::int64_t end) {
  const PlacedItem* left = nullptr;
  const PlacedItem* right = nullptr;
  for (const PlacedItem& item : row) {
    if (item.End <= start && (left == nullptr || item.End > left->End)) left = &item;
    if (item.Start >= end && (right == nullptr || item.Start < right->Start)) right = &item;
  }
  const auto text = [](const PlacedItem* item) {
    return item != nullptr && item->Item.ItemKind == ScreenItem::Kind::kText;
  };
  return (text(left) && left->End < start) || (text(right) && right->Start > end);
}

ImportProblem PlaceText(const PlacerState& state, Trial& trial, const ScreenItem& item,
                        std::int64_t row) {
  const std::string_view text = item.Text;
  if (OnlyBlanks(text)) return ImportProblem::kTextEmpty;
  // The translation takes every white space in text for a blank (a TAB,
  // a vertical tab, a form feed), and a NUL ends its line.
  if (std::any_of(text.begin(), text.end(),
                  [](char c) { return c == '\0' || (IsWhite(c) && c != ' '); })) {
    return ImportProblem::kTextHoldsNulOrWhiteSpace;
  }
  if (item.Col == 0 && text.front() == '*') return ImportProblem::kTextBeginsWithStar;
  for (char c : text) {
    if ((c == '<' || c == '>') && state.Unchangeable[static_cast<unsigned char>(c)]) {
      return ImportProblem::kNoFreeCommandChar;
    }
  }
  const unsigned char first = static_cast<unsigned char>(text.front());
  if (item.Col == 0 && (first == '[' || first == '!' || first == '/') &&
      state.Unchangeable[first]) {
    return ImportProblem::kNoFreeCommandChar;
  }
  PlacedItem placed;
  placed.Start = item.Col;
  placed.End = item.Col + Width(state, text);
  placed.Item = item;
  if (Overlaps(trial.Row, placed.Start, placed.End)) return ImportProblem::kCellsTaken;
  // The layout trims a text's blanks, joins texts over the cells between,
  // and cuts a text in pieces of 60 columns, the blanks at each cut left
  // unpainted: where blank cells show, none of these may happen.
  if (state.BlanksShow || state.DrawnRows.count(row) > 0) {
    const bool cut_at_blanks =
        placed.End - placed.Start > kSayPieceLength && text.find(' ') != std::string_view::npos;
    if (text.front() == ' ' || text.back() == ' ' || cut_at_blanks ||
        JoinsOverGap(trial.Row, placed.Start, placed.End)) {
      return ImportProblem::kBlanksShow;
    }
  }
  trial.Row.push_back(placed);
  return ImportProblem::kNone;
}

ImportProblem PlaceField(const PlacerState& state, Trial& trial, const ScreenItem& item,
                         std::int64_t row, const Footprints& others, std::size_t index) {
  if (item.Col == 0) return ImportProblem::kFieldAtColumnZero;
  if (HoldsWhite(item.Text)) return ImportProblem::kNameHoldsWhiteSpace;
  if (item.Text.find('!') != std::string::npos && state.Unchangeable['!']) {
    return ImportProblem::kNoFreeCommandChar;
  }
  // The layout's reader would turn a TAB into blanks.
  if (item.HasPicture &&
      item.Picture.find_first_of(std::string_view("\"\0\t", 3)) != std::string::npos) {
    return ImportProblem::kPictureHoldsQuoteNulOrTab;
  }
  // TryPlace started a page where this GET would come before another.
  if (item.ItemKind == ScreenItem::Kind::kGetField) trial.LastGet = {row, item.Col};
  PlacedItem placed;
  placed.Start = item.Col - 1;
  placed.Item = item;
  const std::int64_t name_end = item.Col + Width(state, item.Text);
  if (Overlaps(trial.Row, placed.Start, name_end)) return ImportProblem::kCellsTaken;
  const auto free = [&](std::int64_t start, std::int64_t end) {
    return !Overlaps(trial.Row, start, end) && !Reserved(others, row, index, start, end);
  };
  const auto fits = [&](ClauseForm clause, std::int64_t end) {
    placed.Clause = clause;
    placed.End = end;
    std::vector<PlacedItem> with = trial.Row;
    with.push_back(placed);
    return RowBytes(state, with) <= kLineLimit;
  };
  if (!item.HasPicture) {
    // The name ends at a blank cell (or the end of the line), kept free.
    if (!free(name_end, name_end + 1)) return ImportProblem::kCellsTaken;
    placed.End = name_end + 1;
    trial.Row.push_back(placed);
    return ImportProblem::kNone;
  }
  const std::int64_t inline_end = name_end + 3 + Width(state, item.Picture);
  if (free(name_end, inline_end) && fits(ClauseForm::kInline, inline_end)) {
    trial.Row.push_back(placed);
    return ImportProblem::kNone;
  }
  // A symbol takes two cells: the picture character and a letter, or the
  // blank of the blank symbol; its definition, "!a \"PICT\"", one line.
  if (!free(name_end, name_end + 2)) return ImportProblem::kCellsTaken;
  if (item.Picture.size() + 5 > kLineLimit) return ImportProblem::kLineTooLong;
  const auto letter = std::find(trial.Letters.begin(), trial.Letters.end(), item.Picture);
  if (letter != trial.Letters.end() || trial.Letters.size() < kLetterSymbols) {
    if (letter == trial.Letters.end()) trial.Letters.push_back(item.Picture);
    const std::size_t number = static_cast<std::size_t>(
        std::find(trial.Letters.begin(), trial.Letters.end(), item.Picture) -
        trial.Letters.begin());
    placed.Letter = static_cast<char>('a' + number);
    placed.Clause = ClauseForm::kLetter;
    placed.End = name_end + 2;
    trial.Row.push_back(placed);
    return ImportProblem::kNone;
  }
  if (!trial.BlankSymbol || *trial.BlankSymbol == item.Picture) {
    trial.BlankSymbol = item.Picture;
    placed.Clause = ClauseForm::kBlankSymbol;
    placed.End = name_end + 2;
    trial.Row.push_back(placed);
    return ImportProblem::kNone;
  }
  return ImportProblem::kTooManySymbols;
}

using Cell = std::pair<std::int64_t, std::int64_t>;

// Whether a field of the command may change what another command sees.
bool HasSideEffect(const ScreenCommand& command) {
  return std::any_of(command.Items.begin(), command.Items.end(), [](const ScreenItem& item) {
    return item.ItemKind != ScreenItem::Kind::kText && MayHaveSideEffect(item.Text);
  });
}

// The cell of the last item the open rows draw; before every cell when
// none is open.
Cell LastOpenCell(const PlacerState& state) {
  for (auto row = state.Open.rbegin(); row != state.Open.rend(); ++row) {
    if (!row->second.empty()) return {row->first, row->second.back().Item.Col};
  }
  return {-1, -1};
}

// A row closed already, or a GET before one placed already, belongs to
// the next page.
bool StartsAPage(const PlacerState& state, const ScreenCommand& command) {
  if (command.Row < state.FirstOpenRow) return true;
  return std::any_of(command.Items.begin(), command.Items.end(), [&](const ScreenItem& item) {
    return item.ItemKind == ScreenItem::Kind::kGetField && state.LastGet &&
           std::make_pair(command.Row, item.Col) <= *state.LastGet;
  });
}

// The cells a field covers, when known: its picture's, a table's field's,
// the width the code gave its variable, or its expression's.
std::optional<std::int64_t> FieldCells(const PlacerState& state, const ScreenItem& item) {
  const PictureShape shape = item.HasPicture ? ReadPicture(item.Picture) : PictureShape();
  std::optional<ValueKnown> value =
      state.Known != nullptr ? ValueOf(state.Known->Find(item.Text)) : std::nullopt;
  if (!value) {
    const auto set = state.Widths.find(UpperCased(item.Text));
    if (set != state.Widths.end()) value = set->second;
  }
  if (!value && item.ItemKind == ScreenItem::Kind::kSayField) {
    value = ValueWidth(item.Text, state.Columns);
  }
  return PictureCells(shape, state.Columns, value);
}

// What the command's fields do to what the open rows draw before them:
// a field that covers an item to its right, drawn before it, would be
// drawn first by the layout, under it. unknown: a field whose width is
// not known stands before a text to its right.
ImportProblem CoverOf(const PlacerState& state, const ScreenCommand& command, bool& unknown) {
  unknown = false;
  const auto open = state.Open.find(command.Row);
  // A command that starts a page is drawn after the rows before it.
  if (open == state.Open.end() || StartsAPage(state, command)) return ImportProblem::kNone;
  for (const ScreenItem& item : command.Items) {
    if (item.ItemKind == ScreenItem::Kind::kText) continue;
    const std::optional<std::int64_t> cells = FieldCells(state, item);
    const std::int64_t end = item.Col + cells.value_or(Width(state, item.Text));
    for (const PlacedItem& placed : open->second) {
      const std::int64_t start = placed.Item.Col;
      if (start <= item.Col) continue;
      if (start < end) return ImportProblem::kFieldCoversText;
      unknown = unknown || (!cells && placed.Item.ItemKind == ScreenItem::Kind::kText);
    }
  }
  return ImportProblem::kNone;
}

// A page break, after which the rows start anew and the GETs with them.
// What the pages before drew stays on the screen: its rows are drawn.
void StartPage(PlacerState& state) {
  CloseRows(state);
  LayoutLine page_break;
  page_break.LineKind = LayoutLine::Kind::kPageBreak;
  state.Lines->AddLayoutLine(std::move(page_break));
  state.FirstOpenRow = 0;
  state.LastGet.reset();
  state.DrawnRows.insert(state.PlacedRows.begin(), state.PlacedRows.end());
}

ImportProblem TryPlace(PlacerState& state, const CodeCommand& code, const Footprints& others,
                       std::size_t index) {
  const ScreenCommand& command = code.Command;
  if (command.Problem != ImportProblem::kNone) return command.Problem;
  if (command.Row > kLastRow) return ImportProblem::kRowTooFar;
  if (StartsAPage(state, command)) StartPage(state);
  Trial trial;
  const auto open = state.Open.find(command.Row);
  if (open != state.Open.end()) trial.Row = open->second;
  trial.LastGet = state.LastGet;
  trial.Letters = state.Letters;
  trial.BlankSymbol = state.BlankSymbol;
  for (const ScreenItem& item : command.Items) {
    const ImportProblem problem = item.ItemKind == ScreenItem::Kind::kText
                                      ? PlaceText(state, trial, item, command.Row)
                                      : PlaceField(state, trial, item, command.Row, others, index);
    if (problem != ImportProblem::kNone) return problem;
  }
  if (RowBytes(state, trial.Row) > kLineLimit) return ImportProblem::kLineTooLong;
  std::sort(trial.Row.begin(), trial.Row.end(),
            [](const PlacedItem& a, const PlacedItem& b) { return a.Start < b.Start; });
  state.Open[command.Row] = std::move(trial.Row);
  state.LastGet = trial.LastGet;
  state.PlacedRows.insert(command.Row);
  state.Letters = std::move(trial.Letters);
  state.BlankSymbol = std::move(trial.BlankSymbol);
  return ImportProblem::kNone;
}

// A TAB inside a string literal of code that is copied: the layout's
// reader turns it into blanks.
bool TabInLiteral(std::string_view code) {
  for (CodeReader reader(code); !reader.AtEnd();) {
    const CodePiece piece = reader.Next();
    if (piece.IsLiteral && piece.Text.find('\t') != std::string_view::npos) return true;
  }
  return false;
}

// continued: the line goes on a statement, code even where it begins with
// a comment's marker.
void Copy(PlacerState& state, LayoutLine::Kind kind, std::string_view text, std::int64_t line,
          int column, bool continued = false) {
  if (TabInLiteral(text))
    state.Problems->ReportImportProblem(ImportProblem::kTabInLiteral, line, column);
  const auto add = [&](std::string_view piece) {
    LayoutLine copied;
    copied.LineKind = kind;
    copied.Text = std::string(piece);
    copied.CodeLine = line;
    state.Lines->AddLayoutLine(std::move(copied));
  };
  // The embedded command's opening character takes one more.
  const std::size_t prefix = kind == LayoutLine::Kind::kEmbedded ? 1 : 0;
  if (LaidOutBytes(text, prefix, state.Columns) <= kLineLimit) {
    add(text);
    return;
  }
  const std::optional<std::vector<std::string>> pieces =
      SplitKeptLine(text, prefix, kLineLimit, state.Columns, !continued);
  if (!pieces) {
    // Cut by the layout's reader.
    state.Problems->ReportImportProblem(ImportProblem::kCopiedLineTooLong, line, column);
    add(text);
    return;
  }
  for (const std::string& piece : *pieces) add(piece);
}

void FallBack(PlacerState& state, const CodeCommand& code, ImportProblem problem) {
  state.Problems->ReportImportProblem(problem, code.Line, code.Column);
  CloseRows(state);
  // A literal read as the command's text or picture, such as [..] after
  // SAY, or one that goes on over the ';' of a continued command, can hold
  // a TAB that no line shows inside a literal by itself.
  bool seen = false;
  std::string logical;
  for (const std::string_view line : code.Physical) {
    seen = seen || TabInLiteral(line);
    logical += line;
    logical += ' ';
  }
  bool in_item = false;
  for (const ScreenItem& item : code.Command.Items) {
    const bool text = item.ItemKind == ScreenItem::Kind::kText;
    in_item = in_item || (text && item.Text.find('\t') != std::string::npos) ||
              item.Picture.find('\t') != std::string::npos;
  }
  if (!seen && (in_item || (code.Physical.size() > 1 && TabInLiteral(logical)))) {
    state.Problems->ReportImportProblem(ImportProblem::kTabInLiteral, code.Line, code.Column);
  }
  for (std::size_t i = 0; i < code.Physical.size(); ++i) {
    Copy(state, LayoutLine::Kind::kEmbedded, code.Physical[i],
         code.Line + static_cast<std::int64_t>(i), code.Column, i > 0);
  }
}

}  // namespace

std::string ItemCells(const PlacedItem& placed, const std::array<char, kCommandRoles>& chars) {
  const ScreenItem& item = placed.Item;
  if (item.ItemKind == ScreenItem::Kind::kText) return item.Text;
  std::string cells;
  cells += chars[item.ItemKind == ScreenItem::Kind::kGetField ? GetChar : SayChar];
  cells += item.Text;
  switch (placed.Clause) {
    case ClauseForm::kNone:
      break;
    case ClauseForm::kInline:
      cells += chars[PictureChar];
      cells += '"';
      cells += item.Picture;
      cells += '"';
      break;
    case ClauseForm::kLetter:
      cells += chars[PictureChar];
      cells += placed.Letter;
      break;
    case ClauseForm::kBlankSymbol:
      cells += chars[PictureChar];
      cells += ' ';
      break;
  }
  return cells;
}

void CloseRows(PlacerState& state) {
  if (state.Open.empty()) return;
  const std::int64_t last = state.Open.rbegin()->first;
  for (std::int64_t row = state.FirstOpenRow; row <= last; ++row) {
    LayoutLine line;
    const auto open = state.Open.find(row);
    if (open != state.Open.end()) line.Items = std::move(open->second);
    state.Lines->AddLayoutLine(std::move(line));
  }
  state.FirstOpenRow = last + 1;
  state.Open.clear();
}

void AddCopiedLine(PlacerState& state, const CodeCommand& line) {
  CloseRows(state);
  // Each physical line of a statement continued by ';'.
  for (std::size_t i = 0; i < line.Physical.size(); ++i) {
    const std::string_view text = line.Physical[i];
    const bool comment = i == 0 && !text.empty() && text.front() == '*';
    Copy(state, comment ? LayoutLine::Kind::kComment : LayoutLine::Kind::kEmbedded, text,
         line.Line + static_cast<std::int64_t>(i), line.Column, i > 0);
  }
}

void PlaceCommands(PlacerState& state, const std::vector<CodeCommand>& commands, bool cursor_used) {
  Footprints others;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const ScreenCommand& command = commands[i].Command;
    if (command.Problem != ImportProblem::kNone) continue;
    for (const ScreenItem& item : command.Items) {
      const bool text = item.ItemKind == ScreenItem::Kind::kText;
      const std::int64_t start = text ? item.Col : item.Col - 1;
      others[command.Row].push_back({start, item.Col + Width(state, item.Text), i});
    }
  }
  // A command that may have a side effect is drawn after every command of
  // the run before it and before every one after it: the open rows, drawn
  // in order, are closed where they would draw it out of order.
  std::optional<Cell> barrier_end;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const ScreenCommand& command = commands[i].Command;
    const bool placeable = command.Problem == ImportProblem::kNone && !command.Items.empty();
    const bool barrier = placeable && HasSideEffect(command);
    if (placeable) {
      const Cell first = {command.Row, command.Items.front().Col};
      if (state.Open.empty()) barrier_end.reset();
      if ((barrier && LastOpenCell(state) > first) || (barrier_end && first < *barrier_end)) {
        CloseRows(state);
        barrier_end.reset();
      }
    }
    // The layout draws its rows in order, each from left to right: the
    // last command stays last only when nothing open stands after it, or
    // when it starts a page.
    const bool moves = cursor_used && placeable && i + 1 == commands.size() &&
                       !StartsAPage(state, command) &&
                       LastOpenCell(state) > Cell{command.Row, command.Items.back().Col};
    bool unknown = false;
    ImportProblem problem = moves ? ImportProblem::kCursorMoves : CoverOf(state, command, unknown);
    if (problem == ImportProblem::kNone) problem = TryPlace(state, commands[i], others, i);
    if (problem != ImportProblem::kNone) {
      FallBack(state, commands[i], problem);
      // Kept as it is, a SAY or GET of the run still draws in its row, as
      // one that was no part of a run (noted before it came here).
      if (command.Problem == ImportProblem::kNone) state.DrawnRows.insert(command.Row);
      continue;
    }
    if (barrier) barrier_end = Cell{command.Row, command.Items.back().Col};
    if (unknown) {
      state.Problems->ReportImportProblem(ImportProblem::kFieldMayCoverText, commands[i].Line,
                                          commands[i].Column);
    }
  }
}

}  // namespace kaplor
