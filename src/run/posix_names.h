// DOS file names on a POSIX file system.
//
// A drive prefix ("C:") is dropped; a name that then begins with '\' or '/'
// starts at the root; both '\' and '/' separate directories. Each component
// is matched against the entries of its directory without regard to ASCII
// case: an exact match first, otherwise the first match in byte order. A
// component with no match is kept as written, so a new output file gets the
// name as the user gave it.
#ifndef KAPLOR_RUN_POSIX_NAMES_H
#define KAPLOR_RUN_POSIX_NAMES_H

#include <string>
#include <string_view>

namespace kaplor {

std::string ResolveDosName(std::string_view dos_name);
// What follows the last '/' of a path.
inline std::string_view LastComponent(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Whether path names the file open as fd (same device and inode).
bool IsSameFile(int fd, const std::string& path);

}  // namespace kaplor

#endif
