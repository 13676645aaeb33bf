#include "import/import_code.h"

#include <algorithm>
#include <tuple>

#include "import/layout_placer.h"
#include "import/layout_writer.h"
#include "import/screen_command.h"
#include "text/char_class.h"
#include "translate/header.h"
#include "translate/layout_language.h"

namespace kaplor {
namespace {

struct Problem {
  ImportProblem What;
  std::int64_t Line;
  int Column;
};

class CollectedProblems final : public ImportProblemSink {
 public:
  void ReportImportProblem(ImportProblem what, std::int64_t line, int column) override {
    problems.push_back({what, line, column});
  }
  std::vector<Problem> problems;
};

// The 1-based column of the '@' a command line begins with, after blanks
// and tabs, as a layout's reader expands the tabs.
int AtColumn(std::string_view line) {
  int column = 0;
  for (const char c : line) {
    if (c == '@') break;
    column = c == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
  }
  return column + 1;
}

bool Ends(std::string_view text, char c) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return !text.empty() && text.back() == c;
}

// The code as commands: an '@' line that ends in ';' continues on the
// next, so its physical lines make one command.
std::vector<CodeCommand> ReadCommands(const ImportInput& input) {
  std::vector<CodeCommand> commands;
  const std::vector<std::string>& lines = input.Lines;
  std::size_t i = !lines.empty() && IsHeaderLine(lines.front()) ? 1 : 0;
  while (i < lines.size()) {
    CodeCommand command;
    command.Line = static_cast<std::int64_t>(i) + 1;
    command.Physical.push_back(lines[i]);
    ++i;
    const std::string& first = command.Physical.front();
    if (BeginsWithAt(first)) {
      command.Column = AtColumn(first);
      std::string logical = first;
      while (Ends(logical, ';') && i < lines.size()) {
        logical.erase(logical.rfind(';'));
        logical += ' ';
        logical += lines[i];
        command.Physical.push_back(lines[i]);
        ++i;
      }
      command.Command = ReadScreenCommand(logical, input.Columns);
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

// A line that is blank or only a comment.
bool IsBlankOrComment(const CodeCommand& command) {
  if (command.Command.IsScreenCommand) return false;
  std::string_view text = command.Physical.front();
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text.empty() || text.front() == '*' || text.substr(0, 2) == "//" ||
         text.substr(0, 2) == "&&";
}

// Whether the statement from commands[at] on, blank and comment lines
// skipped, may use the cursor: any but READ or CLEAR alone (in any case,
// CLEAR also as CLEA), and none at the end of the code.
bool CursorUsedFrom(const std::vector<CodeCommand>& commands, std::size_t at) {
  while (at < commands.size() && IsBlankOrComment(commands[at])) ++at;
  if (at == commands.size()) return false;
  if (commands[at].Command.IsScreenCommand) return true;
  std::string_view text = commands[at].Physical.front();
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string word(text);
  for (char& c : word) c = UpCase(c);
  return word != "READ" && word != "CLEAR" && word != "CLEA";
}

// The words of text in upper case, split at what is no letter, digit or '_'.
std::string UpperWords(std::string_view text) {
  std::string words;
  for (const char c : text) words += IsIdentifierChar(c) ? UpCase(c) : ' ';
  return " " + words + " ";
}

// What a line kept as it is does to the screen's blank cells: whether it
// changes colours or draws other than by SAY and GET, and whether it
// clears the screen.
void NoteTheLook(PlacerState& state, const CodeCommand& command) {
  const ScreenCommand& screen = command.Command;
  std::string text;
  for (const std::string& line : command.Physical) text += line + " ";
  const std::string words = UpperWords(text);
  const bool colours = words.find(" SET COLOR ") != std::string::npos ||
                       words.find(" SET COLOUR ") != std::string::npos ||
                       words.find(" SETCOLOR ") != std::string::npos;
  if (screen.IsScreenCommand) {
    // Any @ line that is no plain SAY or GET, or that has a COLOR clause.
    const bool plain = screen.Problem != ImportProblem::kNotSayOrGet &&
                       screen.Problem != ImportProblem::kRowOrColumnNotANumber &&
                       words.find(" COLOR ") == std::string::npos;
    if (!plain) state.BlanksShow = true;
    // It drew somewhere in its row.
    if (screen.Problem != ImportProblem::kRowOrColumnNotANumber) state.DrawnRows.insert(screen.Row);
  } else if (colours) {
    state.BlanksShow = true;
  }
  // " CLEAR ", " CLS ", ...: the statement alone, in words.
  const std::string statement = UpperWords(command.Physical.front());
  std::string alone;
  for (const char c : statement) {
    if (c != ' ' || (!alone.empty() && alone.back() != ' ')) alone += c;
  }
  if (alone == "CLEAR " || alone == "CLEA " || alone == "CLS " || alone == "CLEAR SCREEN ") {
    state.DrawnRows.clear();
  }
}

void Place(PlacerState& state, const std::vector<CodeCommand>& commands) {
  std::vector<CodeCommand> run;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const CodeCommand& command = commands[i];
    const ScreenCommand& screen = command.Command;
    if (screen.IsScreenCommand && screen.Problem == ImportProblem::kNone) {
      run.push_back(command);
      continue;
    }
    PlaceCommands(state, run, CursorUsedFrom(commands, i));
    run.clear();
    NoteTheLook(state, command);
    if (screen.IsScreenCommand) {
      // Drawn other than the layout can: its line as it is.
      PlaceCommands(state, {command});
    } else {
      AddCopiedLine(state, command);
    }
  }
  PlaceCommands(state, run);
  CloseRows(state);
}

}  // namespace

bool IsHeaderLine(std::string_view line) {
  if (line.substr(0, 2) != "* ") return false;
  const std::size_t open = line.find(kHeaderMark);
  if (open == std::string_view::npos || open <= 2) return false;
  const std::string_view stamp = line.substr(open + kHeaderMark.size());
  // yyyy-mm-dd hh:mm], the year with all its digits.
  const std::size_t dash = stamp.find('-');
  if (dash == std::string_view::npos || dash == 0 || stamp.size() != dash + 13) return false;
  const std::string_view form = "-dd-dd dd:dd]";
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    const char c = stamp[i];
    const char want = i < dash ? 'd' : form[i - dash];
    if (want == 'd' ? !(c >= '0' && c <= '9') : c != want) return false;
  }
  return true;
}

void ImportScreenCode(const ImportInput& input, TextSink& out, ImportProblemSink& problems) {
  const std::vector<CodeCommand> commands = ReadCommands(input);
  // A command character that no free punctuation can take makes the
  // commands that need it fall back, which can change what is free: rounds
  // until nothing changes. The characters that cannot change only grow,
  // so that comes after 256 rounds at most.
  std::array<bool, 256> unchangeable{};
  PlacerState state;
  CollectedProblems collected;
  CommandCharChoice choice;
  for (;;) {
    state = PlacerState();
    state.Columns = input.Columns;
    state.Unchangeable = unchangeable;
    collected.problems.clear();
    state.Problems = &collected;
    Place(state, commands);
    choice = ChooseCommandChars(state);
    bool more = false;
    for (std::size_t c = 0; c < unchangeable.size(); ++c) {
      if (choice.Stuck[c] && !unchangeable[c]) {
        unchangeable[c] = true;
        more = true;
      }
    }
    if (!more) break;
  }
  if (choice.Stuck[static_cast<unsigned char>(kDefaultCommandChars[EmbedCloseChar])]) {
    for (const LayoutLine& line : state.Body) {
      if (line.LineKind == LayoutLine::Kind::kEmbedded &&
          line.Text.find(kDefaultCommandChars[EmbedCloseChar]) != std::string::npos) {
        collected.ReportImportProblem(ImportProblem::kEmbeddedCloseChar, line.CodeLine, 1);
      }
    }
  }
  if (input.CtrlZLine > 0) {
    collected.ReportImportProblem(ImportProblem::kCtrlZBeforeEnd, input.CtrlZLine, 1);
  }
  WriteLayout(state, choice, out, input.LineEnd);
  std::stable_sort(collected.problems.begin(), collected.problems.end(),
                   [](const Problem& a, const Problem& b) {
                     return std::tie(a.Line, a.Column) < std::tie(b.Line, b.Column);
                   });
  for (const Problem& problem : collected.problems) {
    problems.ReportImportProblem(problem.What, problem.Line, problem.Column);
  }
}

}  // namespace kaplor
