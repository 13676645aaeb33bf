/*
 * Turns a DOS-style name into a path by walking it component by component, the path built so far
 * being the directory searched for the next. A component that is not found does not stop the walk,
 * so the result may name nothing. IsSameFile then tells whether such a path leads to a file that
 * is already open.
 */
#include "run/posix_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <optional>

#include "run/file_names.h"
#include "text/char_class.h"

namespace kaplor {
namespace {

// lstat does not follow links, so a dangling symbolic link counts as existing.
bool Exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

// The entry of directory that matches component without regard to case,
// the first in byte order when several do.
std::optional<std::string> FindEntry(const std::string& directory, std::string_view component) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (SameIgnoringCase(name, component) && (!best || name < *best)) best = std::string(name);
  }
  ::closedir(dir);
  return best;
}

}  // namespace

std::string ResolveDosName(std::string_view dos_name) {
  dos_name = WithoutDrivePrefix(dos_name);
  std::string path;
  if (!dos_name.empty() && IsNameSeparator(dos_name.front())) path.push_back('/');
  while (!dos_name.empty()) {
    std::size_t end = 0;
    while (end < dos_name.size() && !IsNameSeparator(dos_name[end])) ++end;
    const std::string_view component = dos_name.substr(0, end);
    dos_name.remove_prefix(end < dos_name.size() ? end + 1 : end);
    if (component.empty()) continue;

    // Kept without the slash added next; empty, it makes FindEntry search the current directory.
    const std::string directory = path;
    if (!path.empty() && path.back() != '/') path += '/';
    std::string exact = path + std::string(component);
    if (component == "." || component == ".." || Exists(exact)) {
      path = std::move(exact);
    } else if (auto match = FindEntry(directory, component)) {
      path += *match;
    } else {
      path = std::move(exact);
    }
  }
  return path;
}

bool IsSameFile(int fd, const std::string& path) {
  struct stat open_file;
  struct stat named;
  // A path that does not exist yet is not the same file. stat follows links, so a link to the open
  // file is.
  if (::fstat(fd, &open_file) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

}  // namespace kaplor
