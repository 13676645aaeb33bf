// Console output of a run: usage, progress, diagnostics, final lines.
#ifndef KAPLOR_RUN_REPORT_H
#define KAPLOR_RUN_REPORT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_problems.h"
#include "run/run_state.h"
#include "tables/starter_layout.h"
#include "translate/diagnostics.h"

namespace kaplor {

void ShowUsage(TextSink& sink);
// The usage text and the long options, for --help.
void ShowHelp(TextSink& sink);
void ShowVersion(TextSink& sink);
void ShowProgress(RunState& run);
// A name cut to the 79 characters of a name, as cut: said on the standard
// error before the run goes on.
void ShowNameCut(RunState& run, std::string_view cut);
// The standard output or the standard error could not be written: the
// fatal outcome that says so.
RunOutcome ConsoleFailure(const RunState& run);
// The final lines of outcome on the standard error (but the usage text
// asked for with no argument), and both streams flushed. A stream that
// fails turns the outcome fatal; a fatal outcome's line goes to the
// standard output when the standard error itself has failed.
RunOutcome ShowFinalReport(RunState& run, RunOutcome outcome);

// Diagnostics for the line being processed, numbered by LineNo, on the
// standard error; also the warnings that a plain run makes, worded as
// diagnostics.
class ConsoleDiagnostics final : public DiagnosticSink {
 public:
  explicit ConsoleDiagnostics(RunState& run) : run_(run) {}
  void ReportDiagnostic(DiagnosticCode code, int column, std::string_view text) override;
  void ReportWarning(WarningCode code, int column, std::string_view text) override;

 private:
  void WriteLine(std::string_view message, std::string_view text);

  RunState& run_;
};

// A check's report: every problem as "PATH:LINE:COL: TEXT" and an LF, the
// form editors and build tools jump to; within a line by column, in the
// order found where columns are equal.
class CheckReport final : public DiagnosticSink {
 public:
  explicit CheckReport(RunState& run) : run_(run) {}
  void ReportDiagnostic(DiagnosticCode code, int column, std::string_view text) override;
  void ReportWarning(WarningCode code, int column, std::string_view text) override;
  void LineDone() override;

 private:
  // A problem of the line: its column, its message (one of the console's
  // texts, which stay) and its text, kept in texts_. Both are kept from
  // line to line, so that a report allocates nothing once they have grown
  // to the longest line's.
  struct Problem {
    int Column;
    std::string_view Message;
    std::uint32_t Offset;
    std::uint32_t Length;
  };

  void Add(int column, std::string_view message, std::string_view text);

  RunState& run_;
  std::vector<Problem> line_;
  std::string texts_;
};

// An import's report: "PATH:LINE:COL: warning: TEXT" and an LF for each
// line of the code that is kept as code or changes on its way.
class ImportReport final : public ImportProblemSink {
 public:
  explicit ImportReport(RunState& run) : run_(run) {}
  void ReportImportProblem(ImportProblem problem, std::int64_t line, int column) override;
  // Under a check: the code no layout can hold, as a warning at its line.
  void ReportCodeNotALayout(std::int64_t line);

 private:
  RunState& run_;
};

// A starter layout's report, in the same form: the table's path, the
// field's number in the table for the line, column 1.
class StarterReport final : public StarterLayoutProblems {
 public:
  explicit StarterReport(RunState& run) : run_(run) {}
  void ReportField(StarterProblem problem, std::size_t field, std::string_view name) override;

 private:
  RunState& run_;
};

}  // namespace kaplor

#endif
