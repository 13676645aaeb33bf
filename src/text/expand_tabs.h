#ifndef KAPLOR_TEXT_EXPAND_TABS_H
#define KAPLOR_TEXT_EXPAND_TABS_H

#include <optional>
#include <string_view>

#include "text/columns.h"
#include "text/short_string.h"

namespace kaplor {

// The tab rule of a layout line, as a layout's reader applies it: a tab
// stands for at least one blank, up to the next multiple of width; a CR
// resets the column, a BS moves it back, other control characters take no
// column.
constexpr long BlanksOfTab(long column, int width) { return width - column % width; }
// The column after the CR or BS c.
constexpr long ColumnAfterControl(char c, long column) {
  return c == '\r' ? 0 : (column > 0 ? column - 1 : 0);
}

// The same rule a character at a time, for lines laid out elsewhere than
// in the reader (code the import keeps, a command's column): the column
// and the bytes a line takes once its tabs are blanks.
class TabExpansion {
 public:
  TabExpansion(std::size_t prefix, int width, ColumnRule rule)
      : bytes_(prefix), column_(static_cast<long>(prefix)), width_(width), rule_(rule) {}
  void Add(char c);
  std::size_t Bytes() const { return bytes_; }
  long Column() const { return column_; }

 private:
  std::size_t bytes_;
  long column_;
  int width_;
  ColumnRule rule_;
  CharacterCounter characters_;
};

// Tabs to blanks up to the next multiple of width. A CR resets the column,
// a BS moves it back, other control characters take no column. What would
// pass 255 characters is dropped.
ShortString ExpandTabs(const ShortString& s, int width);
// s := ExpandTabs(s, width), without copying a line that holds no tab.
// True when text, more than blanks, was dropped at the limit. Counting
// characters, the columns are characters and a character that the limit
// would cut is dropped whole, with nothing after it kept. known_tab: the
// caller knows of a tab in s (as the reader does), which is not looked
// for again; a line without one comes out as it was.
bool ExpandTabsInPlace(ShortString& s, int width, ColumnRule rule = ColumnRule::kBytes,
                       bool known_tab = false);
// s := text with its tabs expanded so, without the rule's bookkeeping, for
// a text whose only control characters are tabs, without bytes from 0x80
// up, that cannot pass 255 bytes expanded (its length and width - 1 a tab
// at most 255): a column is then a byte, and nothing is lost. For a plain
// line's few tabs (the realistic layout 19.4 to 18.9 instructions per
// byte, bench/compare.sh). width at most 16; text outside s, whose
// capacity is 255.
void ExpandPlainTabs(std::string_view text, int width, ShortString& s);
// The same for a text without bytes from 0x80 up that may pass 255 bytes
// expanded, as ExpandTabsInPlace takes it (what would pass them dropped;
// true when that was text), without its copy into s and its rule's
// bookkeeping; nothing where text holds a control character but a tab
// before the limit, s then holding what it may. For a line that loses
// text so, such as the long lines' layout's (bench/compare.sh).
std::optional<bool> ExpandPlainTabsAtLimit(std::string_view text, int width, ShortString& s);

}  // namespace kaplor

#endif
