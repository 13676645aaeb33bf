// Buffered writing to a file descriptor: the output file and the console.
// A failed write is remembered with the system's error number and later
// writes are dropped, so the caller can stop and report it once.
#ifndef KAPLOR_RUN_POSIX_OUTPUT_H
#define KAPLOR_RUN_POSIX_OUTPUT_H

#include <string>
#include <string_view>

#include "text/text_sink.h"

namespace kaplor {

class DescriptorSink : public TextSink {
 public:
  [[nodiscard]] bool Flush() override;

 protected:
  // A line-buffered sink (a terminal) writes out each piece at once, so
  // every line is on the screen when it ends. buffer: size bytes of the
  // derived sink's own.
  DescriptorSink(int fd, bool line_buffered, char* buffer, int size);

  void Overflow(std::string_view text) override;
  void Fail(int error);

  int fd_;

 private:
  void WriteThrough(const char* data, std::size_t size);
  // The unwritten text is [buffer_, Cursor()).
  void OpenWindow();

  bool line_buffered_;
  char* buffer_;
  int size_;
};

// The generated file. Close() writes out the buffer; the destructor only
// releases the descriptor, so a run that failed leaves what was written.
class OutputFile final : public DescriptorSink {
 public:
  static constexpr int kBufferSize = 1 << 16;

  OutputFile() : DescriptorSink(-1, false, buffer_, kBufferSize) {}
  ~OutputFile() override;
  // Opens the file for writing, creating it when it does not exist, but
  // truncating nothing yet: start receives the first bytes (at most
  // kStartSize) of a regular file that has any, so the caller can see
  // what it would replace. Other files (devices, pipes) are opened as
  // they are. On failure Error() holds the system's error number.
  static constexpr std::size_t kStartSize = 4096;
  [[nodiscard]] bool OpenToReplace(const std::string& path, std::string& start);
  // Empties the file OpenToReplace opened.
  [[nodiscard]] bool Truncate();
  // Closes the file OpenToReplace opened, leaving it as it was.
  void Abandon();
  // Creates the file only if it does not exist; exists says whether that
  // was why it failed.
  [[nodiscard]] bool CreateNew(const std::string& path, bool& exists);
  // Closes and removes the file CreateNew made: a run that writes nothing
  // after all leaves nothing behind. Nothing for a file opened otherwise.
  void RemoveCreated();
  [[nodiscard]] bool Close();

 private:
  bool regular_ = false;
  // The path CreateNew made the file at.
  std::string created_;
  char buffer_[kBufferSize];
};

// Standard output or standard error. Its lines are fewer than the
// code's: a quarter of the file's buffer keeps the process smaller (the
// realistic layout's peak from 2.3 to 2.6 MiB to 2.2 to 2.5, twelve runs
// each).
class ConsoleSink final : public DescriptorSink {
 public:
  static constexpr int kBufferSize = 1 << 14;

  ConsoleSink(int fd, bool line_buffered)
      : DescriptorSink(fd, line_buffered, buffer_, kBufferSize) {}

 private:
  char buffer_[kBufferSize];
};

}  // namespace kaplor

#endif
