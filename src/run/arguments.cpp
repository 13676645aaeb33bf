#include "run/arguments.h"

#include "run/command_tail.h"
#include "run/posix_command_tail.h"
#include "text/char_class.h"
#include "text/text_helpers.h"

namespace kaplor {

namespace {

bool IsOption(const std::string& argument, std::string_view option) {
  if (argument.size() != option.size()) return false;
  for (std::size_t i = 0; i < option.size(); ++i) {
    if (UpCase(argument[i]) != UpCase(option[i])) return false;
  }
  return true;
}

}  // namespace

InfoRequest FindInfoRequest(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (IsOption(argument, "--help")) return InfoRequest::kHelp;
    if (IsOption(argument, "--version")) return InfoRequest::kVersion;
  }
  return InfoRequest::kNone;
}

RunError ParseArguments(RunState& run) {
  run.InFileName.Clear();
  run.OutFileName.Clear();
  const ArgumentList list = SplitCommandTail(FormCommandTail(run.System.Arguments));
  RunError error = RunError::kNone;
  int names = 0;
  for (int i = 0; i < list.Count && error == RunError::kNone; ++i) {
    ShortString copy = list.Items[i];
    UpperCase(copy);
    const char first = CharAt(copy, 1);
    if (first == '/') {
      error = ParseOption(run, copy);
    } else if (first == '<' || first == '>') {
      // A redirection the shell did not take: not a name.
    } else if (names == 0) {
      run.InFileName = CutFileName(copy);
      names = 1;
    } else if (names == 1) {
      run.OutFileName = CutFileName(copy);
      names = 2;
    } else {
      error = RunError::kUsage;
    }
  }
  if (error != RunError::kNone) return error;
  return CompleteFileNames(run);
}

RunError ParseOption(RunState& run, ShortString argument) {
  Delete(argument, 1, 1);
  while (!IsEmpty(argument)) {
    if (UpCase(PopFirst(argument)) != 'F') return RunError::kUsage;
    run.FormatOption = true;
  }
  return RunError::kNone;
}

RunError CompleteFileNames(RunState& run) {
  // The split is at the first dot, wherever it stands.
  const ShortString in_base = BeforeDelimiter(run.InFileName, ".");
  ShortString in_extension = AfterDelimiter(run.InFileName, ".");
  ShortString out_base = BeforeDelimiter(run.OutFileName, ".");
  ShortString out_extension = AfterDelimiter(run.OutFileName, ".");
  if (IsEmpty(in_base)) return RunError::kUsage;
  if (IsEmpty(in_extension)) in_extension = "SCN";
  if (IsEmpty(out_base)) out_base = in_base;
  if (IsEmpty(out_extension)) out_extension = run.FormatOption ? "FMT" : "PRG";

  run.InFileName = in_base;
  AppendChar(run.InFileName, '.');
  run.InFileName.Append(in_extension.View());
  run.OutFileName = out_base;
  AppendChar(run.OutFileName, '.');
  run.OutFileName.Append(out_extension.View());
  return RunError::kNone;
}

}  // namespace kaplor
