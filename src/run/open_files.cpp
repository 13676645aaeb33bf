#include "run/open_files.h"

#include "run/file_names.h"
#include "run/posix_names.h"
#include "text/char_class.h"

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

}  // namespace

RunError OpenInput(RunState& run) {
  run.InFileName = CutFileName(run.InFileName);
  run.InPath = ResolveDosName(run.InFileName.View());
  if (!run.InFile.Open(run.InPath)) return RunError::kInputNotFound;
  run.InOpen = true;
  return RunError::kNone;
}

RunError OpenOutput(RunState& run) {
  run.OutFileName = CutFileName(run.OutFileName);
  const std::string path = ResolveDosName(run.OutFileName.View());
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
      return exists ? RunError::kLayoutExists : RunError::kOutputNotOpened;
    }
    run.OutOpen = true;
    return RunError::kNone;
  }
  // A shell's "kaplor *.scn" with exactly two layouts would replace the
  // second one.
  if (LastComponentEndsIn(run.OutFileName, ".SCN")) return RunError::kOutputIsLayout;
  if (!run.OutFile.Create(path)) return RunError::kOutputNotOpened;
  run.OutOpen = true;
  return RunError::kNone;
}

}  // namespace kaplor
