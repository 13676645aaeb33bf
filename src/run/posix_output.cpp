/*
 * Gathers text in a window over the derived sink's buffer and writes it to the descriptor when the
 * window overflows, on Flush or on Close. The first error closes the window, and what comes later
 * is dropped. OutputFile starts without a descriptor, so OpenToReplace or CreateNew has to succeed
 * before text can be flushed. OpenToReplace leaves the old content in place until Truncate, which
 * gives the caller the chance to Abandon the file instead.
 */
#include "run/posix_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kaplor {

DescriptorSink::DescriptorSink(int fd, bool line_buffered, char* buffer, int size)
    : fd_(fd), line_buffered_(line_buffered), buffer_(buffer), size_(size) {
  OpenWindow();
}

void DescriptorSink::OpenWindow() {
  // Without a window every write comes to Overflow: after a failure (to
  // drop it) and when each line must go out at once.
  if (Error() != 0 || line_buffered_) {
    SetWindow(buffer_, buffer_);
  } else {
    SetWindow(buffer_, buffer_ + size_);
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
    // Without progress or an error number the loop would not end, so this counts as an I/O error.
    if (put == 0) {
      Fail(EIO);
      continue;
    }
    // A write may take less than asked: of 100 bytes with 60 taken, the next round offers the last
    // 40.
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
  // The buffer is empty now: text that would fill it goes straight out, shorter text is gathered.
  if (text.size() >= static_cast<std::size_t>(size_)) {
    WriteThrough(text.data(), text.size());
  } else {
    Write(text);
  }
}

bool DescriptorSink::Flush() {
  const std::size_t used = static_cast<std::size_t>(Cursor() - buffer_);
  if (used > 0) {
    // Text was buffered with no file open.
    if (fd_ < 0 && Error() == 0) Fail(EBADF);
    WriteThrough(buffer_, used);
  }
  OpenWindow();
  return Error() == 0;
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::OpenToReplace(const std::string& path, std::string& start) {
  start.clear();
  struct stat info;
  // A path that stat cannot examine is not counted as other, so that O_CREAT can make a missing
  // file.
  const bool other = ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
  // Read and write, so that a file is only emptied once its start was
  // seen; a device or a pipe is written only, as it would be otherwise.
  const int flags = other ? O_WRONLY | O_CLOEXEC : O_RDWR | O_CREAT | O_CLOEXEC;
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    Fail(errno);
    return false;
  }
  fd_ = fd;
  // Asked again of the descriptor, as the path may name another file since the stat above.
  if (::fstat(fd, &info) != 0) {
    Fail(errno);
    return false;
  }
  regular_ = S_ISREG(info.st_mode);
  if (!regular_ || info.st_size == 0) return true;
  start.resize(kStartSize);
  ssize_t got;
  do {
    // pread leaves the file offset at 0, so the output written later starts at the beginning.
    got = ::pread(fd, start.data(), start.size(), 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    Fail(errno);
    return false;
  }
  start.resize(static_cast<std::size_t>(got));
  return true;
}

bool OutputFile::Truncate() {
  if (!regular_) return true;
  int done;
  do {
    done = ::ftruncate(fd_, 0);
  } while (done != 0 && errno == EINTR);
  if (done != 0) {
    Fail(errno);
    return false;
  }
  return true;
}

void OutputFile::RemoveCreated() {
  Abandon();
  if (!created_.empty()) ::unlink(created_.c_str());
  created_.clear();
}

// Buffered text is not written out.
void OutputFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool OutputFile::CreateNew(const std::string& path, bool& exists) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  // O_EXCL makes the check and the creation one step, so a file that appears meanwhile is not
  // overwritten.
  exists = fd < 0 && errno == EEXIST;
  if (fd < 0) {
    Fail(errno);
    return false;
  }
  fd_ = fd;
  created_ = path;
  return true;
}

bool OutputFile::Close() {
  const bool flushed = Flush();
  // An earlier error is kept over one from close, and an interrupted close is not taken as a
  // failure.
  if (fd_ >= 0 && ::close(fd_) != 0 && Error() == 0 && errno != EINTR) Fail(errno);
  fd_ = -1;
  return flushed && Error() == 0;
}

}  // namespace kaplor
