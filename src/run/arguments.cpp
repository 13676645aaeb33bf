#include "run/arguments.h"

#include "run/command_tail.h"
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

void ParseArguments(RunState& run) {
  run.InFileName.Clear();
  run.OutFileName.Clear();
  const ArgumentList list = SplitCommandTail(run.System);
  int names = 0;
  for (int i = 0; i < list.Count && run.ErrorCode == RunError::kNone; ++i) {
    ShortString copy = list.Items[i];
    UpperCase(copy);
    const char first = CharAt(copy, 1);
    if (first == '/') {
      ParseOption(run, copy);
    } else if (first == '<' || first == '>') {
      // A redirection the shell did not take: not a name.
    } else if (names == 0) {
      run.InFileName = LeftPart(copy, kFileNameLength);
      names = 1;
    } else if (names == 1) {
      run.OutFileName = LeftPart(copy, kFileNameLength);
      names = 2;
    } else {
      run.ErrorCode = RunError::kUsage;
    }
  }
  if (run.ErrorCode == RunError::kNone) CompleteFileNames(run);
}

void ParseOption(RunState& run, ShortString argument) {
  Delete(argument, 1, 1);
  while (run.ErrorCode == RunError::kNone && !IsEmpty(argument)) {
    if (UpCase(PopFirst(argument)) == 'F') {
      run.FormatOption = true;
    } else {
      run.ErrorCode = RunError::kUsage;
    }
  }
}

void CompleteFileNames(RunState& run) {
  // The split is at the first dot, wherever it stands.
  const ShortString in_base = BeforeDelimiter(run.InFileName, ".");
  ShortString in_extension = AfterDelimiter(run.InFileName, ".");
  ShortString out_base = BeforeDelimiter(run.OutFileName, ".");
  ShortString out_extension = AfterDelimiter(run.OutFileName, ".");
  if (IsEmpty(in_base)) {
    run.ErrorCode = RunError::kUsage;
    return;
  }
  if (IsEmpty(in_extension)) in_extension = "SCN";
  if (IsEmpty(out_base)) out_base = in_base;
  if (IsEmpty(out_extension)) out_extension = run.FormatOption ? "FMT" : "PRG";

  run.InFileName = in_base;
  AppendChar(run.InFileName, '.');
  run.InFileName.Append(in_extension.View());
  run.OutFileName = out_base;
  AppendChar(run.OutFileName, '.');
  run.OutFileName.Append(out_extension.View());
}

}  // namespace kaplor
