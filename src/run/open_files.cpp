#include "run/open_files.h"

#include <algorithm>
#include <cerrno>

#include "run/file_names.h"
#include "run/posix_names.h"
#include "run/posix_table_file.h"
#include "run/report.h"
#include "text/char_class.h"
#include "translate/header.h"

namespace kaplor {
namespace {

// Whether the last component of name ends in extension (".SCN"), in any
// case.
bool LastComponentEndsIn(const ShortString& name, std::string_view extension) {
  const std::string_view last = name.View().substr(SplitFileName(name).Directory.View().size());
  if (last.size() < extension.size()) return false;
  return SameIgnoringCase(last.substr(last.size() - extension.size()), extension);
}

// The input's last component as the file system spells it, without its
// extension.
std::string_view InputBaseOnDisk(const RunState& run) {
  const std::string_view last = LastComponent(run.InPath);
  return last.substr(0, last.find('.'));
}

// A table's name as written, with the default extension where it has
// none, spelled as a default extension is.
std::string WithTableExtension(const std::string& written) {
  const std::string_view last = LastComponent(written);
  if (last.find('.') != std::string_view::npos) return written;
  const bool upper = std::any_of(last.begin(), last.end(), [](char c) { return IsUpper(c); });
  return written + (upper ? ".DBF" : ".dbf");
}

// name: with its extension.
RunError ReadTable(RunState& run, const std::string& name, std::string& path, TableHeader& table) {
  path = ResolveDosName(name);
  const TableRead read = ReadTableFile(path, table, run.OpenError);
  if (read == TableRead::kRead) return RunError::kNone;
  run.FailedTable = name;
  switch (read) {
    case TableRead::kNotFound:
      return RunError::kTableNotFound;
    case TableRead::kNotOpened:
      return RunError::kTableNotOpened;
    default:
      return RunError::kNotATable;
  }
}

std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

RunError OpenInput(RunState& run) {
  // Said once, as finally cut: as written, or once completed.
  if (run.InNameCut || IsCutByLimit(run.InWritten)) {
    ShowNameCut(run, CutFileName(run.InWritten).View());
  }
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
  if (run.OutNameCut || IsCutByLimit(run.OutWritten)) {
    ShowNameCut(run, CutFileName(run.OutWritten).View());
  }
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
  if (run.Traits().Output == ModeOutput::kLayoutFile) {
    // The code the layout is drawn from, or the layout it came from, may
    // be there: an import only creates, and so does a starter layout.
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

RunError OpenTables(RunState& run) {
  for (const std::string& written : run.TableNames) {
    std::string path;
    TableHeader table;
    if (const RunError error = ReadTable(run, WithTableExtension(written), path, table);
        error != RunError::kNone) {
      return error;
    }
    run.Tables.Add({TableAlias(path), std::move(table)});
  }
  return RunError::kNone;
}

RunError OpenStarterTable(RunState& run) {
  const std::string name = WithTableExtension(run.StarterTable);
  if (const RunError error = ReadTable(run, name, run.InPath, run.StarterHeader);
      error != RunError::kNone) {
    return error;
  }
  // The progress line names the table in the DOS form of the others.
  run.InFileName = CutFileName(ShortString(name));
  UpperCase(run.InFileName);
  // The layout: the name given, or the table's last component as the
  // file system spells it, here; its default extension SCN.
  const FileNameParts out = SplitFileName(run.OutWritten);
  ShortString written = out.Directory;
  written.Append(IsEmpty(out.Base) ? InputBaseOnDisk(run) : out.Base.View());
  AppendChar(written, '.');
  run.OutDefaultExtension = IsEmpty(out.Extension);
  written.Append(run.OutDefaultExtension ? std::string_view("SCN") : out.Extension.View());
  run.OutWritten = CutFileName(written);
  run.OutFileName = run.OutWritten;
  UpperCase(run.OutFileName);
  run.OutBaseFromInput = false;
  return RunError::kNone;
}

}  // namespace kaplor
