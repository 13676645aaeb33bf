#include "run/run_program.h"

#include <cstring>
#include <optional>
#include <string>

#include "import/import_code.h"
#include "run/arguments.h"
#include "run/console_texts.h"
#include "run/layout_lines.h"
#include "run/open_files.h"
#include "run/posix_character_widths.h"
#include "run/posix_names.h"
#include "run/report.h"
#include "run/source_date_epoch.h"
#include "tables/starter_layout.h"
#include "translate/header.h"
#include "translate/screen_preview.h"
#include "xbase/runtime_functions.h"

namespace kaplor {
namespace {

// --utf8 counts characters, else bytes.
ColumnRule ColumnsCounted(const RunState& run) {
  return run.Utf8Option ? ColumnRule::kCharacters : ColumnRule::kBytes;
}

RunOutcome FileFailure(std::string_view what, std::string_view name, int error) {
  std::string message(what);
  message += name;
  message += " (";
  message += std::strerror(error);
  message += ')';
  return RunOutcome::Fatal(std::move(message));
}

// After each step that writes: a failed file or console ends the run.
RunOutcome SinksSound(const RunState& run, const TextSink& output) {
  if (output.Failed())
    return FileFailure("Can't write output : ", run.OutFileName.View(), output.Error());
  if (run.ConsoleFailed()) return ConsoleFailure(run);
  return RunOutcome::Completed();
}

// The answer to --help or --version, on the standard output.
int ShowInformation(const Platform& platform, InfoRequest request) {
  RunState run(platform);
  if (request == InfoRequest::kHelp) {
    ShowHelp(run.Console());
  } else {
    ShowVersion(run.Console());
  }
  RunOutcome outcome = RunOutcome::Completed();
  if (!run.Console().Flush()) outcome = ConsoleFailure(run);
  return ExitStatus(ShowFinalReport(run, std::move(outcome)));
}

}  // namespace

RunError Initialise(RunState& run, TranslationState& translation) {
  run.FormatOption = false;
  ResetTranslation(translation);
  run.InOpen = false;
  run.OutOpen = false;
  run.ErrorCode = ParseArguments(run);
  if (run.ErrorCode == RunError::kNone) run.ErrorCode = ReadSourceDateEpoch(run);
  const ModeTraits& mode = run.Traits();
  if (run.ErrorCode == RunError::kNone && mode.Input == ModeInput::kTable) {
    run.ErrorCode = OpenStarterTable(run);
    if (run.ErrorCode == RunError::kNone) run.ErrorCode = OpenOutput(run);
    return run.ErrorCode;
  }
  if (run.ErrorCode == RunError::kNone) run.ErrorCode = OpenInput(run);
  // Before anything is written: a table that cannot be read ends the run.
  if (run.ErrorCode == RunError::kNone) run.ErrorCode = OpenTables(run);
  // A check and a preview write no file, so nothing about the output is
  // looked at.
  if (run.ErrorCode == RunError::kNone && WritesFile(mode)) {
    run.ErrorCode = OpenOutput(run);
  }
  return run.ErrorCode;
}

RunError ReadSourceDateEpoch(RunState& run) {
  run.EpochClock.reset();
  if (!run.System.SourceDateEpoch) return RunError::kNone;
  const std::optional<ClockReading> moment = ParseSourceDateEpoch(*run.System.SourceDateEpoch);
  if (!moment) return RunError::kInvalidSourceDateEpoch;
  run.EpochClock.emplace(*moment);
  return RunError::kNone;
}

RunOutcome Convert(RunState& run, TranslationState& translation) {
  const ModeTraits& mode = run.Traits();
  if (mode.Input == ModeInput::kTable) return WriteStarter(run, run.OutFile);
  if (!run.Tables.Empty()) translation.Known = &run.Tables;
  if (mode.Output == ModeOutput::kScreen) return Preview(run, translation, run.InFile);
  DiscardSink nowhere;
  TextSink& output = WritesFile(mode) ? static_cast<TextSink&>(run.OutFile) : nowhere;
  return mode.Input == ModeInput::kCode ? Import(run, run.InFile, output)
                                        : Convert(run, translation, run.InFile, output);
}

RunOutcome Import(RunState& run, LineReader& input, TextSink& output) {
  if (WritesFile(run.Traits())) {
    ShowProgress(run);
    if (!run.Console().Flush()) return ConsoleFailure(run);
  }
  // The code is read whole: its commands are placed knowing each other.
  // A byte order mark, as the compiler drops it: after KAPLOR's header it
  // would be part of the first line.
  input.DropByteOrderMark();
  ImportInput code;
  code.Columns = ColumnsCounted(run);
  code.IsFormatFile = run.FormatOption;
  if (!run.Tables.Empty()) code.Known = &run.Tables;
  std::string line;
  for (;;) {
    const ReadResult read = input.ReadWholeLine(line);
    if (read == ReadResult::kEnd) break;
    if (read == ReadResult::kFailed) {
      return FileFailure("Can't read input : ", run.InFileName.View(), input.Error());
    }
    if (code.Lines.Empty() && input.LineEndedInLf()) code.LineEnd = "\n";
    code.Lines.Add(line);
  }
  if (input.TextAfterCtrlZ()) {
    code.CtrlZLine = static_cast<std::int64_t>(code.Lines.Size()) +
                     (input.CtrlZStartedLine() || code.Lines.Empty() ? 1 : 0);
  }
  ImportReport report(run);
  if (const std::int64_t line = ImportScreenCode(code, output, report); line > 0) {
    // A check writes nothing anyway: it says so among its problems.
    if (!WritesFile(run.Traits())) {
      report.ReportCodeNotALayout(line);
      return RunOutcome::ProblemsReported();
    }
    return RunOutcome::Refused(std::string(kCodeNotALayout) + run.InPath + ":" +
                               std::to_string(line));
  }
  if (RunOutcome sound = SinksSound(run, output); !sound.IsCompleted()) return sound;
  return run.ProblemsReported > 0 ? RunOutcome::ProblemsReported() : RunOutcome::Completed();
}

RunOutcome WriteStarter(RunState& run, TextSink& output) {
  ShowProgress(run);
  if (!run.Console().Flush()) return ConsoleFailure(run);
  StarterReport report(run);
  // The table as the file system spells it.
  WriteStarterLayout(run.StarterHeader, LastComponent(run.InPath), output, report);
  if (RunOutcome sound = SinksSound(run, output); !sound.IsCompleted()) return sound;
  return run.ProblemsReported > 0 ? RunOutcome::ProblemsReported() : RunOutcome::Completed();
}

RunOutcome Preview(RunState& run, TranslationState& translation, LineReader& input) {
  ScreenPreview preview(run.Console(), ColumnsCounted(run), run.System.ConsoleIsTerminal,
                        translation.Known);
  translation.Screen = &preview;
  DiscardSink nowhere;
  RunOutcome outcome = Convert(run, translation, input, nowhere);
  translation.Screen = nullptr;
  if (outcome.IsFatal()) return outcome;
  preview.Finish();
  if (!run.Console().Flush()) return ConsoleFailure(run);
  return outcome;
}

RunOutcome Convert(RunState& run, TranslationState& translation, LineReader& input,
                   TextSink& output) {
  translation.Output = &output;
  const ModeTraits& mode = run.Traits();
  translation.MakeWarnings = mode.ChecksLayout;
  translation.MakeCompileWarnings = true;
  translation.Columns = ColumnsCounted(run);
  // A check of a UTF-8 layout asks how an editor shows its characters.
  std::optional<LocaleCharacterWidths> widths;
  if (run.Utf8Option && mode.ChecksLayout) translation.Widths = &widths.emplace();
  // A preview's console is the screen; a check's is its report.
  const bool writes_file = WritesFile(mode);
  translation.WritesCode = writes_file;
  if (writes_file) {
    ShowProgress(run);
    // A console that cannot be written is found before any work is done.
    if (!run.Console().Flush()) return ConsoleFailure(run);
  }
  run.LineNo = 0;
  translation.Row = 0;
  if (run.Utf8Option) input.DropByteOrderMark();
  if (writes_file) WriteHeader(output, run.OutFileName, run.HeaderClock());
  if (RunOutcome sound = SinksSound(run, output); !sound.IsCompleted()) return sound;
  // The compiler names the code's procedure after its file: a function's
  // name cannot be taken, or replaces the function.
  if (mode.Output != ModeOutput::kScreen) {
    const std::string procedure = ProcedureNameOf(run.OutFileName.View());
    if (IsRuntimeFunction(procedure)) {
      run.LineNo = 1;
      translation.Diagnostics->ReportWarning(WarningCode::kOutputIsRuntimeFunction, 1, procedure);
      translation.Diagnostics->LineDone();
      run.LineNo = 0;
    }
  }
  for (;;) {
    const ReadResult read = TranslateNextLines(translation, input, run.LineNo);
    if (read == ReadResult::kEnd) {
      return run.ProblemsReported > 0 ? RunOutcome::ProblemsReported() : RunOutcome::Completed();
    }
    if (read == ReadResult::kFailed) {
      return FileFailure("Can't read input : ", run.InFileName.View(), input.Error());
    }
    // Checked each line, cheaply: the outcome is made only on a failure.
    if (output.Failed() || run.ConsoleFailed()) return SinksSound(run, output);
  }
}

RunOutcome Finish(RunState& run, RunOutcome outcome) {
  // A refused import leaves no layout behind: the file is its own, new.
  if (outcome.IsRefused() && run.OutOpen) {
    run.OutFile.RemoveCreated();
    run.OutOpen = false;
  }
  // After a fatal failure nothing is closed in order: the output keeps
  // what was written out before it.
  if (!outcome.IsFatal()) {
    if (run.InOpen) run.InFile.Close();
    run.InOpen = false;
    if (run.OutOpen && !run.OutFile.Close()) {
      outcome = FileFailure("Can't write output : ", run.OutFileName.View(), run.OutFile.Error());
    }
    run.OutOpen = false;
  }
  return ShowFinalReport(run, std::move(outcome));
}

int RunProgram(const Platform& platform) {
  const InfoRequest request = FindInfoRequest(platform.Arguments);
  switch (request) {
    case InfoRequest::kHelp:
    case InfoRequest::kVersion:
      return ShowInformation(platform, request);
    case InfoRequest::kNone:
      break;
  }
  RunState run(platform);
  TranslationState translation;
  ConsoleDiagnostics diagnostics(run);
  CheckReport check(run);

  RunOutcome outcome = RunOutcome::FromStartup(Initialise(run, translation));
  if (run.Traits().Report == ModeReport::kLocated) {
    translation.Diagnostics = &check;
  } else {
    translation.Diagnostics = &diagnostics;
  }
  if (outcome.IsCompleted()) outcome = Convert(run, translation);
  return ExitStatus(Finish(run, std::move(outcome)));
}

}  // namespace kaplor
