#include "tables/starter_layout.h"

#include <algorithm>
#include <string>

#include "text/char_class.h"
#include "text/short_string.h"
#include "translate/layout_language.h"

namespace kaplor {
namespace {

constexpr std::size_t kLabelColumn = 2;

// The layout language's own characters: a starter layout changes none.
constexpr char Command(CommandRole role) { return kDefaultCommandChars[role]; }

// An embedded command, as its own line.
std::string Embedded(std::string_view command) {
  return Command(EmbedOpenChar) + std::string(command) + Command(EmbedCloseChar);
}
constexpr std::int64_t kLastColumn = kScreenColumns - 1;
// The longest line a layout's reader takes whole.
constexpr std::size_t kLineLimit = ShortString::kMaxLength;

std::string Label(std::string_view name) {
  std::string label;
  for (const char c : name) label += label.empty() ? UpCase(c) : LowCase(c);
  return label + ':';
}

// The lines of a starter layout end in LF.
void WriteLfLine(TextSink& out, std::string_view text) {
  out.Write(text);
  out.Write('\n');
}

// Whether a GET can take the field's name: NIL is no variable, and
// FIELD->NIL does not compile either.
bool GetTakes(std::string_view name) { return !SameIgnoringCase(name, "NIL"); }

// The picture a GET of field needs, with its marker; empty for none.
// column: where the field's name, and so its value, begins.
std::string PictureFor(const TableField& field, std::int64_t column) {
  switch (field.Type) {
    case 'C': {
      // A value that would pass the screen's edge scrolls in what is free.
      if (column + field.Length - 1 <= kLastColumn) return {};
      return Command(PictureChar) + ("\"@S" + std::to_string(kLastColumn + 1 - column) + "\"");
    }
    case 'N':
    case 'F': {
      const std::int64_t whole = field.Length - field.Decimals - (field.Decimals > 0 ? 1 : 0);
      std::string pattern(static_cast<std::size_t>(std::max<std::int64_t>(whole, 0)), '9');
      if (field.Decimals > 0) pattern += '.' + std::string(field.Decimals, '9');
      return Command(PictureChar) + ("\"" + pattern + "\"");
    }
    case 'L':
      return Command(PictureChar) + std::string("\"Y\"");
    default:
      return {};
  }
}

}  // namespace

void WriteStarterLayout(const TableHeader& table, std::string_view table_name, TextSink& out,
                        StarterLayoutProblems& problems) {
  std::size_t longest = 0;
  for (const TableField& field : table.Fields) {
    longest = std::max(longest, Label(field.Name).size());
  }
  const std::size_t marker = kLabelColumn + longest + 1;
  WriteLfLine(out, std::string(1, Command(CommentChar)) + " Table " + std::string(table_name));
  for (std::size_t i = 0; i < table.Fields.size(); ++i) {
    const TableField& field = table.Fields[i];
    if (i > 0 && i % kFieldsPerPage == 0) {
      WriteLfLine(out, Embedded("READ"));
      WriteLfLine(out, std::string(1, kFormFeed));
      WriteLfLine(out, Embedded("CLEAR"));
    }
    const bool memo = field.Type == 'M';
    if (memo || !GetTakes(field.Name)) {
      WriteLfLine(out,
                  std::string(1, Command(CommentChar)) + " " + field.Name +
                      (memo ? ": a memo field, no GET edits it" : ": a GET cannot take this name"));
      problems.ReportField(memo ? StarterProblem::kMemoField : StarterProblem::kNameNoGetTakes, i,
                           field.Name);
      continue;
    }
    std::string line(kLabelColumn, ' ');
    line += Label(field.Name);
    line.resize(marker, ' ');
    line += Command(GetChar);
    line += field.Name;
    const std::int64_t column = static_cast<std::int64_t>(marker) + 1;
    const std::string picture = PictureFor(field, column);
    // A number takes no @S: a picture that would pass the screen's edge,
    // or the line's limit, is left out.
    const bool numeric = field.Type == 'N' || field.Type == 'F';
    // Its template takes the field's length in cells.
    const std::int64_t last = column + field.Length - 1;
    if (numeric && (last > kLastColumn || line.size() + picture.size() > kLineLimit)) {
      problems.ReportField(StarterProblem::kPictureTooWide, i, field.Name);
    } else {
      line += picture;
    }
    WriteLfLine(out, line);
  }
  // Every page waits for its input, the last too.
  if (!table.Fields.empty()) WriteLfLine(out, Embedded("READ"));
}

}  // namespace kaplor
