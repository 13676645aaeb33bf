#include "screen_model.h"

#include <algorithm>

#include "import/code_statement.h"
#include "import/line_split.h"
#include "import/screen_command.h"
#include "run/line_reader.h"
#include "translate/layout_language.h"

namespace kaplor::fuzz {
namespace {

// Runs of blanks and tabs as one blank: the layout's reader expands a
// kept line's tabs, at other columns than the code had them, and a split
// and a join change the blanks.
std::string OneBlank(std::string_view text) {
  std::string normal;
  for (char c : text) {
    if (c == '\t') c = ' ';
    if (c != ' ' || normal.empty() || normal.back() != ' ') normal += c;
  }
  return normal;
}

// A line with its tabs expanded as a layout's reader expands those of a
// line the import keeps: after the '[' of an embedded command, or from the
// start of a comment line. The import keeps lines "unchanged but for
// tabs"; a line it places holds none inside its texts and names.
std::string AsKept(std::string_view line, ColumnRule rule) {
  std::int64_t column = !line.empty() && line.front() == '*' ? 0 : 1;
  std::string expanded;
  CharacterCounter characters;
  for (const char c : line) {
    if (c == '\t') {
      if (rule == ColumnRule::kCharacters) column += characters.Finish();
      const std::int64_t blanks = kTabWidth - column % kTabWidth;
      expanded.append(static_cast<std::size_t>(blanks), ' ');
      column += blanks;
      continue;
    }
    expanded += c;
    column += rule == ColumnRule::kBytes ? 1 : characters.Add(c);
  }
  return expanded;
}

bool EndsInSemicolon(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t");
  return last != std::string_view::npos && line[last] == ';';
}

}  // namespace

ScreenModel DrawCode(std::string_view code, ColumnRule rule) {
  ScreenModel screen;
  MemoryInput input(code);
  std::string line;
  std::string logical;
  std::string last_marker;
  while (input.ReadWholeLine(line) == ReadResult::kLine) {
    line = AsKept(line, rule);
    // A line of code continues on the next after a ';', as a kept line
    // split by the import does; a comment line does not.
    const bool comment = !CommentMarker(line).empty();
    if (EndsInSemicolon(line) && (!logical.empty() || !comment)) {
      // The split put " ;" where a blank stood: the blanks before the ';'
      // and the line's end read as that one blank.
      const std::size_t semicolon = line.find_last_of(';');
      const std::size_t kept =
          semicolon == 0 ? std::string::npos : line.find_last_not_of(" \t", semicolon - 1);
      logical += line.substr(0, kept == std::string::npos ? 0 : kept + 1);
      logical += ' ';
      continue;
    }
    logical += line;
    const ScreenCommand command = ReadScreenCommand(logical, rule);
    if (!command.IsScreenCommand || command.Problem != ImportProblem::kNone) {
      const std::string blanks_normal = OneBlank(logical);
      if (ClearsTheScreen(logical)) {
        screen.Cells.assign(screen.Cells.size(), std::string(80, ' '));
      }
      // Comment lines of one kind in a row read as one: the import splits
      // a long one so.
      const std::string_view marker = CommentMarker(blanks_normal);
      if (!marker.empty() && !screen.Kept.empty() && last_marker == marker) {
        const std::string_view line_view = blanks_normal;
        std::string_view rest = line_view.substr(
            static_cast<std::size_t>(marker.data() - line_view.data()) + marker.size());
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        screen.Kept.back() = OneBlank(screen.Kept.back() + " " + std::string(rest));
      } else {
        screen.Kept.push_back(blanks_normal);
      }
      last_marker = std::string(marker);
    } else {
      last_marker.clear();
    }
    if (command.Problem == ImportProblem::kNone) {
      for (const ScreenItem& item : command.Items) {
        if (item.ItemKind == ScreenItem::Kind::kText) {
          std::int64_t col = item.Col;
          std::string_view text = item.Text;
          while (!text.empty()) {
            const std::size_t length = BytesOfColumns(text, 1, rule);
            if (command.Row < 25 && col >= 0 && col < 80) {
              screen.Cells[command.Row][static_cast<std::size_t>(col)] =
                  length == 1 ? text.front() : '?';
            }
            text.remove_prefix(std::max<std::size_t>(length, 1));
            ++col;
          }
          continue;
        }
        const std::string field = std::to_string(command.Row) + "," + std::to_string(item.Col) +
                                  " " + OneBlank(item.Text) +
                                  (item.HasPicture ? " PICTURE " + OneBlank(item.Picture) : "");
        (item.ItemKind == ScreenItem::Kind::kGetField ? screen.Gets : screen.Says).push_back(field);
      }
    }
    logical.clear();
  }
  std::sort(screen.Says.begin(), screen.Says.end());
  return screen;
}

}  // namespace kaplor::fuzz
