#include "run/open_files.h"

#include "run/file_names.h"
#include "run/posix_names.h"
#include "text/char_class.h"

namespace kaplor {
namespace {

bool EndsInLayoutExtension(const ShortString& name) {
  constexpr std::string_view kLayout = ".SCN";
  const std::string_view last = name.View().substr(SplitFileName(name).Directory.View().size());
  if (last.size() < kLayout.size()) return false;
  const std::string_view end = last.substr(last.size() - kLayout.size());
  for (std::size_t i = 0; i < kLayout.size(); ++i) {
    if (UpCase(end[i]) != kLayout[i]) return false;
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
  // A shell's "kaplor *.scn" with exactly two layouts would replace the
  // second one.
  if (EndsInLayoutExtension(run.OutFileName)) return RunError::kOutputIsLayout;
  if (!run.OutFile.Create(path)) return RunError::kOutputNotOpened;
  run.OutOpen = true;
  return RunError::kNone;
}

}  // namespace kaplor
