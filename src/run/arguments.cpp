#include "run/arguments.h"

#include <algorithm>
#include <optional>

#include "run/command_tail.h"
#include "run/console_texts.h"
#include "run/file_names.h"
#include "run/posix_command_tail.h"
#include "text/char_class.h"
#include "text/text_helpers.h"

namespace kaplor {

namespace {

bool IsLongOption(std::string_view argument) { return argument.substr(0, 2) == "--"; }

// The long options as --help shows them, and the names they are matched by.
struct KnownOption {
  std::string_view Name;
  std::string_view Shown;
};
constexpr KnownOption kKnownOptions[] = {
    {"--check", "--check"},     {"--utf8", "--utf8"},       {"--import", "--import"},
    {"--preview", "--preview"}, {"--dbf", "--dbf=FILE"},    {"--from-dbf", "--from-dbf=FILE"},
    {"--help", "--help"},       {"--version", "--version"},
};

// Whether a and b are at most one edit apart, in any case: a letter left
// out, added or changed, or two neighbours swapped.
bool OneEditApart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t i = 0;
  while (i < a.size() && UpCase(a[i]) == UpCase(b[i])) ++i;
  if (i == a.size()) return true;
  if (a.size() < b.size()) return SameIgnoringCase(a.substr(i), b.substr(i + 1));
  if (SameIgnoringCase(a.substr(i + 1), b.substr(i + 1))) return true;
  return i + 1 < a.size() && UpCase(a[i]) == UpCase(b[i + 1]) && UpCase(a[i + 1]) == UpCase(b[i]) &&
         SameIgnoringCase(a.substr(i + 2), b.substr(i + 2));
}

// Why an unknown long option is refused: with the one known option it is
// a typing error of, where there is exactly one.
std::string UnknownLongOption(std::string_view argument) {
  std::string reason = std::string(kUnknownOption) + std::string(argument);
  const std::string_view name = argument.substr(0, argument.find('='));
  const KnownOption* meant = nullptr;
  for (const KnownOption& option : kKnownOptions) {
    if (!OneEditApart(name, option.Name)) continue;
    if (meant != nullptr) return reason;
    meant = &option;
  }
  if (meant != nullptr) {
    reason += kDidYouMeanStart;
    reason += meant->Shown;
    reason += kDidYouMeanEnd;
  }
  return reason;
}

// The value of an option "--name=VALUE", name in any case; nothing for
// another option or an empty value.
std::optional<std::string_view> OptionValue(std::string_view argument, std::string_view name) {
  if (argument.size() <= name.size() || !SameIgnoringCase(argument.substr(0, name.size()), name)) {
    return std::nullopt;
  }
  return argument.substr(name.size());
}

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
  // Each option that chooses the mode, where it first stands.
  std::optional<std::size_t> seen[kModeOptions.size()];
  const auto index = [](ModeOption option) {
    return static_cast<std::size_t>(std::find(kModeOptions.begin(), kModeOptions.end(), option) -
                                    kModeOptions.begin());
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::optional<ModeOption> chooses;
    if (!IsLongOption(argument)) {
      // Any other argument that begins with '-' is an option too, taken
      // here so that the command tail's limit never loses one.
      if (argument.starts_with("-") && error == RunError::kNone) {
        run.UsageReason = std::string(kUnknownOption) + argument;
        error = RunError::kUsage;
      }
      rest.push_back(argument);
    } else if (SameIgnoringCase(argument, "--check")) {
      chooses = ModeOption::kCheck;
    } else if (SameIgnoringCase(argument, "--utf8")) {
      run.Utf8Option = true;
    } else if (SameIgnoringCase(argument, "--import")) {
      chooses = ModeOption::kImport;
    } else if (SameIgnoringCase(argument, "--preview")) {
      chooses = ModeOption::kPreview;
    } else if (const std::optional<std::string_view> table = OptionValue(argument, "--dbf=")) {
      run.TableNames.emplace_back(*table);
    } else if (const std::optional<std::string_view> table = OptionValue(argument, "--from-dbf=")) {
      run.StarterTable = std::string(*table);
      chooses = ModeOption::kFromTable;
    } else if (error == RunError::kNone) {
      run.UsageReason = UnknownLongOption(argument);
      error = RunError::kUsage;
    }
    if (!chooses || error != RunError::kNone) continue;
    if (const std::optional<RunMode> mode = WithOption(run.Mode, *chooses)) {
      run.Mode = *mode;
      if (!seen[index(*chooses)]) seen[index(*chooses)] = i;
      continue;
    }
    // Named with the first option seen that makes no mode with this one.
    for (const ModeOption other : kModeOptions) {
      const std::optional<std::size_t> at = seen[index(other)];
      if (at && !WithOption(*WithOption(RunMode::kConvert, other), *chooses)) {
        run.UsageReason = std::string(kOptionsDoNotCombine) + arguments[*at] + ' ' + argument;
        break;
      }
    }
    error = RunError::kUsage;
  }
  return error;
}

RunError ParseArguments(RunState& run) {
  run.InFileName.Clear();
  run.OutFileName.Clear();
  run.InWritten.Clear();
  run.OutWritten.Clear();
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
    } else if (first == '-') {
      // Not one of the help forms, and the long options are gone: an
      // option, never a name.
      run.UsageReason = std::string(kUnknownOption) + std::string(list.Items[i].View());
      error = RunError::kUsage;
    } else if (first == '<' || first == '>') {
      // A redirection the shell did not take: not a name.
    } else if (names < 2) {
      // A starter layout's one name is the layout's.
      const bool output = names == 1 || run.Traits().Input == ModeInput::kTable;
      (output ? run.OutNameCut : run.InNameCut) = IsCutByLimit(list.Items[i]);
      (output ? run.OutFileName : run.InFileName) = CutFileName(copy);
      (output ? run.OutWritten : run.InWritten) = CutFileName(list.Items[i]);
      names = output ? 2 : 1;
    } else {
      run.UsageReason = std::string(kTooManyNames) + std::string(copy.View());
      error = RunError::kUsage;
    }
  }
  if (error != RunError::kNone) return error;
  // The table names the layout when no name does; opening it completes
  // the names.
  if (run.Traits().Input == ModeInput::kTable) return RunError::kNone;
  if (names == 0) {
    run.UsageReason = kNoInputName;
    return RunError::kUsage;
  }
  return CompleteFileNames(run);
}

RunError ParseOption(RunState& run, ShortString argument) {
  Delete(argument, 1, 1);
  while (!IsEmpty(argument)) {
    const char letter = UpCase(PopFirst(argument));
    if (letter != 'F') {
      run.UsageReason = std::string(kUnknownOption) + '/' + letter;
      return RunError::kUsage;
    }
    run.FormatOption = true;
  }
  return RunError::kNone;
}

namespace {

struct CompletedNames {
  ShortString In;
  ShortString Out;
  bool InDefaultExtension = false;
  bool OutDefaultExtension = false;
  bool OutBaseFromInput = false;
};

// Both names completed; nullopt when the input has no base.
std::optional<CompletedNames> Complete(const ShortString& in_name, const ShortString& out_name,
                                       bool format_option, bool reads_code) {
  // The extension is looked for in the last component only, so dotted
  // directories ("app.v2/screen", "../screen") keep their dots.
  const FileNameParts in = SplitFileName(in_name);
  const FileNameParts out = SplitFileName(out_name);
  if (IsEmpty(in.Base)) return std::nullopt;
  CompletedNames names;
  names.InDefaultExtension = IsEmpty(in.Extension);
  names.OutDefaultExtension = IsEmpty(out.Extension);
  names.OutBaseFromInput = IsEmpty(out.Base);
  // An import reads screen code and writes a layout.
  const std::string_view code = format_option ? "FMT" : "PRG";
  names.In = in.Directory;
  names.In.Append(in.Base.View());
  AppendChar(names.In, '.');
  names.In.Append(!names.InDefaultExtension ? in.Extension.View() : (reads_code ? code : "SCN"));
  if (names.OutBaseFromInput) {
    // No directory or drive of its own: the input's, as the input has it;
    // otherwise the input's last component in the output's directory.
    names.Out = IsEmpty(out.Directory) ? in.Directory : out.Directory;
    names.Out.Append(in.Base.View());
  } else {
    names.Out = out.Directory;
    names.Out.Append(out.Base.View());
  }
  AppendChar(names.Out, '.');
  names.Out.Append(!names.OutDefaultExtension ? out.Extension.View() : (reads_code ? "SCN" : code));
  return names;
}

}  // namespace

RunError CompleteFileNames(RunState& run) {
  const std::optional<CompletedNames> dos = Complete(
      run.InFileName, run.OutFileName, run.FormatOption, run.Traits().Input == ModeInput::kCode);
  if (!dos) {
    run.UsageReason = std::string(kNotAFileName) + std::string(run.InFileName.View());
    return RunError::kUsage;
  }
  // The same names as written: upper-casing moves no letter, so the two
  // complete alike.
  const std::optional<CompletedNames> written = Complete(
      run.InWritten, run.OutWritten, run.FormatOption, run.Traits().Input == ModeInput::kCode);
  run.InFileName = dos->In;
  run.OutFileName = dos->Out;
  run.InWritten = written->In;
  run.OutWritten = written->Out;
  run.InDefaultExtension = dos->InDefaultExtension;
  run.OutDefaultExtension = dos->OutDefaultExtension;
  run.OutBaseFromInput = dos->OutBaseFromInput;
  return RunError::kNone;
}

}  // namespace kaplor
