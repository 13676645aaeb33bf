#include "text/expand_tabs.h"

#include "text/char_class.h"

namespace kaplor {

ShortString ExpandTabs(const ShortString& s, int width) {
  if (width <= 0) return s;
  ShortString result;
  // The column keeps counting past 255, so it needs more than a byte.
  long column = 0;
  for (char c : s.View()) {
    switch (c) {
      case '\t':
        do {
          result.Append(' ');
          ++column;
        } while (column % width != 0);
        break;
      case '\r':
        result.Append(c);
        column = 0;
        break;
      case '\b':
        result.Append(c);
        if (column > 0) --column;
        break;
      default:
        result.Append(c);
        if (!IsControl(c)) ++column;
        break;
    }
  }
  return result;
}

}  // namespace kaplor
