#include "run/file_names.h"

namespace kaplor {

std::string_view WithoutDrivePrefix(std::string_view name) {
  const bool letter =
      !name.empty() && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  if (letter && name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  return name;
}

FileNameParts SplitFileName(const ShortString& name) {
  const std::string_view text = name.View();
  std::size_t last_start = text.size() - WithoutDrivePrefix(text).size();
  for (std::size_t i = text.size(); i > last_start; --i) {
    if (IsNameSeparator(text[i - 1])) {
      last_start = i;
      break;
    }
  }
  const std::string_view last = text.substr(last_start);
  const std::size_t dot = last.find('.');
  FileNameParts parts;
  parts.Directory = text.substr(0, last_start);
  parts.Base = last.substr(0, dot);
  if (dot != std::string_view::npos) parts.Extension = last.substr(dot + 1);
  return parts;
}

}  // namespace kaplor
