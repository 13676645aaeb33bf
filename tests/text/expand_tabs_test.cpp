#include "text/expand_tabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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
      {"\x1b\t", std::string(1, '\x1b').append(8, ' ')},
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

TEST(ExpandTabsInPlace, TellsWhetherTextWasLost) {
  struct Case {
    std::string input;
    bool lost;
  } cases[] = {
      {std::string(255, 'x'), false},
      {std::string(247, 'x') + "\t", false},
      {std::string(240, 'x') + "\t1234567", false},
      // Blanks of a tab, or blanks drawn, are no text.
      {std::string(248, 'x') + "\t", false},
      {std::string(32, '\t'), false},
      {std::string(248, 'x') + "\t   ", false},
      {std::string(248, 'x') + "\tx", true},
      {std::string(31, '\t') + "12345678", true},
      {std::string(31, '\t') + "1234567\b", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.size());
    ShortString line(c.input);
    EXPECT_EQ(ExpandTabsInPlace(line, 8), c.lost);
    EXPECT_EQ(line.View(), ExpandTabs(ShortString(c.input), 8).View());
  }
}

TEST(ExpandTabsInPlace, CountingCharactersACutDropsOnlyAWellFormedCharacter) {
  // A character the limit would cut is dropped whole; a continuation byte
  // of none (after a control character, say) is a character of its own.
  // Counting bytes, the limit alone decides.
  struct Case {
    std::string input;
    ColumnRule rule;
    std::size_t kept;
  } cases[] = {
      {"\t" + std::string(246, 'a') + "\xc3\xa9" + "b", ColumnRule::kCharacters, 254},
      {"\t" + std::string(245, 'a') + "\xe2\x82\xac" + "b", ColumnRule::kCharacters, 253},
      {"\t" + std::string(246, 'a') + "\x01\x9e" + "b", ColumnRule::kCharacters, 255},
      {"\t" + std::string(245, 'a') + "\x01\x9e\x9e" + "b", ColumnRule::kCharacters, 255},
      {"\t" + std::string(246, 'a') + "\xe0\x80" + "b", ColumnRule::kCharacters, 255},
      {"\t" + std::string(246, 'a') + "\xc3\xa9" + "b", ColumnRule::kBytes, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    ShortString line(c.input);
    EXPECT_TRUE(ExpandTabsInPlace(line, 8, c.rule));
    EXPECT_EQ(line.View(), (std::string(8, ' ') + c.input.substr(1)).substr(0, c.kept));
  }
}

// The expansion rule character by character, as the model.
std::string ModelExpand(const std::string& text, int width) {
  std::string result;
  long column = 0;
  for (char c : text) {
    const auto append = [&](char out) {
      if (result.size() < 255) result += out;
    };
    if (c == '\t') {
      do {
        append(' ');
        ++column;
      } while (column % width != 0);
    } else if (c == '\r') {
      append(c);
      column = 0;
    } else if (c == '\b') {
      append(c);
      if (column > 0) --column;
    } else {
      append(c);
      if (!((c >= 0 && c < 32) || c == 127)) ++column;
    }
  }
  return result;
}

TEST(ExpandTabs, AgreesWithTheModelOnRandomLines) {
  const char alphabet[] = {'a', ' ', '\t', '\t', '\r', '\b', '\x1b', '\x7f', '\xe4', '<'};
  unsigned state = 12345;
  for (int round = 0; round < 5000; ++round) {
    std::string line;
    const int length = static_cast<int>((state >> 8) % 256);
    for (int i = 0; i < length; ++i) {
      state = state * 1103515245 + 12345;
      line += alphabet[(state >> 16) % sizeof alphabet];
    }
    state = state * 1103515245 + 12345;
    for (int width : {8, 3, 20}) {
      ASSERT_EQ(ExpandTabs(ShortString(line), width).View(),
                ModelExpand(line.substr(0, 255), width))
          << "round " << round;
    }
    // A line of tabs and printable ASCII that cannot pass the limit: the
    // plain expansion's.
    std::string plain;
    for (const char c : line) {
      if (c == '\t' || (c >= ' ' && c < '\x7f')) plain += c;
    }
    const auto tabs = static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\t'));
    if (plain.size() + tabs * 7 <= 255) {
      ShortString expanded("left over");
      ExpandPlainTabs(plain, 8, expanded);
      ASSERT_EQ(expanded.View(), ModelExpand(plain, 8)) << "round " << round;
    }
    // A tab the caller knows of is not looked for: the same line and
    // loss, also for the line without its tabs.
    std::string untabbed = line;
    std::erase(untabbed, '\t');
    for (const std::string& text : {line, untabbed}) {
      ShortString known(text);
      ShortString looked(text);
      const bool lost = ExpandTabsInPlace(known, 8, ColumnRule::kBytes, true);
      ASSERT_EQ(lost, ExpandTabsInPlace(looked, 8)) << "round " << round;
      ASSERT_EQ(known.View(), looked.View()) << "round " << round;
    }
  }
}

TEST(ExpandTabs, PlainTabsUpToTheLimit) {
  // A tab whose blanks end near the limit, and one that ends at it.
  for (const std::size_t before : {239, 240, 247}) {
    const std::string line = std::string(before, 'x') + "\t" + "abc";
    if (line.size() + 7 > 255) continue;
    ShortString expanded;
    ExpandPlainTabs(line, 8, expanded);
    EXPECT_EQ(expanded.View(), ModelExpand(line, 8)) << before;
  }
  const std::string at_limit = std::string(247, 'x') + "\t";
  ShortString expanded;
  ExpandPlainTabs(at_limit, 8, expanded);
  EXPECT_EQ(expanded.View(), std::string(247, 'x') + std::string(1, ' '));
}

// The plain expansion past the limit against the rule's: the same line
// and loss wherever it takes the text, and it takes every text whose only
// control characters are tabs.
void ExpectPlainAtLimitAsTheRule(const std::string& text, int width) {
  ShortString plain("left over");
  const std::optional<bool> lost = ExpandPlainTabsAtLimit(text, width, plain);
  const bool only_tabs = std::all_of(text.begin(), text.end(), [](char c) {
    return c == '\t' || (static_cast<unsigned char>(c) >= 32 && c != '\x7f');
  });
  if (only_tabs) {
    ASSERT_TRUE(lost.has_value());
  }
  if (!lost) return;
  // A ShortString holds 255 bytes: what is past them is lost too.
  ShortString ruled(std::string_view(text).substr(0, 255));
  const bool lost_past_255 =
      text.size() > 255 && text.find_first_not_of(" \t", 255) != std::string::npos;
  ASSERT_EQ(*lost, ExpandTabsInPlace(ruled, width) || lost_past_255);
  ASSERT_EQ(plain.View(), ruled.View());
}

TEST(ExpandTabs, PlainTabsPastTheLimit) {
  struct Case {
    std::string text;
    std::string_view what;
  } cases[] = {
      {std::string(250, 'x') + "abcde\tz", "a run that ends at the limit, text after its tab"},
      {std::string(250, 'x') + "abcde\t \t ", "a run that ends at the limit, blanks after it"},
      {std::string(250, 'x') + "abcdefg", "a run cut by the limit"},
      {std::string(250, 'x') + "\t", "blanks cut by the limit"},
      {std::string(250, 'x') + "\tz", "text after blanks cut by the limit"},
      {std::string(246, 'x') + "\t\t", "a tab ending at the limit, one past it"},
      {std::string(247, 'x') + "\t\r", "a CR past the limit at width 16, before it at 8 and 3"},
      {std::string(200, 'x') + "\r\t", "a CR before it"},
      {std::string(20, '\t') + "abc", "tabs alone"},
      {"a\tb", "a line shorter than a block"},
      {"a\x1b\tb", "ESC in it"},
      {std::string(17, 'a') + "\t" + std::string(5, 'b') + "\f", "a form feed in the last block"},
      {std::string(300, 'y'), "a text longer than a line"},
      {"", "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int width : {8, 3, 16}) ExpectPlainAtLimitAsTheRule(c.text, width);
  }
  const char alphabet[] = {'a', ' ', '\t', '\t', '\t', '<', '\r', '\x1b'};
  unsigned state = 777;
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    state = state * 1103515245 + 12345;
    const auto length = static_cast<std::size_t>((state >> 8) % 256);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
      state = state * 1103515245 + 12345;
      // Mostly without the last two, as a plain line.
      text += alphabet[(state >> 16) % (round % 4 == 0 ? 8 : 6)];
    }
    for (const int width : {8, 3}) ExpectPlainAtLimitAsTheRule(text, width);
  }
}

TEST(ExpandTabs, WidthZeroLeavesTheText) {
  EXPECT_EQ(ExpandTabs(ShortString("a\tb"), 0).View(), "a\tb");
  EXPECT_EQ(ExpandTabs(ShortString("a\tb"), 4).View(), "a   b");
}

}  // namespace
}  // namespace kaplor
