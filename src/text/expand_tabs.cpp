#include "text/expand_tabs.h"

#include "text/char_class.h"

namespace kaplor {

ShortString ExpandTabs(const ShortString& s, int width) {
  if (width <= 0) return s;
  // Most lines hold no tab: the column bookkeeping cannot change them.
  if (s.View().find('\t') == std::string_view::npos) return ShortString(s.View());
  char result[ShortString::kMaxLength];
  int length = 0;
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
