/*
 * Maps a finished run to its exit status and the kind and lead text of its final line, by a linear
 * search of one constant table. The search goes by the outcome's kind and, for a start-up failure,
 * by its error as well. The table holds only fixed text: file names, system reasons and the
 * outcome's own message are not in it, and the row's FinalLine says which of them belongs to the
 * line.
 */
#include "run/run_outcome.h"

#include <array>

namespace kaplor {
namespace {

struct EndingRow {
  // Several rows share kStartupFailed; each other kind has one row.
  RunOutcome::Kind Kind;
  // Compared only in kStartupFailed rows; elsewhere kNone just fills the place.
  RunError Error;
  Ending Shown;
};

// Exit statuses are not the error codes: a DOS run ended 0 whatever
// happened, a POSIX caller needs to tell the cases apart.
constexpr std::array<EndingRow, 17> kEndings = {{
    {RunOutcome::Kind::kCompleted, RunError::kNone, {0, FinalLine::kNothing, ""}},
    {RunOutcome::Kind::kProblemsReported, RunError::kNone, {6, FinalLine::kNothing, ""}},
    {RunOutcome::Kind::kStartupFailed, RunError::kUsage, {1, FinalLine::kUsageText, ""}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kInputNotFound,
     {2, FinalLine::kInputName, "File not found : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kOutputNotOpened,
     {3, FinalLine::kOutputNameAndReason, "Can't open output : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kOutputIsInput,
     {4, FinalLine::kOutputName, "Output would overwrite input : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kOutputIsLayout,
     {4, FinalLine::kOutputName, "Output would overwrite a layout : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kInvalidSourceDateEpoch,
     {1, FinalLine::kSourceDateEpoch, "Invalid SOURCE_DATE_EPOCH : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kLayoutExists,
     {4, FinalLine::kOutputName, "Layout exists : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kOutputIsScreenCode,
     {4, FinalLine::kOutputName, "Output would overwrite screen code : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kOutputNotByKaplor,
     {4, FinalLine::kOutputName, "Output would overwrite code not made by KAPLOR : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kInputNotOpened,
     {2, FinalLine::kInputNameAndReason, "Can't open input : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kTableNotFound,
     {2, FinalLine::kTableName, "File not found : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kNotATable,
     {2, FinalLine::kTableName, "Not a database file : "}},
    {RunOutcome::Kind::kStartupFailed,
     RunError::kTableNotOpened,
     {2, FinalLine::kTableNameAndReason, "Can't open input : "}},
    {RunOutcome::Kind::kRefused, RunError::kNone, {4, FinalLine::kOwnMessage, ""}},
    {RunOutcome::Kind::kFatal, RunError::kNone, {5, FinalLine::kOwnMessage, ""}},
}};

}  // namespace

// FromStartup(RunError::kNotATable) passes over the start-up rows with other errors and gets
// status 2 with "Not a database file : ". The reference is to the constant table, so it stays
// valid after outcome is gone. The fallback takes the last row, so kFatal must stay last and the
// array's size must equal its rows: a spare element would be zeroed and give status 0.
const Ending& EndingOf(const RunOutcome& outcome) {
  for (const EndingRow& row : kEndings) {
    if (row.Kind == outcome.GetKind() &&
        (row.Kind != RunOutcome::Kind::kStartupFailed || row.Error == outcome.Error())) {
      return row.Shown;
    }
  }
  // Every outcome has its row; a fatal ending is the safe answer.
  return kEndings.back().Shown;
}

}  // namespace kaplor
