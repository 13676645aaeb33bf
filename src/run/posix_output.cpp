#include "run/posix_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kaplor {

DescriptorSink::DescriptorSink(int fd, bool line_buffered)
    : fd_(fd), line_buffered_(line_buffered) {
  OpenWindow();
}

void DescriptorSink::OpenWindow() {
  // Without a window every write comes to Overflow: after a failure (to
  // drop it) and when each line must go out at once.
  if (Error() != 0 || line_buffered_) {
    SetWindow(buffer_, buffer_);
  } else {
    SetWindow(buffer_, buffer_ + kBufferSize);
  }
}

void DescriptorSink::Fail(int error) {
  SetError(error);
  OpenWindow();
}

void DescriptorSink::WriteThrough(const char* data, std::size_t size) {
  while (size > 0 && Error() == 0) {
    const ssize_t put = ::write(fd_, data, size);
    if (put < 0) {
      if (errno != EINTR) Fail(errno);
      continue;
    }
    if (put == 0) {
      Fail(EIO);
      continue;
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

void DescriptorSink::Overflow(std::string_view text) {
  if (Error() != 0) return;
  if (line_buffered_) {
    WriteThrough(text.data(), text.size());
    return;
  }
  if (!Flush()) return;
  if (text.size() >= static_cast<std::size_t>(kBufferSize)) {
    WriteThrough(text.data(), text.size());
  } else {
    Write(text);
  }
}

bool DescriptorSink::Flush() {
  const std::size_t used = static_cast<std::size_t>(Cursor() - buffer_);
  if (used > 0) {
    if (fd_ < 0 && Error() == 0) Fail(EBADF);
    WriteThrough(buffer_, used);
  }
  OpenWindow();
  return Error() == 0;
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::Create(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  fd_ = fd;
  return true;
}

bool OutputFile::CreateNew(const std::string& path, bool& exists) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  exists = fd < 0 && errno == EEXIST;
  if (fd < 0) return false;
  fd_ = fd;
  return true;
}

bool OutputFile::Close() {
  const bool flushed = Flush();
  if (fd_ >= 0 && ::close(fd_) != 0 && Error() == 0 && errno != EINTR) Fail(errno);
  fd_ = -1;
  return flushed && Error() == 0;
}

}  // namespace kaplor
