/*
 * Builds run outcomes in each of the three ways, completed, from a startup error or fatal, and
 * checks them against one table of exit status, kind of final line and fixed message.
 */
#include "run/run_outcome.h"

#include <gtest/gtest.h>

namespace kaplor {
namespace {

TEST(RunOutcome, EachEndingHasItsStatusAndFinalLine) {
  struct Case {
    RunOutcome outcome;
    // Not unique to a row: both startup errors about the input give 2, and only the final line and
    // message tell them apart.
    int status;
    FinalLine line;
    // The fixed text alone, without name or reason; empty for Fatal even though that outcome was
    // given a text, which kOwnMessage stands for.
    std::string_view message;
  } cases[] = {
      {RunOutcome::Completed(), 0, FinalLine::kNothing, ""},
      {RunOutcome::FromStartup(RunError::kNone), 0, FinalLine::kNothing, ""},
      {RunOutcome::FromStartup(RunError::kUsage), 1, FinalLine::kUsageText, ""},
      {RunOutcome::FromStartup(RunError::kInputNotFound), 2, FinalLine::kInputName,
       "File not found : "},
      {RunOutcome::FromStartup(RunError::kInputNotOpened), 2, FinalLine::kInputNameAndReason,
       "Can't open input : "},
      {RunOutcome::FromStartup(RunError::kOutputNotOpened), 3, FinalLine::kOutputNameAndReason,
       "Can't open output : "},
      {RunOutcome::FromStartup(RunError::kOutputIsInput), 4, FinalLine::kOutputName,
       "Output would overwrite input : "},
      {RunOutcome::Fatal("Can't read input : X.SCN (Input/output error)"), 5,
       FinalLine::kOwnMessage, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const Ending& ending = EndingOf(c.outcome);
    EXPECT_EQ(ExitStatus(c.outcome), c.status);
    EXPECT_EQ(ending.Line, c.line);
    EXPECT_EQ(ending.Message, c.message);
  }
}

}  // namespace
}  // namespace kaplor
