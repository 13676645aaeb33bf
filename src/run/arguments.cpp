#include "run/arguments.h"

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
  // A preview shows the screen of a layout, a starter layout comes from a
  // table: neither goes with a check or an import, nor with each other.
  enum Exclusive : unsigned { kCheck, kImport, kPreview, kFromTable, kExclusives };
  constexpr auto bit = [](Exclusive e) { return 1u << e; };
  // For each, the bits of those it does not go with.
  constexpr unsigned kConflicts[kExclusives] = {
      bit(kPreview) | bit(kFromTable), bit(kPreview) | bit(kFromTable),
      bit(kCheck) | bit(kImport) | bit(kFromTable), bit(kCheck) | bit(kImport) | bit(kPreview)};
  // Each exclusive option seen, where it first stands.
  std::optional<std::size_t> seen[kExclusives];
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::optional<Exclusive> exclusive;
    if (!IsLongOption(argument)) {
      rest.push_back(argument);
    } else if (SameIgnoringCase(argument, "--check")) {
      run.CheckOption = true;
      exclusive = kCheck;
    } else if (SameIgnoringCase(argument, "--utf8")) {
      run.Utf8Option = true;
    } else if (SameIgnoringCase(argument, "--import")) {
      run.ImportOption = true;
      exclusive = kImport;
    } else if (SameIgnoringCase(argument, "--preview")) {
      run.PreviewOption = true;
      exclusive = kPreview;
    } else if (const std::optional<std::string_view> table = OptionValue(argument, "--dbf=")) {
      run.TableNames.emplace_back(*table);
    } else if (const std::optional<std::string_view> table = OptionValue(argument, "--from-dbf=")) {
      run.StarterTable = std::string(*table);
      exclusive = kFromTable;
    } else if (error == RunError::kNone) {
      run.UsageReason = std::string(kUnknownOption) + argument;
      error = RunError::kUsage;
    }
    if (!exclusive || error != RunError::kNone) continue;
    for (unsigned other = kCheck; other < kExclusives; ++other) {
      if (seen[other] && (kConflicts[*exclusive] & (1u << other)) != 0) {
        run.UsageReason =
            std::string(kOptionsDoNotCombine) + arguments[*seen[other]] + ' ' + argument;
        error = RunError::kUsage;
        break;
      }
    }
    if (!seen[*exclusive]) seen[*exclusive] = i;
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
    } else if (names == 0 && run.StarterTable) {
      // A starter layout's one name is the layout's.
      run.OutFileName = CutFileName(copy);
      run.OutWritten = CutFileName(list.Items[i]);
      names = 2;
    } else if (names == 0) {
      run.InFileName = CutFileName(copy);
      run.InWritten = CutFileName(list.Items[i]);
      names = 1;
    } else if (names == 1) {
      run.OutFileName = CutFileName(copy);
      run.OutWritten = CutFileName(list.Items[i]);
      names = 2;
    } else {
      run.UsageReason = std::string(kTooManyNames) + std::string(copy.View());
      error = RunError::kUsage;
    }
  }
  if (error != RunError::kNone) return error;
  // The table names the layout when no name does; opening it completes
  // the names.
  if (run.StarterTable) return RunError::kNone;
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
                                       bool format_option, bool import_option) {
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
  names.In.Append(!names.InDefaultExtension ? in.Extension.View() : (import_option ? code : "SCN"));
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
  names.Out.Append(!names.OutDefaultExtension ? out.Extension.View()
                                              : (import_option ? "SCN" : code));
  return names;
}

}  // namespace

RunError CompleteFileNames(RunState& run) {
  const std::optional<CompletedNames> dos =
      Complete(run.InFileName, run.OutFileName, run.FormatOption, run.ImportOption);
  if (!dos) {
    run.UsageReason = std::string(kNotAFileName) + std::string(run.InFileName.View());
    return RunError::kUsage;
  }
  // The same names as written: upper-casing moves no letter, so the two
  // complete alike.
  const std::optional<CompletedNames> written =
      Complete(run.InWritten, run.OutWritten, run.FormatOption, run.ImportOption);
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
