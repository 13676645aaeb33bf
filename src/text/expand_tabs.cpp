#include "text/expand_tabs.h"

#include <algorithm>
#include <cstring>

#include "text/char_class.h"
#include "text/find_bytes.h"

namespace kaplor {
namespace {

// Lines whose only special character is the tab. Returns false, having
// done nothing useful, when the line holds a CR or BS after all.
bool ExpandSimple(std::string_view text, int width, char (&result)[ShortString::kMaxLength],
                  int& length) {
  long column = 0;
  while (!text.empty()) {
    const std::size_t tab = FindAnyOf(text, '\t', '\r', '\b');
    if (tab < text.size() && text[tab] != '\t') return false;
    const std::string_view run = text.substr(0, tab);
    const int kept =
        static_cast<int>(std::min<std::size_t>(run.size(), ShortString::kMaxLength - length));
    std::memcpy(result + length, run.data(), static_cast<std::size_t>(kept));
    length += kept;
    // Other control characters take no column.
    for (char c : run) column += IsControl(c) ? 0 : 1;
    if (tab == text.size()) break;
    const long spaces = width - column % width;
    const int room = static_cast<int>(std::min<long>(spaces, ShortString::kMaxLength - length));
    std::memset(result + length, ' ', static_cast<std::size_t>(room));
    length += room;
    column += spaces;
    text.remove_prefix(tab + 1);
  }
  return true;
}

}  // namespace

void ExpandTabsInPlace(ShortString& s, int width) {
  if (width > 0 && s.View().find('\t') != std::string_view::npos) s = ExpandTabs(s, width);
}

ShortString ExpandTabs(const ShortString& s, int width) {
  if (width <= 0) return s;
  // Most lines hold no tab: the column bookkeeping cannot change them.
  if (s.View().find('\t') == std::string_view::npos) return ShortString(s.View());
  char result[ShortString::kMaxLength];
  int length = 0;
  // Without CR or BS, the common case, the text between tabs is copied in
  // one piece.
  if (ExpandSimple(s.View(), width, result, length)) {
    return ShortString(std::string_view(result, static_cast<std::size_t>(length)));
  }
  length = 0;
  const auto append = [&](char c) {
    if (length < ShortString::kMaxLength) result[length++] = c;
  };
  // The column keeps counting past 255, so it needs more than a byte.
  long column = 0;
  for (char c : s.View()) {
    if (!IsControl(c)) {
      append(c);
      ++column;
      continue;
    }
    switch (c) {
      case '\t':
        do {
          append(' ');
          ++column;
        } while (column % width != 0);
        break;
      case '\r':
        append(c);
        column = 0;
        break;
      case '\b':
        append(c);
        if (column > 0) --column;
        break;
      default:
        append(c);
        break;
    }
  }
  return ShortString(std::string_view(result, static_cast<std::size_t>(length)));
}

}  // namespace kaplor
