#include "import/layout_writer.h"

#include <string>
#include <string_view>
#include <vector>

#include "text/char_class.h"

namespace kaplor {
namespace {

// The replacements, in the order they are tried: every punctuation
// character but the defaults and '*', which begins a comment line.
constexpr std::string_view kCandidates = "{}|~^#$%&=?;:@`\\+-,.()'_\"";

// Whether a role can take c. A double quote only where no picture's
// quotes stand beside it: not the PictureChar, and not the markers a
// picture clause follows.
bool Takes(int role, char c) {
  return c != '"' || (role != PictureChar && role != GetChar && role != SayChar);
}

// A character for each role in roles[at..], none taken: the first choice
// in candidate order that leaves one for every role after it.
bool Assign(const std::vector<int>& roles, std::size_t at, std::array<bool, 256>& taken,
            std::array<char, kCommandRoles>& chars) {
  if (at == roles.size()) return true;
  for (const char c : kCandidates) {
    const auto byte = static_cast<unsigned char>(c);
    if (taken[byte] || !Takes(roles[at], c)) continue;
    taken[byte] = true;
    chars[roles[at]] = c;
    if (Assign(roles, at + 1, taken, chars)) return true;
    taken[byte] = false;
  }
  return false;
}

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
      if (FirstCloseCharLine == 0) FirstCloseCharLine = line.CodeLine;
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
  std::vector<int> roles;
  for (int role = 0; role < kCommandRoles; ++role) {
    if (needs.Role[role]) roles.push_back(role);
  }
  // Every role changed when any choice allows it; else as many as can be,
  // in role order, and the others' commands fall back.
  std::array<char, kCommandRoles> chars = choice.Chars;
  std::array<bool, 256> trial = taken;
  if (Assign(roles, 0, trial, chars)) {
    choice.Chars = chars;
    return choice;
  }
  for (const int role : roles) {
    std::array<char, kCommandRoles> one = choice.Chars;
    if (Assign({role}, 0, taken, one)) {
      choice.Chars[role] = one[role];
    } else {
      choice.Stuck[static_cast<unsigned char>(kDefaultCommandChars[role])] = true;
    }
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
      // A ']' that no character could replace ended the import before.
      out_.Write(choice_.Chars[EmbedOpenChar]);
      out_.Write(line.Text);
      out_.Write(line_end_);
      break;
  }
}

}  // namespace kaplor
