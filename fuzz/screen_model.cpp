#include "screen_model.h"

#include <algorithm>

#include "import/line_split.h"
#include "import/screen_command.h"
#include "run/line_reader.h"
#include "translate/layout_language.h"

namespace kaplor::fuzz {
namespace {

std::string ExpandTabsOf(std::string_view line, ColumnRule rule) {
  std::string expanded;
  std::int64_t column = 0;
  for (const char c : line) {
    if (c == '\t') {
      const std::int64_t blanks = kTabWidth - column % kTabWidth;
      expanded.append(static_cast<std::size_t>(blanks), ' ');
      column += blanks;
      continue;
    }
    expanded += c;
    if (rule == ColumnRule::kBytes || !IsContinuationByte(c)) ++column;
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
    // A screen command continues on the next line after a ';', as a
    // kept line split by the import does.
    if (EndsInSemicolon(line)) {
      const std::size_t semicolon = line.find_last_of(';');
      logical += line.substr(0, semicolon);
      logical += ' ';
      continue;
    }
    logical += line;
    const ScreenCommand command = ReadScreenCommand(logical, rule);
    if (!command.IsScreenCommand || command.Problem != ImportProblem::kNone) {
      std::string blanks_normal;
      // Runs of blanks count as one: a split and a join change them.
      for (const char c : ExpandTabsOf(logical, rule)) {
        if (c != ' ' || blanks_normal.empty() || blanks_normal.back() != ' ') blanks_normal += c;
      }
      // Comment lines of one kind in a row read as one: the import splits
      // a long one so.
      const std::string_view marker = CommentMarker(blanks_normal);
      if (!marker.empty() && !screen.Kept.empty() && last_marker == marker) {
        std::string_view rest = std::string_view(blanks_normal).substr(marker.size());
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        screen.Kept.back() += ' ';
        screen.Kept.back() += rest;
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
                                  " " + item.Text +
                                  (item.HasPicture ? " PICTURE " + item.Picture : "");
        (item.ItemKind == ScreenItem::Kind::kGetField ? screen.Gets : screen.Says).push_back(field);
      }
    }
    logical.clear();
  }
  std::sort(screen.Says.begin(), screen.Says.end());
  return screen;
}

}  // namespace kaplor::fuzz
