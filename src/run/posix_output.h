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
  static constexpr int kBufferSize = 4096;

  DescriptorSink() = default;
  explicit DescriptorSink(int fd) : fd_(fd) {}
  DescriptorSink(const DescriptorSink&) = delete;
  DescriptorSink& operator=(const DescriptorSink&) = delete;

  void Write(std::string_view text) override;
  int Error() const override { return error_; }
  [[nodiscard]] bool Flush() override;

 protected:
  int fd_ = -1;
  int error_ = 0;

 private:
  void WriteThrough(const char* data, std::size_t size);

  std::size_t used_ = 0;
  char buffer_[kBufferSize];
};

// The generated file. Close() writes out the buffer; the destructor only
// releases the descriptor, so a run that failed leaves what was written.
class OutputFile final : public DescriptorSink {
 public:
  ~OutputFile();
  // Creates the file, or truncates an existing one.
  [[nodiscard]] bool Create(const std::string& path);
  [[nodiscard]] bool Close();
};

// Standard output or standard error; writes out each line at once when
// line_buffered (a terminal), otherwise when the buffer fills or on Flush.
class ConsoleSink final : public DescriptorSink {
 public:
  ConsoleSink(int fd, bool line_buffered) : DescriptorSink(fd), line_buffered_(line_buffered) {}
  void Write(std::string_view text) override;

 private:
  bool line_buffered_;
};

}  // namespace kaplor

#endif
