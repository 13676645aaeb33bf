#include "run/report.h"

#include <algorithm>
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

void ConsoleDiagnostics::ReportDiagnostic(DiagnosticCode code, int, std::string_view text) {
  TextSink& console = run_.Console();
  // The line up to its text in one piece.
  constexpr std::size_t kHeadMax = kDiagnosticStart.size() + kRightAlignedMax +
                                   kDiagnosticSeparator.size() + kDiagnosticMessageMax;
  console.WriteComposed<kHeadMax>([&](char* out) {
    out = PutBytes(out, kDiagnosticStart);
    char number[kRightAlignedMax];
    out = PutBytes(out, FormatRightAligned(number, run_.LineNo, 2));
    out = PutBytes(out, kDiagnosticSeparator);
    return PutBytes(out, DiagnosticMessage(code));
  });
  console.WriteLine(text);
}

void CheckReport::ReportDiagnostic(DiagnosticCode code, int column, std::string_view text) {
  std::string line(DiagnosticMessage(code));
  line += text;
  line_.push_back({column, std::move(line)});
}

void CheckReport::ReportWarning(WarningCode code, int column, std::string_view text) {
  std::string line(WarningMessage(code));
  line += text;
  line_.push_back({column, std::move(line)});
}

namespace {

void WriteLocation(RunState& run, std::int64_t line, std::int64_t column) {
  TextSink& console = run.Console();
  console.Write(run.InPath);
  console.Write(':');
  WriteRightAligned(console, line, 0);
  console.Write(':');
  WriteRightAligned(console, column, 0);
  console.Write(": ");
}

}  // namespace

void ImportReport::ReportImportProblem(ImportProblem problem, std::int64_t line, int column) {
  WriteLocation(run_, line, column);
  TextSink& console = run_.Console();
  console.Write("warning: ");
  console.Write(ImportProblemMessage(problem));
  console.Write('\n');
  ++run_.ProblemsReported;
}

void CheckReport::LineDone() {
  std::stable_sort(line_.begin(), line_.end(),
                   [](const Problem& a, const Problem& b) { return a.Column < b.Column; });
  TextSink& console = run_.Console();
  for (const Problem& problem : line_) {
    WriteLocation(run_, run_.LineNo, problem.Column);
    console.Write(problem.Text);
    console.Write('\n');
  }
  run_.ProblemsReported += static_cast<std::int64_t>(line_.size());
  line_.clear();
}

}  // namespace kaplor
