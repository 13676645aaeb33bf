#include "tables/starter_layout.h"

#include <algorithm>
#include <string>

#include "text/char_class.h"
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

std::string Label(std::string_view name) {
  std::string label;
  for (const char c : name) label += label.empty() ? UpCase(c) : LowCase(c);
  return label + ':';
}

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
  out.Write(Command(CommentChar));
  out.Write(" Table ");
  out.WriteLine(table_name);
  for (std::size_t i = 0; i < table.Fields.size(); ++i) {
    const TableField& field = table.Fields[i];
    if (i > 0 && i % kFieldsPerPage == 0) {
      out.WriteLine(Embedded("READ"));
      out.WriteLine(std::string(1, kFormFeed));
      out.WriteLine(Embedded("CLEAR"));
    }
    if (field.Type == 'M') {
      out.Write(Command(CommentChar));
      out.Write(' ');
      out.Write(field.Name);
      out.WriteLine(": a memo field, no GET edits it");
      problems.ReportMemoField(i, field.Name);
      continue;
    }
    std::string line(kLabelColumn, ' ');
    line += Label(field.Name);
    line.resize(marker, ' ');
    line += Command(GetChar);
    line += field.Name;
    line += PictureFor(field, static_cast<std::int64_t>(marker) + 1);
    out.WriteLine(line);
  }
}

}  // namespace kaplor
