#include "run/open_files.h"

#include "run/posix_names.h"

namespace kaplor {

RunError OpenInput(RunState& run) {
  run.InFileName = CutFileName(run.InFileName);
  if (!run.InFile.Open(ResolveDosName(run.InFileName.View()))) return RunError::kInputNotFound;
  run.InOpen = true;
  return RunError::kNone;
}

RunError OpenOutput(RunState& run) {
  run.OutFileName = CutFileName(run.OutFileName);
  const std::string path = ResolveDosName(run.OutFileName.View());
  // Creating the output would truncate the input before it is read.
  if (IsSameFile(run.InFile.Descriptor(), path)) return RunError::kOutputIsInput;
  if (!run.OutFile.Create(path)) return RunError::kOutputNotOpened;
  run.OutOpen = true;
  return RunError::kNone;
}

}  // namespace kaplor
