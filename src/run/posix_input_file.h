// Reading a layout file line by line through a 4096-byte buffer.
//
// A line ends at CR LF, at a CR alone or at an LF alone. A Ctrl-Z ends the
// input: the text of its line before it is still a line. Of a longer line
// the first 255 characters are kept and the rest up to the break skipped.
#ifndef KAPLOR_RUN_POSIX_INPUT_FILE_H
#define KAPLOR_RUN_POSIX_INPUT_FILE_H

#include <string>

#include "text/short_string.h"

namespace kaplor {

enum class ReadResult { kLine, kEnd, kFailed };

class InputFile {
 public:
  static constexpr int kBufferSize = 4096;

  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Opens a file that can be read as text; a directory is refused. On
  // failure returns false with the system's error number in Error().
  [[nodiscard]] bool Open(const std::string& path);
  [[nodiscard]] ReadResult ReadLine(ShortString& line);
  void Close();

  int Descriptor() const { return fd_; }
  int Error() const { return error_; }

 private:
  // -1 at the end of the file or on a read error.
  int Peek();
  bool Fill();

  int fd_ = -1;
  int error_ = 0;
  bool at_end_ = false;
  int next_ = 0;
  int filled_ = 0;
  char buffer_[kBufferSize];
};

}  // namespace kaplor

#endif
