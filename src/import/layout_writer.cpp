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

// What each role's default character would be taken for.
struct Needs {
  std::array<bool, kCommandRoles> Role{};
  std::array<bool, 256> Used{};
};

Needs FindNeeds(const PlacerState& state) {
  Needs needs;
  for (const std::string& picture : state.Letters) Mark(needs.Used, picture);
  if (state.BlankSymbol) Mark(needs.Used, *state.BlankSymbol);
  for (const LayoutLine& line : state.Body) {
    if (line.LineKind != LayoutLine::Kind::kRow) {
      Mark(needs.Used, line.Text);
      if (line.LineKind == LayoutLine::Kind::kEmbedded &&
          line.Text.find(kDefaultCommandChars[EmbedCloseChar]) != std::string::npos) {
        needs.Role[EmbedCloseChar] = true;
      }
      continue;
    }
    for (const PlacedItem& placed : line.Items) {
      const ScreenItem& item = placed.Item;
      Mark(needs.Used, item.Text);
      Mark(needs.Used, item.Picture);
      if (item.ItemKind == ScreenItem::Kind::kText) {
        if (item.Text.find('<') != std::string::npos) needs.Role[GetChar] = true;
        if (item.Text.find('>') != std::string::npos) needs.Role[SayChar] = true;
        if (placed.Start == 0) {
          const char first = item.Text.front();
          if (first == '[') needs.Role[EmbedOpenChar] = true;
          if (first == '!') needs.Role[PictureChar] = true;
          if (first == '/') needs.Role[ChangeChar] = true;
        }
      } else if (item.Text.find('!') != std::string::npos) {
        needs.Role[PictureChar] = true;
      }
    }
  }
  return needs;
}

void WriteRow(const LayoutLine& line, const CommandCharChoice& choice, TextSink& out,
              ColumnRule rule, std::string_view line_end) {
  std::int64_t column = 0;
  for (const PlacedItem& placed : line.Items) {
    for (; column < placed.Start; ++column) out.Write(' ');
    const ScreenItem& item = placed.Item;
    std::string cells;
    if (item.ItemKind == ScreenItem::Kind::kText) {
      cells = item.Text;
    } else {
      cells += choice.Chars[item.ItemKind == ScreenItem::Kind::kGetField ? GetChar : SayChar];
      cells += item.Text;
      const char picture = choice.Chars[PictureChar];
      switch (placed.Clause) {
        case ClauseForm::kNone:
          break;
        case ClauseForm::kInline:
          cells += picture;
          cells += '"';
          cells += item.Picture;
          cells += '"';
          break;
        case ClauseForm::kLetter:
          cells += picture;
          cells += placed.Letter;
          break;
        case ClauseForm::kBlankSymbol:
          // The blank names the symbol, even at the end of the line.
          cells += picture;
          cells += ' ';
          break;
      }
    }
    out.Write(cells);
    column = placed.Start + ColumnsOf(cells, rule);
  }
  out.Write(line_end);
}

}  // namespace

CommandCharChoice ChooseCommandChars(const PlacerState& state) {
  const Needs needs = FindNeeds(state);
  CommandCharChoice choice;
  std::array<bool, 256> taken = needs.Used;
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
      choice.AnyStuck = true;
      continue;
    }
    taken[static_cast<unsigned char>(replacement)] = true;
    choice.Chars[role] = replacement;
  }
  return choice;
}

void WriteLayout(const PlacerState& state, const CommandCharChoice& choice, TextSink& out,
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
  for (const LayoutLine& line : state.Body) {
    switch (line.LineKind) {
      case LayoutLine::Kind::kRow:
        WriteRow(line, choice, out, state.Columns, line_end);
        break;
      case LayoutLine::Kind::kComment:
        out.Write(line.Text);
        out.Write(line_end);
        break;
      case LayoutLine::Kind::kEmbedded:
        out.Write(choice.Chars[EmbedOpenChar]);
        out.Write(line.Text);
        out.Write(line_end);
        break;
    }
  }
}

}  // namespace kaplor
