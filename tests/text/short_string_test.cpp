/*
 * Exercises ShortString, a string with a capacity of at most 255 that drops what does not fit.
 * After assignments, appends, removals and copies, its View() is compared with a std::string
 * treated the same way or with a literal.
 */
#include "text/short_string.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

// The letters repeat only every 26 places, so a lost or shifted character shows up in a
// comparison.
std::string Pattern(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

TEST(ShortString, AssignmentKeepsTheFirstCapacityCharacters) {
  for (int capacity : {1, 2, 79, 127, 254, 255}) {
    for (int length : {0, 1, capacity - 1, capacity, capacity + 1, 300}) {
      if (length < 0) continue;
      SCOPED_TRACE(testing::Message() << "capacity " << capacity << " length " << length);
      const std::string value = Pattern(length);
      ShortString s(capacity);
      s = value;
      EXPECT_EQ(s.View(), value.substr(0, capacity));
      // Assigning another string keeps the receiver's capacity.
      ShortString wide(value);
      // A 300-character value is cut twice here, to 255 in wide and then to the capacity of s.
      s = wide;
      EXPECT_EQ(s.View(), value.substr(0, std::min(capacity, 255)));
      EXPECT_EQ(s.Capacity(), capacity);
    }
  }
}

TEST(ShortString, AppendStopsAtTheLimitAfterFrontRemovals) {
  // Removing from the front and appending again must behave like a plain
  // string capped at 255, including when the free room is at the front.
  ShortString s;
  std::string model;
  for (int step = 0; step < 2000; ++step) {
    const char c = static_cast<char>('A' + step % 26);
    // Until the string is full, 35 steps append 30 characters and remove 10, a gain of 20. It is
    // therefore full long before step 2000, and later removals keep reopening room for appends at
    // the limit.
    if (step % 7 == 3) {
      const int count = step % 5;
      s.RemoveFront(count);
      model.erase(0, std::min<std::size_t>(count, model.size()));
    } else {
      s.Append(c);
      if (model.size() < 255) model += c;
    }
    ASSERT_EQ(s.View(), model) << "step " << step;
  }
  s.Append(std::string(300, 'x'));
  model.append(255 - model.size(), 'x');
  EXPECT_EQ(s.View(), model);
}

TEST(ShortString, EraseInTheMiddleAndAtTheEnds) {
  // The index counts from 0. A count past the end is cut, and index 6 or -1 erases nothing.
  struct Case {
    int index, count;
    const char* expected;
  } cases[] = {{0, 2, "cdef"},   {2, 2, "abef"},   {4, 10, "abcd"},
               {6, 1, "abcdef"}, {1, 0, "abcdef"}, {-1, 2, "abcdef"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ShortString s("abcdef");
    s.Erase(c.index, c.count);
    EXPECT_EQ(s.View(), c.expected);
  }
}

TEST(ShortString, CopyTakesTheCapacityAndAssignmentFromItselfIsSafe) {
  ShortString small("abcdef", 3);
  ShortString copy = small;
  EXPECT_EQ(copy.Capacity(), 3);
  EXPECT_EQ(copy.View(), "abc");
  ShortString s("hello");
  s.RemoveFront(1);
  // The new text is taken from the receiver itself: "ello" without its first letter replaces the
  // contents of s.
  s = s.View().substr(1);
  EXPECT_EQ(s.View(), "llo");
}

}  // namespace
}  // namespace kaplor
