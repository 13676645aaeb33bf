// The layout file on a POSIX file system, read through LineReader.
#ifndef KAPLOR_RUN_POSIX_INPUT_FILE_H
#define KAPLOR_RUN_POSIX_INPUT_FILE_H

#include <string>

#include "run/line_reader.h"

namespace kaplor {

// The layout file.
class InputFile final : public LineReader {
 public:
  ~InputFile() override;

  // Opens a file that can be read as text; a directory is refused. On
  // failure returns false with the system's error number in Error().
  [[nodiscard]] bool Open(const std::string& path);
  void Close();
  int Descriptor() const { return fd_; }

 private:
  long ReadSome(char* buffer, int size) override;

  int fd_ = -1;
};

}  // namespace kaplor

#endif
