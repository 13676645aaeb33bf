// Which expressions may change what another command sees: their order is
// kept by the import.
#include "xbase/side_effects.h"

#include <gtest/gtest.h>

namespace kaplor {
namespace {

TEST(SideEffects, AssignmentsIncrementsMacrosAndCallsOutsideTheTable) {
  struct Case {
    const char* expression;
    bool effect;
  } cases[] = {
      {"cname", false},
      {"aLines[i]", false},
      {"customer->name", false},
      {"Str(nTotal, 10, 2) + \"x\"", false},
      {"iif(lPaid, \"yes\", \"no\")", false},
      {"Upper(SubStr(cName, 1, 5))", false},
      {"o:name", false},
      {"x = 1", false},  // a comparison
      {"aLines[++i]", true},
      {"n--", true},
      {"(n := n + 1)", true},
      {"n += 2", true},
      {"&cVar", true},
      {"&(cExpr)", true},
      {"NextNumber()", true},
      {"Date()", true},
      {"o:Next()", true},
      {"o:Upper()", true},  // a method, whatever its name
      {"Str(NextNumber())", true},
      {"Eval(bBlock)", true},
      {"\"abc", true},  // what does not read as an expression
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayHaveSideEffect(c.expression), c.effect) << c.expression;
  }
}

TEST(SideEffects, TheTableTakesAnyCase) {
  EXPECT_TRUE(IsPureRuntimeFunction("transform"));
  EXPECT_TRUE(IsPureRuntimeFunction("PadR"));
  EXPECT_FALSE(IsPureRuntimeFunction("PadRight"));
  EXPECT_FALSE(IsPureRuntimeFunction("averyveryverylongname"));
}

}  // namespace
}  // namespace kaplor
