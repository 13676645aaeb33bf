#include "import/layout_writer.h"

#include <string>
#include <string_view>

#include "text/char_class.h"

namespace kaplor {
namespace {

// The replacements, in the order they are tried. Quotes never: a picture
// is read between double quotes.
constexpr std::string_view kCandidates = "{}|~^#$%&=?;:@`\\+-,.()";

void Mark(std::array<bool, 256>& used, std::string_view text) {
  for (char c : text) used[static_cast<unsigned char>(c)] = true;
}

}  // namespace

void LayoutNeeds::AddLayoutLine(LayoutLine&& line) {
  if (line.LineKind != LayoutLine::Kind::kRow) {
    Mark(Used, line.Text);
    if (line.LineKind == LayoutLine::Kind::kEmbedded &&
        line.Text.find(kDefaultCommandChars[EmbedCloseChar]) != std::string::npos) {
      Role[EmbedCloseChar] = true;
    }
    return;
  }
  for (const PlacedItem& placed : line.Items) {
    const ScreenItem& item = placed.Item;
    Mark(Used, item.Text);
    Mark(Used, item.Picture);
    if (item.ItemKind == ScreenItem::Kind::kText) {
      if (item.Text.find('<') != std::string::npos) Role[GetChar] = true;
      if (item.Text.find('>') != std::string::npos) Role[SayChar] = true;
      if (placed.Start == 0) {
        const char first = item.Text.front();
        if (first == '[') Role[EmbedOpenChar] = true;
        if (first == '!') Role[PictureChar] = true;
        if (first == '/') Role[ChangeChar] = true;
      }
    } else if (item.Text.find('!') != std::string::npos) {
      Role[PictureChar] = true;
    }
  }
}

namespace {

void WriteRow(const LayoutLine& line, const CommandCharChoice& choice, TextSink& out,
              ColumnRule rule, std::string_view line_end) {
  std::int64_t column = 0;
  for (const PlacedItem& placed : line.Items) {
    for (; column < placed.Start; ++column) out.Write(' ');
    const std::string cells = ItemCells(placed, choice.Chars);
    out.Write(cells);
    column = placed.Start + ColumnsOf(cells, rule);
  }
  out.Write(line_end);
}

}  // namespace

CommandCharChoice ChooseCommandChars(const PlacerState& state, const LayoutNeeds& needs) {
  std::array<bool, 256> used = needs.Used;
  for (const std::string& picture : state.Letters) Mark(used, picture);
  if (state.BlankSymbol) Mark(used, *state.BlankSymbol);
  CommandCharChoice choice;
  std::array<bool, 256> taken = used;
  for (char c : kDefaultCommandChars) taken[static_cast<unsigned char>(c)] = true;
  for (int role = 0; role < kCommandRoles; ++role) {
    if (!needs.Role[role]) continue;
    char replacement = 0;
    for (char c : kCandidates) {
      if (IsPunct(c) && !taken[static_cast<unsigned char>(c)]) {
        replacement = c;
        break;
      }
    }
    if (replacement == 0) {
      choice.Stuck[static_cast<unsigned char>(kDefaultCommandChars[role])] = true;
      continue;
    }
    taken[static_cast<unsigned char>(replacement)] = true;
    choice.Chars[role] = replacement;
  }
  return choice;
}

void WriteLayoutHead(const PlacerState& state, const CommandCharChoice& choice, TextSink& out,
                     std::string_view line_end) {
  const char change = kDefaultCommandChars[ChangeChar];
  // The ChangeChar last, so that every change line begins with '/'; the
  // PictureChar before the symbols are defined with it.
  for (int role : {EmbedOpenChar, EmbedCloseChar, PictureChar, GetChar, SayChar, ChangeChar}) {
    if (choice.Chars[role] == kDefaultCommandChars[role]) continue;
    out.Write(change);
    out.Write(kDefaultCommandChars[role]);
    out.Write(choice.Chars[role]);
    out.Write(line_end);
  }
  const char picture = choice.Chars[PictureChar];
  for (std::size_t i = 0; i < state.Letters.size(); ++i) {
    out.Write(picture);
    out.Write(static_cast<char>('a' + i));
    out.Write(" \"");
    out.Write(state.Letters[i]);
    out.Write('"');
    out.Write(line_end);
  }
  if (state.BlankSymbol) {
    out.Write(picture);
    out.Write(" \"");
    out.Write(*state.BlankSymbol);
    out.Write('"');
    out.Write(line_end);
  }
}

void LayoutWriter::AddLayoutLine(LayoutLine&& line) {
  switch (line.LineKind) {
    case LayoutLine::Kind::kRow:
      WriteRow(line, choice_, out_, rule_, line_end_);
      break;
    case LayoutLine::Kind::kComment:
      out_.Write(line.Text);
      out_.Write(line_end_);
      break;
    case LayoutLine::Kind::kPageBreak:
      out_.Write(kFormFeed);
      out_.Write(line_end_);
      break;
    case LayoutLine::Kind::kEmbedded:
      // A ']' no character could replace cuts the command short.
      if (choice_.Stuck[static_cast<unsigned char>(kDefaultCommandChars[EmbedCloseChar])] &&
          line.Text.find(kDefaultCommandChars[EmbedCloseChar]) != std::string::npos) {
        problems_.ReportImportProblem(ImportProblem::kEmbeddedCloseChar, line.CodeLine, 1);
      }
      out_.Write(choice_.Chars[EmbedOpenChar]);
      out_.Write(line.Text);
      out_.Write(line_end_);
      break;
  }
}

}  // namespace kaplor
