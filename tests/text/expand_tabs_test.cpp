#include "text/expand_tabs.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

TEST(ExpandTabs, Width8) {
  struct Case {
    std::string input;
    std::string expected;
  } cases[] = {
      {"a\tb", "a       b"},
      {"\t", std::string(8, ' ')},
      {"abcdefgh\tx", "abcdefgh        x"},
      // ESC takes no column, so the TAB still fills 8.
      {"\x1b\t", "\x1b" + std::string(8, ' ')},
      // The BS counts the column back by one.
      {"abc\bd\te", "abc\bd     e"},
      {"ab\r\tc", "ab\r        c"},
      {"\b\tx", "\b        x"},
      {"\xe4\tx", "\xe4       x"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ExpandTabs(ShortString(c.input), 8).View(), c.expected);
  }
}

TEST(ExpandTabs, CutAt255) {
  EXPECT_EQ(ExpandTabs(ShortString(std::string(40, '\t')), 8).View(), std::string(255, ' '));
  // The column keeps counting past the cut.
  const std::string long_text = std::string(250, 'x') + "\tabc";
  EXPECT_EQ(ExpandTabs(ShortString(long_text), 8).View(), std::string(250, 'x') + "     ");
}

TEST(ExpandTabs, WidthZeroLeavesTheText) {
  EXPECT_EQ(ExpandTabs(ShortString("a\tb"), 0).View(), "a\tb");
  EXPECT_EQ(ExpandTabs(ShortString("a\tb"), 4).View(), "a   b");
}

}  // namespace
}  // namespace kaplor
