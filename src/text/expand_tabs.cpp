#include "text/expand_tabs.h"

#include <algorithm>
#include <cstring>

#include "text/char_class.h"
#include "text/find_bytes.h"

namespace kaplor {

void ExpandTabsInPlace(ShortString& s, int width) {
  if (width > 0 && s.View().find('\t') != std::string_view::npos) s = ExpandTabs(s, width);
}

ShortString ExpandTabs(const ShortString& s, int width) {
  if (width <= 0) return s;
  std::string_view text = s.View();
  // Without a tab the column bookkeeping cannot change the line.
  if (text.find('\t') == std::string_view::npos) return ShortString(text);

  char result[ShortString::kMaxLength];
  std::size_t length = 0;
  // What would pass 255 characters is dropped; the column keeps counting.
  const auto room = [&](std::size_t count) { return std::min(count, sizeof result - length); };
  long column = 0;
  while (!text.empty()) {
    // Between tabs, CRs and BSs, every character but a control character
    // takes one column.
    const std::size_t special = FindAnyOf(text, '\t', '\r', '\b');
    const std::string_view run = text.substr(0, special);
    const std::size_t kept = room(run.size());
    std::memcpy(result + length, run.data(), kept);
    length += kept;
    for (char c : run) column += IsControl(c) ? 0 : 1;
    if (special == text.size()) break;
    const char c = text[special];
    if (c == '\t') {
      // At least one blank, up to the next tab stop.
      const long blanks = width - column % width;
      const std::size_t kept_blanks = room(static_cast<std::size_t>(blanks));
      std::memset(result + length, ' ', kept_blanks);
      length += kept_blanks;
      column += blanks;
    } else {
      if (room(1) == 1) result[length++] = c;
      column = c == '\r' ? 0 : std::max(column - 1, 0L);
    }
    text.remove_prefix(special + 1);
  }
  return ShortString(std::string_view(result, length));
}

}  // namespace kaplor
