// Console output of a run: usage, progress, diagnostics, final lines.
#ifndef KAPLOR_RUN_REPORT_H
#define KAPLOR_RUN_REPORT_H

#include <string_view>

#include "run/run_state.h"
#include "translate/diagnostics.h"

namespace kaplor {

void ShowUsage(RunState& run);
void ShowProgress(RunState& run);
// The final line of outcome, and the console flushed. A console that
// fails turns the outcome fatal; a fatal outcome's line goes to the error
// console when the console itself has failed.
// The console could not be written: the fatal outcome that says so.
RunOutcome ConsoleFailure(const RunState& run);
RunOutcome ShowFinalReport(RunState& run, RunOutcome outcome);

// Diagnostics for the line being processed, numbered by LineNo.
class ConsoleDiagnostics final : public DiagnosticSink {
 public:
  explicit ConsoleDiagnostics(RunState& run) : run_(run) {}
  void ReportDiagnostic(DiagnosticCode code, std::string_view text) override;

 private:
  RunState& run_;
};

}  // namespace kaplor

#endif
