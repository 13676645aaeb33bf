/*
 * Runs each layout case in a fresh Engine, so no symbols, rows or diagnostics carry over between
 * cases.
 */
#include "translate/engine_harness.h"

#include <gtest/gtest.h>

namespace kaplor::testkit {

void RunLayoutCases(const std::vector<LayoutCase>& cases) {
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    EXPECT_EQ(engine.Translate(c.lines), c.expected);
    EXPECT_EQ(engine.diagnostics.lines, c.diagnostics);
  }
}

}  // namespace kaplor::testkit
