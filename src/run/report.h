// Console output of a run: usage, progress, diagnostics, final lines.
#ifndef KAPLOR_RUN_REPORT_H
#define KAPLOR_RUN_REPORT_H

#include <string_view>

#include "run/run_state.h"
#include "translate/diagnostics.h"

namespace kaplor {

void ShowUsage(RunState& run);
void ShowProgress(RunState& run);
// The line for ErrorCode; nothing for kNone.
void ShowFinalReport(RunState& run);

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
