#include "run/report.h"

#include "run/console_texts.h"
#include "text/number_format.h"

namespace kaplor {

void ShowUsage(RunState& run) {
  for (std::string_view line : kUsageText) run.Console().WriteLine(line);
}

void ShowProgress(RunState& run) {
  TextSink& console = run.Console();
  console.Write(kProgressStart);
  console.Write(run.InFileName.View());
  console.Write(kProgressArrow);
  console.WriteLine(run.OutFileName.View());
}

void ShowFinalReport(RunState& run) {
  switch (run.ErrorCode) {
    case RunError::kNone:
      return;
    case RunError::kUsage:
      ShowUsage(run);
      return;
    case RunError::kInputNotFound:
      run.Console().Write(FinalErrorMessage(run.ErrorCode));
      run.Console().WriteLine(run.InFileName.View());
      return;
    case RunError::kOutputNotOpened:
    case RunError::kOutputIsInput:
      run.Console().Write(FinalErrorMessage(run.ErrorCode));
      run.Console().WriteLine(run.OutFileName.View());
      return;
  }
}

void ConsoleDiagnostics::ReportDiagnostic(DiagnosticCode code, std::string_view text) {
  TextSink& console = run_.Console();
  console.Write(kDiagnosticStart);
  WriteRightAligned(console, run_.LineNo, 2);
  console.Write(kDiagnosticSeparator);
  console.Write(DiagnosticMessage(code));
  console.WriteLine(text);
}

}  // namespace kaplor
