#include "run/posix_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kaplor {

void DescriptorSink::WriteThrough(const char* data, std::size_t size) {
  while (size > 0 && error_ == 0) {
    const ssize_t put = ::write(fd_, data, size);
    if (put < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    if (put == 0) {
      error_ = EIO;
      continue;
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

void DescriptorSink::Write(std::string_view text) {
  if (error_ != 0) return;
  if (used_ + text.size() > sizeof buffer_) {
    if (!Flush()) return;
    if (text.size() >= sizeof buffer_) {
      WriteThrough(text.data(), text.size());
      return;
    }
  }
  std::memcpy(buffer_ + used_, text.data(), text.size());
  used_ += text.size();
}

bool DescriptorSink::Flush() {
  if (used_ == 0) return error_ == 0;
  if (fd_ < 0 && error_ == 0) error_ = EBADF;
  WriteThrough(buffer_, used_);
  used_ = 0;
  return error_ == 0;
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::Create(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error_ = errno;
    return false;
  }
  fd_ = fd;
  error_ = 0;
  return true;
}

bool OutputFile::Close() {
  const bool flushed = Flush();
  if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0 && errno != EINTR) error_ = errno;
  fd_ = -1;
  return flushed && error_ == 0;
}

void ConsoleSink::Write(std::string_view text) {
  DescriptorSink::Write(text);
  if (line_buffered_ && !text.empty() && text.back() == '\n') (void)Flush();
}

}  // namespace kaplor
