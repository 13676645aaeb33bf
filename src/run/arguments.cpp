#include "run/arguments.h"

#include "run/command_tail.h"
#include "run/file_names.h"
#include "run/posix_command_tail.h"
#include "text/char_class.h"
#include "text/text_helpers.h"

namespace kaplor {

namespace {

bool SameIgnoringCase(std::string_view argument, std::string_view option) {
  if (argument.size() != option.size()) return false;
  for (std::size_t i = 0; i < option.size(); ++i) {
    if (UpCase(argument[i]) != UpCase(option[i])) return false;
  }
  return true;
}

bool IsLongOption(std::string_view argument) { return argument.substr(0, 2) == "--"; }

// '/F' and '/' are options; '/home/me/screen' is a name.
bool IsOptionArgument(const ShortString& argument) {
  return CharAt(argument, 1) == '/' && argument.View().find('/', 1) == std::string_view::npos;
}

}  // namespace

InfoRequest FindInfoRequest(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    for (std::string_view help : {"--help", "-h", "-?", "/?"}) {
      if (SameIgnoringCase(argument, help)) return InfoRequest::kHelp;
    }
    if (SameIgnoringCase(argument, "--version")) return InfoRequest::kVersion;
  }
  return InfoRequest::kNone;
}

RunError TakeLongOptions(RunState& run, const std::vector<std::string>& arguments,
                         std::vector<std::string>& rest) {
  rest.clear();
  RunError error = RunError::kNone;
  for (const std::string& argument : arguments) {
    if (!IsLongOption(argument)) {
      rest.push_back(argument);
    } else if (SameIgnoringCase(argument, "--check")) {
      run.CheckOption = true;
    } else if (SameIgnoringCase(argument, "--utf8")) {
      run.Utf8Option = true;
    } else if (SameIgnoringCase(argument, "--import")) {
      run.ImportOption = true;
    } else {
      error = RunError::kUsage;
    }
  }
  return error;
}

RunError ParseArguments(RunState& run) {
  run.InFileName.Clear();
  run.OutFileName.Clear();
  // Long options never reach the command tail, so its limits cannot lose
  // one.
  std::vector<std::string> tail_arguments;
  if (const RunError error = TakeLongOptions(run, run.System.Arguments, tail_arguments);
      error != RunError::kNone) {
    return error;
  }
  const ArgumentList list = SplitCommandTail(FormCommandTail(tail_arguments));
  RunError error = RunError::kNone;
  int names = 0;
  for (int i = 0; i < list.Count && error == RunError::kNone; ++i) {
    ShortString copy = list.Items[i];
    UpperCase(copy);
    const char first = CharAt(copy, 1);
    if (IsOptionArgument(copy)) {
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
  // The extension is looked for in the last component only, so dotted
  // directories ("app.v2/screen", "../screen") keep their dots.
  const FileNameParts in = SplitFileName(run.InFileName);
  FileNameParts out = SplitFileName(run.OutFileName);
  if (IsEmpty(in.Base)) return RunError::kUsage;
  // An import reads screen code and writes a layout.
  const std::string_view code = run.FormatOption ? "FMT" : "PRG";
  const ShortString in_extension =
      !IsEmpty(in.Extension) ? in.Extension : ShortString(run.ImportOption ? code : "SCN");
  ShortString out_name;
  if (IsEmpty(out.Base)) {
    // No directory or drive of its own: the input's, as the input has it;
    // otherwise the input's last component in the output's directory.
    out_name = IsEmpty(out.Directory) ? in.Directory : out.Directory;
    out_name.Append(in.Base.View());
  } else {
    out_name = out.Directory;
    out_name.Append(out.Base.View());
  }
  const ShortString out_extension =
      !IsEmpty(out.Extension) ? out.Extension : ShortString(run.ImportOption ? "SCN" : code);

  run.InFileName = in.Directory;
  run.InFileName.Append(in.Base.View());
  AppendChar(run.InFileName, '.');
  run.InFileName.Append(in_extension.View());
  run.OutFileName = out_name;
  AppendChar(run.OutFileName, '.');
  run.OutFileName.Append(out_extension.View());
  return RunError::kNone;
}

}  // namespace kaplor
