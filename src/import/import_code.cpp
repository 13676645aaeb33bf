#include "import/import_code.h"

#include <algorithm>
#include <tuple>

#include "import/code_statement.h"
#include "import/code_widths.h"
#include "import/layout_placer.h"
#include "import/layout_writer.h"
#include "import/line_split.h"
#include "import/screen_command.h"
#include "text/char_class.h"
#include "text/expand_tabs.h"
#include "text/utf8.h"
#include "translate/header.h"
#include "translate/layout_language.h"

namespace kaplor {
namespace {

struct Problem {
  ImportProblem What;
  std::int64_t Line;
  int Column;
};

class IgnoredProblems final : public ImportProblemSink {
 public:
  void ReportImportProblem(ImportProblem, std::int64_t, int) override {}
};

class CollectedProblems final : public ImportProblemSink {
 public:
  void ReportImportProblem(ImportProblem what, std::int64_t line, int column) override {
    problems.push_back({what, line, column});
  }
  std::vector<Problem> problems;
};

// The 1-based column of the '@' a command line begins with, as a layout's
// reader expands the tabs before it.
int AtColumn(std::string_view line) {
  TabExpansion column(0, kTabWidth, ColumnRule::kBytes);
  for (const char c : line.substr(0, AtOfCommand(line).value_or(0))) column.Add(c);
  return static_cast<int>(column.Column()) + 1;
}

bool Ends(std::string_view text, char c) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return !text.empty() && text.back() == c;
}

bool IsComment(std::string_view text) { return !CommentMarker(text).empty(); }

// The code as commands, one at a time: a line that ends in ';' continues
// on the next, so its physical lines make one command.
class CommandReader {
 public:
  explicit CommandReader(const ImportInput& input)
      : input_(input), next_(!input.Lines.Empty() && IsHeaderLine(input.Lines[0]) ? 1 : 0) {}

  // The index of the next command's first line.
  std::size_t NextLine() const { return next_; }

  bool Next(CodeCommand& command) {
    const CodeLines& lines = input_.Lines;
    if (next_ >= lines.Size()) return false;
    command = CodeCommand();
    command.Line = static_cast<std::int64_t>(next_) + 1;
    command.Physical.push_back(lines[next_++]);
    const std::string_view first = command.Physical.front();
    if (!BeginsWithAt(first)) {
      // A statement that ends in ';' goes on on the next line, an '@'
      // line too; a comment does not.
      if (!IsComment(first)) {
        while (Ends(command.Physical.back(), ';') && next_ < lines.Size()) {
          command.Physical.push_back(lines[next_++]);
        }
      }
      return true;
    }
    command.Column = AtColumn(first);
    if (!Ends(first, ';')) {
      command.Command = ReadScreenCommand(first, input_.Columns);
      return true;
    }
    // A ';' at the end of the code: as a field's name it would continue
    // the generated line on the next command.
    if (next_ == lines.Size()) {
      command.Command.IsScreenCommand = true;
      command.Command.Problem = ImportProblem::kContinuesPastTheEnd;
      return true;
    }
    std::string logical(first);
    // Each physical line that ends in ';' goes on: the joined line may end
    // in one of its own, which the compiler takes as a statement's end.
    while (Ends(command.Physical.back(), ';') && next_ < lines.Size()) {
      // The ';', the blanks before it and the line's end read as one
      // blank: so a line that the import split comes back as it was.
      logical.erase(logical.find_last_not_of(" \t", logical.rfind(';') - 1) + 1);
      logical += ' ';
      logical += lines[next_];
      command.Physical.push_back(lines[next_++]);
    }
    command.Command = ReadScreenCommand(logical, input_.Columns);
    return true;
  }

 private:
  const ImportInput& input_;
  std::size_t next_;
};

// A line that is blank or only a comment.
bool IsBlankOrComment(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos || IsComment(text);
}

// Whether the caller of the code goes on from the cursor it leaves: yes,
// but after a format file with a GET, whose GETs a READ of the caller's
// visits.
bool CursorUsedAtTheEnd(const ImportInput& input) {
  if (!input.IsFormatFile) return true;
  CommandReader reader(input);
  for (CodeCommand command; reader.Next(command);) {
    for (const ScreenItem& item : command.Command.Items) {
      if (item.ItemKind == ScreenItem::Kind::kGetField) return false;
    }
  }
  return true;
}

// Whether the statement from line at on, blank and comment lines skipped,
// may use the cursor: any but READ or CLEAR alone; at_end, whether the
// end of the code does.
bool CursorUsedFrom(const CodeLines& lines, std::size_t at, bool at_end) {
  while (at < lines.Size() && !BeginsWithAt(lines[at]) && IsBlankOrComment(lines[at])) ++at;
  if (at == lines.Size()) return at_end;
  if (BeginsWithAt(lines[at])) return true;
  return !LeavesTheCursorUnused(lines[at]);
}

// What a line kept as it is does to the screen's blank cells: whether it
// changes colours or draws other than by SAY and GET, and whether it
// clears the screen.
void NoteTheLook(PlacerState& state, const CodeCommand& command) {
  const ScreenCommand& screen = command.Command;
  std::string text;
  for (const std::string_view line : command.Physical) {
    text += line;
    text += ' ';
  }
  if (screen.IsScreenCommand) {
    // Any @ line that is no plain SAY or GET, or that has a COLOR clause.
    const bool plain = screen.Problem != ImportProblem::kNotSayOrGet &&
                       screen.Problem != ImportProblem::kRowOrColumnNotANumber &&
                       !HasColorClause(text);
    if (!plain) state.BlanksShow = true;
    // It drew somewhere in its row.
    if (screen.Problem != ImportProblem::kRowOrColumnNotANumber) state.DrawnRows.insert(screen.Row);
  } else if (SetsColours(text)) {
    state.BlanksShow = true;
  }
  if (ClearsTheScreen(command.Physical.front())) {
    state.DrawnRows.clear();
    state.PlacedRows.clear();
  }
}

// Code saved in UTF-8 but counted in bytes comes back with its columns
// off: the first line that looks so says how to count it.
void HintAtUtf8(const ImportInput& input, ImportProblemSink& problems) {
  if (input.Columns != ColumnRule::kBytes) return;
  for (std::size_t i = 0; i < input.Lines.Size(); ++i) {
    std::size_t first = 0;
    if (!LooksLikeUtf8(input.Lines[i], first)) continue;
    TabExpansion column(0, kTabWidth, ColumnRule::kBytes);
    for (const char c : input.Lines[i].substr(0, first)) column.Add(c);
    problems.ReportImportProblem(ImportProblem::kUtf8Text, static_cast<std::int64_t>(i) + 1,
                                 static_cast<int>(column.Column()) + 1);
    return;
  }
}

// The widths a statement gives its variables, for the fields drawn later.
void NoteWidths(PlacerState& state, const CodeCommand& command) {
  std::string statement;
  for (const std::string_view line : command.Physical) {
    // A continued line's ';' joins it to the next.
    std::string_view part = line;
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    if (!part.empty() && part.back() == ';') part.remove_suffix(1);
    statement += part;
    statement += ' ';
  }
  NoteCodeWidths(statement, state.Columns, state.Widths);
}

// Places the whole code: runs of screen commands, and the lines between
// them, which close the rows.
// end_used: whether the end of the code uses the cursor.
void Place(PlacerState& state, const ImportInput& input, bool end_used) {
  CommandReader reader(input);
  std::vector<CodeCommand> run;
  CodeCommand command;
  for (std::size_t first = reader.NextLine(); reader.Next(command); first = reader.NextLine()) {
    const ScreenCommand& screen = command.Command;
    if (screen.IsScreenCommand && screen.Problem == ImportProblem::kNone) {
      run.push_back(std::move(command));
      continue;
    }
    PlaceCommands(state, run, CursorUsedFrom(input.Lines, first, end_used));
    run.clear();
    NoteTheLook(state, command);
    if (screen.IsScreenCommand) {
      // Drawn other than the layout can: its line as it is.
      PlaceCommands(state, {command});
    } else {
      NoteWidths(state, command);
      AddCopiedLine(state, command);
    }
  }
  PlaceCommands(state, run, end_used);
  CloseRows(state);
}

}  // namespace

std::int64_t ImportScreenCode(const ImportInput& input, TextSink& out,
                              ImportProblemSink& problems) {
  // A command character that no free punctuation can take makes the
  // commands that need it fall back, which can change what is free: rounds
  // until nothing changes. The characters that cannot change only grow,
  // so that comes after 256 rounds at most. The rounds only count what the
  // layout needs; the last one, alike, writes it.
  std::array<bool, 256> unchangeable{};
  CommandCharChoice choice;
  IgnoredProblems ignored;
  const auto fresh = [&](LayoutLineSink& lines, ImportProblemSink& sink) {
    PlacerState state;
    state.Columns = input.Columns;
    state.Known = input.Known;
    state.Unchangeable = unchangeable;
    state.Lines = &lines;
    state.Problems = &sink;
    return state;
  };
  // Read once, for every round.
  const bool end_used = CursorUsedAtTheEnd(input);
  PlacerState counted;
  std::int64_t unwritable = 0;
  for (;;) {
    LayoutNeeds needs;
    counted = fresh(needs, ignored);
    Place(counted, input, end_used);
    choice = ChooseCommandChars(counted, needs);
    counted.Lines = nullptr;
    bool more = false;
    for (std::size_t c = 0; c < unchangeable.size(); ++c) {
      if (choice.Stuck[c] && !unchangeable[c]) {
        unchangeable[c] = true;
        more = true;
      }
    }
    if (!more) {
      if (choice.Stuck[static_cast<unsigned char>(kDefaultCommandChars[EmbedCloseChar])]) {
        unwritable = needs.FirstCloseCharLine;
      }
      break;
    }
  }
  if (unwritable > 0) return unwritable;
  WriteLayoutHead(counted, choice, out, input.LineEnd);
  CollectedProblems collected;
  LayoutWriter writer(choice, out, input.Columns, input.LineEnd);
  PlacerState written = fresh(writer, collected);
  Place(written, input, end_used);
  if (input.CtrlZLine > 0) {
    collected.ReportImportProblem(ImportProblem::kCtrlZBeforeEnd, input.CtrlZLine, 1);
  }
  HintAtUtf8(input, collected);
  std::stable_sort(collected.problems.begin(), collected.problems.end(),
                   [](const Problem& a, const Problem& b) {
                     return std::tie(a.Line, a.Column) < std::tie(b.Line, b.Column);
                   });
  for (const Problem& problem : collected.problems) {
    problems.ReportImportProblem(problem.What, problem.Line, problem.Column);
  }
  return 0;
}

}  // namespace kaplor
