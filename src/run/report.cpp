#include "run/report.h"

#include <cstring>
#include <string>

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

RunOutcome ConsoleFailure(const RunState& run) {
  std::string message = "Can't write standard output : ";
  message += std::strerror(run.Console().Error());
  return RunOutcome::Fatal(std::move(message));
}

namespace {

void ReportFatal(RunState& run, const RunOutcome& outcome) {
  TextSink& console = run.Console();
  if (!console.Failed()) {
    console.WriteLine(outcome.FatalMessage());
    if (console.Flush()) return;
  }
  // The console itself failed: say so where it can still be seen, and
  // what it could not show.
  TextSink& errors = *run.System.ErrorConsole;
  const RunOutcome console_failure = ConsoleFailure(run);
  errors.WriteLine(console_failure.FatalMessage());
  if (outcome.FatalMessage() != console_failure.FatalMessage()) {
    errors.WriteLine(outcome.FatalMessage());
  }
  (void)errors.Flush();
}

}  // namespace

RunOutcome ShowFinalReport(RunState& run, RunOutcome outcome) {
  const Ending& ending = EndingOf(outcome);
  TextSink& console = run.Console();
  switch (ending.Line) {
    case FinalLine::kNothing:
      break;
    case FinalLine::kUsageText:
      ShowUsage(run);
      break;
    case FinalLine::kInputName:
      console.Write(ending.Message);
      console.WriteLine(run.InFileName.View());
      break;
    case FinalLine::kOutputName:
      console.Write(ending.Message);
      console.WriteLine(run.OutFileName.View());
      break;
    case FinalLine::kSourceDateEpoch:
      console.Write(ending.Message);
      console.WriteLine(run.System.SourceDateEpoch.value_or(""));
      break;
    case FinalLine::kFatalMessage:
      ReportFatal(run, outcome);
      return outcome;
  }
  if (console.Flush()) return outcome;
  RunOutcome failed = ConsoleFailure(run);
  ReportFatal(run, failed);
  return failed;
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
