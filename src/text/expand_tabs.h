#ifndef KAPLOR_TEXT_EXPAND_TABS_H
#define KAPLOR_TEXT_EXPAND_TABS_H

#include "text/columns.h"
#include "text/short_string.h"

namespace kaplor {

// Tabs to blanks up to the next multiple of width. A CR resets the column,
// a BS moves it back, other control characters take no column. What would
// pass 255 characters is dropped.
ShortString ExpandTabs(const ShortString& s, int width);
// s := ExpandTabs(s, width), without copying a line that holds no tab.
// True when text, more than blanks, was dropped at the limit. Counting
// characters, the columns are characters and a character that the limit
// would cut is dropped whole, with nothing after it kept.
bool ExpandTabsInPlace(ShortString& s, int width, ColumnRule rule = ColumnRule::kBytes);

}  // namespace kaplor

#endif
