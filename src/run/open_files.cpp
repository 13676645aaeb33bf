#include "run/open_files.h"

#include <cerrno>

#include "run/file_names.h"
#include "run/posix_names.h"
#include "text/char_class.h"
#include "translate/header.h"

namespace kaplor {
namespace {

// Whether the last component of name ends in extension (".SCN"), in any
// case.
bool LastComponentEndsIn(const ShortString& name, std::string_view extension) {
  const std::string_view last = name.View().substr(SplitFileName(name).Directory.View().size());
  if (last.size() < extension.size()) return false;
  const std::string_view end = last.substr(last.size() - extension.size());
  for (std::size_t i = 0; i < extension.size(); ++i) {
    if (UpCase(end[i]) != extension[i]) return false;
  }
  return true;
}

// The input's last component as the file system spells it, without its
// extension.
std::string_view InputBaseOnDisk(const RunState& run) {
  std::string_view last = run.InPath;
  if (const std::size_t slash = last.rfind('/'); slash != std::string_view::npos) {
    last.remove_prefix(slash + 1);
  }
  return last.substr(0, last.find('.'));
}

std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

RunError OpenInput(RunState& run) {
  run.InFileName = CutFileName(run.InFileName);
  run.InWritten = CutFileName(run.InWritten);
  run.InPath = ResolveDosName(SpellFileName(run.InWritten, {}, run.InDefaultExtension).View());
  if (!run.InFile.Open(run.InPath)) {
    run.OpenError = run.InFile.Error();
    const bool missing = run.OpenError == ENOENT || run.OpenError == ENOTDIR;
    return missing ? RunError::kInputNotFound : RunError::kInputNotOpened;
  }
  run.InOpen = true;
  return RunError::kNone;
}

RunError OpenOutput(RunState& run) {
  run.OutFileName = CutFileName(run.OutFileName);
  run.OutWritten = CutFileName(run.OutWritten);
  // An existing file is found whatever its case; a new one gets the
  // spelling.
  const std::string path =
      ResolveDosName(SpellFileName(run.OutWritten, run.OutBaseFromInput ? InputBaseOnDisk(run) : "",
                                   run.OutDefaultExtension)
                         .View());
  // Creating the output would truncate the input before it is read.
  if (IsSameFile(run.InFile.Descriptor(), path)) return RunError::kOutputIsInput;
  if (run.ImportOption) {
    // The code the layout is drawn from, or the layout it came from, may
    // be there: an import only creates.
    if (LastComponentEndsIn(run.OutFileName, ".PRG") ||
        LastComponentEndsIn(run.OutFileName, ".FMT")) {
      return RunError::kOutputIsScreenCode;
    }
    bool exists = false;
    if (!run.OutFile.CreateNew(path, exists)) {
      run.OpenError = run.OutFile.Error();
      return exists ? RunError::kLayoutExists : RunError::kOutputNotOpened;
    }
    run.OutOpen = true;
    return RunError::kNone;
  }
  // A shell's "kaplor *.scn" with exactly two layouts would replace the
  // second one.
  if (LastComponentEndsIn(run.OutFileName, ".SCN")) return RunError::kOutputIsLayout;
  std::string start;
  if (!run.OutFile.OpenToReplace(path, start)) {
    run.OpenError = run.OutFile.Error();
    return RunError::kOutputNotOpened;
  }
  // Code written by hand may be the only copy there is: only a file that
  // KAPLOR made, or an empty one, is replaced.
  if (!start.empty() && !MarksGeneratedFile(FirstLine(start))) {
    run.OutFile.Abandon();
    return RunError::kOutputNotByKaplor;
  }
  if (!run.OutFile.Truncate()) {
    run.OpenError = run.OutFile.Error();
    return RunError::kOutputNotOpened;
  }
  run.OutOpen = true;
  return RunError::kNone;
}

}  // namespace kaplor
