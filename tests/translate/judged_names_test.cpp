// The memo of the judge's verdicts: a name found is the very name, as a
// SAY or as a GET, whatever else shares its slot.
#include "translate/judged_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

TEST(JudgedNames, AVerdictIsFoundForItsOwnNameAndKindOnly) {
  JudgedNames judged;
  judged.Remember("date()", true, {WarningCode::kNotAssignable});
  judged.Remember("date()", false, {});
  ASSERT_TRUE(judged.Find("date()", true));
  EXPECT_EQ(judged.Find("date()", true)->Warning, WarningCode::kNotAssignable);
  ASSERT_TRUE(judged.Find("date()", false));
  EXPECT_FALSE(judged.Find("date()", false)->Warning);
  EXPECT_FALSE(judged.Find("date( )", true));
  EXPECT_FALSE(judged.Find("Date()", true));
  // Many names: each one found is right, the others are judged again.
  for (int i = 0; i < 200; ++i) {
    judged.Remember("f" + std::to_string(i) + "()", true, {WarningCode::kNotAssignable});
  }
  for (int i = 0; i < 200; ++i) {
    const auto found = judged.Find("f" + std::to_string(i) + "()", true);
    if (found) {
      EXPECT_EQ(found->Warning, WarningCode::kNotAssignable);
    }
    EXPECT_FALSE(judged.Find("f" + std::to_string(i) + "()", false));
  }
  // A name longer than a line is not kept.
  const std::string longest(256, 'a');
  judged.Remember(longest, false, {});
  EXPECT_FALSE(judged.Find(longest, false));
}

}  // namespace
}  // namespace kaplor
