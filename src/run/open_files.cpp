#include "run/open_files.h"

#include "run/posix_names.h"
#include "text/text_helpers.h"

namespace kaplor {

void OpenInput(RunState& run) {
  run.InFileName = LeftPart(run.InFileName, kFileNameLength);
  if (!run.InFile.Open(ResolveDosName(run.InFileName.View()))) {
    run.ErrorCode = RunError::kInputNotFound;
    return;
  }
  run.InOpen = true;
}

void OpenOutput(RunState& run) {
  run.OutFileName = LeftPart(run.OutFileName, kFileNameLength);
  const std::string path = ResolveDosName(run.OutFileName.View());
  // Creating the output would truncate the input before it is read.
  if (IsSameFile(run.InFile.Descriptor(), path)) {
    run.ErrorCode = RunError::kOutputIsInput;
    return;
  }
  if (!run.OutFile.Create(path)) {
    run.ErrorCode = RunError::kOutputNotOpened;
    return;
  }
  run.OutOpen = true;
}

}  // namespace kaplor
