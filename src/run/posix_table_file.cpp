/*
 * Reads the front of a file, at most kMaxTableHeader bytes, and has ReadTableHeader judge it
 * together with the file's full size. The caller's table is assigned on success alone, and error
 * is set where the file cannot be opened or is a directory. TableAlias works on the path's text
 * without touching the file.
 */
#include "run/posix_table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "run/posix_names.h"
#include "text/char_class.h"

namespace kaplor {

TableRead ReadTableFile(const std::string& path, TableHeader& table, int& error) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error = errno;
    return errno == ENOENT || errno == ENOTDIR ? TableRead::kNotFound : TableRead::kNotOpened;
  }
  struct stat info;
  std::string head;
  const bool stated = ::fstat(fd, &info) == 0;
  if (stated && S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = EISDIR;
    return TableRead::kNotOpened;
  }
  bool sound = stated && S_ISREG(info.st_mode);
  if (sound) {
    head.resize(kMaxTableHeader);
    std::size_t filled = 0;
    // read may return less than asked, so it is repeated until head is full or the file ends; a
    // short file leaves a short head.
    while (filled < head.size()) {
      const ssize_t got = ::read(fd, head.data() + filled, head.size() - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) sound = false;
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    head.resize(filled);
  }
  ::close(fd);
  if (!sound) return TableRead::kNotATable;
  std::optional<TableHeader> read = ReadTableHeader(head, static_cast<std::uint64_t>(info.st_size));
  if (!read) return TableRead::kNotATable;
  table = std::move(*read);
  return TableRead::kRead;
}

std::string TableAlias(std::string_view path) {
  std::string_view last = LastComponent(path);
  // data/My.old.dbf gives MY; a name without a dot is kept whole.
  last = last.substr(0, last.find('.'));
  std::string alias;
  for (const char c : last) alias += UpCase(c);
  return alias;
}

}  // namespace kaplor
