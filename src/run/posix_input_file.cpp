/*
 * Feeds LineReader with bytes from a descriptor this object owns, which Open replaces and the
 * destructor closes.
 */
#include "run/posix_input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kaplor {

InputFile::~InputFile() { Close(); }

bool InputFile::Open(const std::string& path) {
  Close();
  Restart();
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error_ = errno;
    return false;
  }
  // open() accepts a directory for reading and the failure would come at the first read, so the
  // type is checked here.
  struct stat info;
  const bool known = ::fstat(fd, &info) == 0;
  if (!known || S_ISDIR(info.st_mode)) {
    error_ = known ? EISDIR : errno;
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void InputFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Gives 0 at the end of the file or with none open, and a negative count on failure.
long InputFile::ReadSome(char* buffer, int size) {
  if (fd_ < 0) return 0;
  ssize_t got;
  do {
    got = ::read(fd_, buffer, static_cast<std::size_t>(size));
  } while (got < 0 && errno == EINTR);
  if (got < 0) error_ = errno;
  return static_cast<long>(got);
}

}  // namespace kaplor
