#include "run/report.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "run/console_texts.h"
#include "text/number_format.h"
#include "text/views.h"

namespace kaplor {

namespace {

// Console lines end in LF alone, as on every POSIX console.
void WriteConsoleLine(TextSink& sink, std::string_view text) {
  sink.Write(text);
  sink.Write('\n');
}

void WriteNameAndReason(TextSink& sink, std::string_view message, std::string_view name,
                        int error) {
  sink.Write(message);
  sink.Write(name);
  sink.Write(" (");
  sink.Write(std::strerror(error));
  WriteConsoleLine(sink, ")");
}

}  // namespace

void ShowUsage(TextSink& sink) {
  for (std::string_view line : kUsageText) WriteConsoleLine(sink, line);
}

void ShowHelp(TextSink& sink) {
  ShowUsage(sink);
  for (std::string_view line : kLongOptionHelp) WriteConsoleLine(sink, line);
}

void ShowVersion(TextSink& sink) { WriteConsoleLine(sink, kUsageText.front()); }

void ShowProgress(RunState& run) {
  TextSink& console = run.Console();
  console.Write(kProgressStart);
  console.Write(run.InFileName.View());
  console.Write(kProgressArrow);
  WriteConsoleLine(console, run.OutFileName.View());
}

void ShowNameCut(RunState& run, std::string_view cut) {
  TextSink& errors = run.ErrorConsole();
  errors.Write(kNameCut);
  WriteConsoleLine(errors, cut);
}

RunOutcome ConsoleFailure(const RunState& run) {
  const bool output = run.Console().Failed();
  std::string message = output ? "Can't write standard output : " : "Can't write standard error : ";
  message += std::strerror(output ? run.Console().Error() : run.ErrorConsole().Error());
  return RunOutcome::Fatal(std::move(message));
}

namespace {

// Shows text, whole lines, on the standard error (and writes out what is
// buffered there); where that has failed, on the standard output, after
// the line that says so.
void ShowOnErrorConsole(RunState& run, std::string_view text) {
  TextSink& errors = run.ErrorConsole();
  if (!errors.Failed()) {
    errors.Write(text);
    if (errors.Flush()) return;
  }
  TextSink& console = run.Console();
  if (console.Failed()) return;
  StringSink failure;
  WriteConsoleLine(failure, ConsoleFailure(run).Message());
  console.Write(failure.Text());
  if (text != failure.Text()) console.Write(text);
  (void)console.Flush();
}

// The final lines of an ending that is not fatal.
void WriteFinalLines(const RunState& run, const Ending& ending, TextSink& sink) {
  switch (ending.Line) {
    case FinalLine::kNothing:
    case FinalLine::kOwnMessage:
      break;
    case FinalLine::kUsageText:
      // With the long options, so that the right spelling is on the
      // screen.
      if (!run.UsageReason.empty()) WriteConsoleLine(sink, run.UsageReason);
      ShowHelp(sink);
      break;
    case FinalLine::kInputName:
      sink.Write(ending.Message);
      WriteConsoleLine(sink, run.InFileName.View());
      break;
    case FinalLine::kOutputName:
      sink.Write(ending.Message);
      WriteConsoleLine(sink, run.OutFileName.View());
      break;
    case FinalLine::kInputNameAndReason:
      WriteNameAndReason(sink, ending.Message, run.InFileName.View(), run.OpenError);
      break;
    case FinalLine::kOutputNameAndReason:
      WriteNameAndReason(sink, ending.Message, run.OutFileName.View(), run.OpenError);
      break;
    case FinalLine::kSourceDateEpoch:
      sink.Write(ending.Message);
      WriteConsoleLine(sink, run.System.SourceDateEpoch.value_or(""));
      break;
    case FinalLine::kTableName:
      sink.Write(ending.Message);
      WriteConsoleLine(sink, run.FailedTable);
      break;
    case FinalLine::kTableNameAndReason:
      WriteNameAndReason(sink, ending.Message, run.FailedTable, run.OpenError);
      break;
  }
}

}  // namespace

RunOutcome ShowFinalReport(RunState& run, RunOutcome outcome) {
  const Ending& ending = EndingOf(outcome);
  // Standard output first: its lines came first.
  (void)run.Console().Flush();
  if (ending.Line == FinalLine::kUsageText && run.System.Arguments.empty()) {
    // Asked for with no argument at all, the usage text is the answer, not
    // an error.
    ShowUsage(run.Console());
    (void)run.Console().Flush();
    ShowOnErrorConsole(run, "");
  } else {
    StringSink lines;
    if (outcome.IsFatal() || outcome.IsRefused()) {
      WriteConsoleLine(lines, outcome.Message());
    } else {
      WriteFinalLines(run, ending, lines);
    }
    ShowOnErrorConsole(run, lines.Text());
  }
  if (outcome.IsFatal() || !run.ConsoleFailed()) return outcome;
  RunOutcome failed = ConsoleFailure(run);
  // A standard error that failed was reported where it failed.
  if (run.Console().Failed()) {
    StringSink line;
    WriteConsoleLine(line, failed.Message());
    ShowOnErrorConsole(run, line.Text());
  }
  return failed;
}

void ConsoleDiagnostics::WriteLine(std::string_view message, std::string_view text) {
  TextSink& errors = run_.ErrorConsole();
  if (run_.System.ErrorConsoleIsTerminal) errors.Write('\a');
  // The line in one piece, its text too when it is a line's: a layout may
  // have a diagnostic in every screen (realistic 24.9 to 24.8 instructions per
  // byte, bench/compare.sh).
  constexpr std::size_t kHeadMax =
      kDiagnosticStart.size() + kRightAlignedMax + kDiagnosticSeparator.size() + kConsoleMessageMax;
  constexpr std::size_t kLineMax = kHeadMax + ShortString::kMaxLength + 1;
  const bool whole = text.size() <= ShortString::kMaxLength;
  // Inline in both of WriteComposed's calls (realistic 15.75 to 15.71
  // instructions per byte, bench/compare.sh): GCC's attribute, as the
  // standard's place for it after the parameters names the type.
  errors.WriteComposed<kLineMax>([&](char* out) __attribute__((always_inline)) {
    out = PutBytes(out, kDiagnosticStart);
    out = PutRightAlignedTwo(out, run_.LineNo);
    out = PutBytes(out, kDiagnosticSeparator);
    out = PutBytes(out, message.substr(0, kConsoleMessageMax));
    if (!whole) return out;
    out = PutBytes(out, text);
    *out++ = '\n';
    return out;
  });
  if (!whole) WriteConsoleLine(errors, text);
}

void ConsoleDiagnostics::ReportDiagnostic(DiagnosticCode code, int, std::string_view text) {
  WriteLine(DiagnosticMessage(code), text);
}

void ConsoleDiagnostics::ReportWarning(WarningCode code, int, std::string_view text) {
  // The words of the check's warning, without its "warning: ".
  WriteLine(WarningMessage(code).substr(kWarningPrefix.size()), text);
}

void CheckReport::Add(int column, std::string_view message, std::string_view text) {
  const auto offset = static_cast<std::uint32_t>(texts_.size());
  texts_ += text;
  line_.push_back({column, message, offset, static_cast<std::uint32_t>(text.size())});
}

void CheckReport::ReportDiagnostic(DiagnosticCode code, int column, std::string_view text) {
  Add(column, DiagnosticMessage(code), text);
}

void CheckReport::ReportWarning(WarningCode code, int column, std::string_view text) {
  Add(column, WarningMessage(code), text);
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

// "PATH:LINE:COL: warning: " and the message, one problem more.
void ReportWarningAt(RunState& run, std::int64_t line, std::int64_t column,
                     std::string_view message, std::string_view detail) {
  WriteLocation(run, line, column);
  TextSink& console = run.Console();
  console.Write(kWarningPrefix);
  console.Write(message);
  console.Write(detail);
  console.Write('\n');
  ++run.ProblemsReported;
}

}  // namespace

void ImportReport::ReportImportProblem(ImportProblem problem, std::int64_t line, int column) {
  ReportWarningAt(run_, line, column, ImportProblemMessage(problem), {});
}

void ImportReport::ReportCodeNotALayout(std::int64_t line) {
  const std::string where = run_.InPath + ":" + std::to_string(line);
  ReportWarningAt(run_, line, 1, kCodeNotALayout, where);
}

void StarterReport::ReportField(StarterProblem problem, std::size_t field, std::string_view name) {
  ReportWarningAt(run_, static_cast<std::int64_t>(field) + 1, 1, StarterProblemMessage(problem),
                  name);
}

namespace {

// A check's line where the console's window has no room for it whole.
// Apart and never inline, as it is rare: inlined, the compiler takes the
// copy of the line number's few bytes for one that may read past them.
[[gnu::noinline]] void WriteProblemInPieces(TextSink& console, std::string_view path,
                                            std::string_view line_number, int column,
                                            std::string_view message, std::string_view text) {
  console.Write(path);
  console.Write(':');
  console.Write(line_number);
  console.Write(':');
  char digits[kRightAlignedMax];
  console.Write(FormatRightAligned(digits, column, 0));
  console.Write(": ");
  console.Write(message);
  console.Write(text);
  console.Write('\n');
}

}  // namespace

void CheckReport::LineDone() {
  if (line_.empty()) return;
  // By column, in the order reported within one: an insertion sort, as
  // a line has few problems and a stable sort would allocate.
  for (std::size_t i = 1; i < line_.size(); ++i) {
    const Problem problem = line_[i];
    std::size_t at = i;
    for (; at > 0 && line_[at - 1].Column > problem.Column; --at) line_[at] = line_[at - 1];
    line_[at] = problem;
  }
  // Each line composed in the console's window where it has room, else
  // written in pieces; the line number formatted once (the check 51.3 to 46.7
  // instructions per byte, bench/compare.sh).
  TextSink& console = run_.Console();
  char digits[kRightAlignedMax];
  const std::string_view line_number(
      digits, static_cast<std::size_t>(PutDecimal(digits, run_.LineNo) - digits));
  const std::string_view path = run_.InPath;
  const std::string_view texts = texts_;
  for (const Problem& problem : line_) {
    const std::string_view text = Cut(texts, problem.Offset, problem.Length);
    const std::size_t size = path.size() + line_number.size() + kRightAlignedMax +
                             problem.Message.size() + text.size() + 5;
    char* out = console.WindowCursor();
    if (static_cast<std::size_t>(console.WindowLimit() - out) >= size) {
      out = PutBytes(out, path);
      *out++ = ':';
      // Of a small buffer: a copy of its own size.
      std::memcpy(out, line_number.data(), line_number.size());
      out += line_number.size();
      *out++ = ':';
      out = PutDecimal(out, problem.Column);
      *out++ = ':';
      *out++ = ' ';
      out = PutBytes(out, problem.Message);
      out = PutBytes(out, text);
      *out++ = '\n';
      console.KeepUpTo(out);
      continue;
    }
    WriteProblemInPieces(console, path, line_number, problem.Column, problem.Message, text);
  }
  run_.ProblemsReported += static_cast<std::int64_t>(line_.size());
  line_.clear();
  texts_.clear();
}

}  // namespace kaplor
