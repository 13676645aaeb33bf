/*
 * Splits a DOS-style name into directory, base and extension, and rebuilds it with the letter case
 * a case-sensitive file system needs. SpellFileName relies on SplitFileName, which leaves the
 * drive prefix in the directory part, so recasing never touches drive or directories.
 */
#include "run/file_names.h"

#include <algorithm>
#include <string>

#include "text/char_class.h"

namespace kaplor {

std::string_view WithoutDrivePrefix(std::string_view name) {
  const bool letter = !name.empty() && IsUpper(UpCase(name[0]));
  if (letter && name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  return name;
}

FileNameParts SplitFileName(const ShortString& name) {
  const std::string_view text = name.View();
  // Starts just past any drive prefix: "C:name" gives 6 - 4 = 2, so "C:" becomes the directory
  // even without a separator.
  std::size_t last_start = text.size() - WithoutDrivePrefix(text).size();
  for (std::size_t i = text.size(); i > last_start; --i) {
    if (IsNameSeparator(text[i - 1])) {
      last_start = i;
      break;
    }
  }
  const std::string_view last = text.substr(last_start);
  // The first dot decides: "A.B.C" has base "A" and extension "B.C". Without a dot, npos makes the
  // base the whole component.
  const std::size_t dot = last.find('.');
  FileNameParts parts;
  parts.Directory = text.substr(0, last_start);
  parts.Base = last.substr(0, dot);
  if (dot != std::string_view::npos) parts.Extension = last.substr(dot + 1);
  return parts;
}

ShortString SpellFileName(const ShortString& written, std::string_view base_spelling,
                          bool default_extension) {
  const FileNameParts parts = SplitFileName(written);
  std::string base(parts.Base.View());
  // The cut to 79 characters may have shortened the base: what is left of
  // it takes the spelling's case.
  const std::size_t common = std::min(base.size(), base_spelling.size());
  const bool same = SameIgnoringCase(std::string_view(base_spelling).substr(0, common),
                                     std::string_view(base).substr(0, common));
  // With base "REPOR" and spelling "Report", five letters are compared and the base becomes
  // "Repor".
  if (same) base.replace(0, common, base_spelling.substr(0, common));
  std::string extension(parts.Extension.View());
  if (default_extension) {
    bool upper = false;
    // Runs after the recasing above, so "Repor" yields "PRG" and "repor" yields "prg".
    for (const char c : base) upper = upper || IsUpper(c);
    for (char& c : extension) c = upper ? UpCase(c) : LowCase(c);
  }
  ShortString spelled = parts.Directory;
  spelled.Append(base);
  // The dot only where the name has one: the cut may have taken it.
  if (written.Size() > parts.Directory.Size() + parts.Base.Size()) AppendChar(spelled, '.');
  spelled.Append(extension);
  return spelled;
}

}  // namespace kaplor
