#include "run/run_program.h"

#include <cstring>
#include <string>

#include "run/arguments.h"
#include "run/console_texts.h"
#include "run/open_files.h"
#include "run/report.h"
#include "text/expand_tabs.h"
#include "translate/header.h"
#include "translate/process_line.h"

namespace kaplor {
namespace {

constexpr int kTabWidth = 8;
constexpr int kFatalStatus = 5;

void FailRun(RunState& run, std::string_view what, std::string_view name, int error) {
  run.Fatal = true;
  run.FatalMessage = what;
  run.FatalMessage += name;
  run.FatalMessage += " (";
  run.FatalMessage += std::strerror(error);
  run.FatalMessage += ')';
}

void FailConsole(RunState& run) {
  run.Fatal = true;
  run.FatalMessage = "Can't write standard output : ";
  run.FatalMessage += std::strerror(run.Console().Error());
}

// After each step that writes: a failed file or console ends the run.
bool StillSound(RunState& run, const TextSink& output) {
  if (output.Failed()) {
    FailRun(run, "Can't write output : ", run.OutFileName.View(), output.Error());
  } else if (run.Console().Failed()) {
    FailConsole(run);
  }
  return !run.Fatal;
}

void ReportFatal(RunState& run) {
  TextSink& console = run.Console();
  if (!console.Failed()) {
    console.WriteLine(run.FatalMessage);
    if (console.Flush()) return;
    FailConsole(run);
  }
  // The console itself failed: say so where it can still be seen.
  TextSink& errors = *run.System.ErrorConsole;
  errors.WriteLine(run.FatalMessage);
  (void)errors.Flush();
}

// The first lines of the usage text, for --help and --version.
int ShowInformation(const Platform& platform, std::size_t lines) {
  RunState run(platform);
  for (std::size_t i = 0; i < lines; ++i) run.Console().WriteLine(kUsageText[i]);
  if (!run.Console().Flush()) {
    FailConsole(run);
    ReportFatal(run);
  }
  return ExitStatus(run);
}

}  // namespace

void Initialise(RunState& run, TranslationState& translation) {
  run.FormatOption = false;
  ResetTranslation(translation);
  run.ErrorCode = RunError::kNone;
  run.InOpen = false;
  run.OutOpen = false;
  ParseArguments(run);
  if (run.ErrorCode == RunError::kNone) OpenInput(run);
  if (run.ErrorCode == RunError::kNone) OpenOutput(run);
}

void Convert(RunState& run, TranslationState& translation) {
  Convert(run, translation, run.InFile, run.OutFile);
}

void Convert(RunState& run, TranslationState& translation, LineReader& input, TextSink& output) {
  translation.Output = &output;
  ShowProgress(run);
  // A console that cannot be written is found before any work is done.
  if (!run.Console().Flush()) {
    FailConsole(run);
    return;
  }
  run.LineNo = 0;
  translation.Row = 0;
  WriteHeader(output, run.OutFileName, *run.System.Clock);
  if (!StillSound(run, output)) return;
  for (;;) {
    const ReadResult read = input.ReadLine(translation.Line);
    if (read == ReadResult::kEnd) return;
    if (read == ReadResult::kFailed) {
      FailRun(run, "Can't read input : ", run.InFileName.View(), input.Error());
      return;
    }
    ExpandTabsInPlace(translation.Line, kTabWidth);
    ++run.LineNo;
    ProcessLine(translation);
    if (!StillSound(run, output)) return;
  }
}

void Finish(RunState& run) {
  if (run.InOpen) run.InFile.Close();
  run.InOpen = false;
  if (run.OutOpen && !run.OutFile.Close()) {
    FailRun(run, "Can't write output : ", run.OutFileName.View(), run.OutFile.Error());
    return;
  }
  run.OutOpen = false;
  ShowFinalReport(run);
}

int ExitStatus(const RunState& run) {
  return run.Fatal ? kFatalStatus : static_cast<int>(run.ErrorCode);
}

int RunProgram(const Platform& platform) {
  switch (FindInfoRequest(platform.Arguments)) {
    case InfoRequest::kHelp:
      return ShowInformation(platform, kUsageText.size());
    case InfoRequest::kVersion:
      return ShowInformation(platform, 1);
    case InfoRequest::kNone:
      break;
  }
  RunState run(platform);
  TranslationState translation;
  ConsoleDiagnostics diagnostics(run);
  translation.Diagnostics = &diagnostics;

  Initialise(run, translation);
  if (run.ErrorCode == RunError::kNone) Convert(run, translation);
  if (!run.Fatal) Finish(run);
  if (!run.Fatal && !run.Console().Flush()) FailConsole(run);
  if (run.Fatal) ReportFatal(run);
  return ExitStatus(run);
}

}  // namespace kaplor
