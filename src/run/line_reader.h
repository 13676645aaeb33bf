// Reading layout lines through a 64 KiB buffer from any byte source: the
// layout file (posix_input_file.h) or, in the tests and fuzz targets,
// memory.
//
// A line ends at CR LF, at a CR alone or at an LF alone. A Ctrl-Z ends the
// input: the text of its line before it is still a line. Of a longer line
// the first 255 characters are kept and the rest up to the break skipped.
#ifndef KAPLOR_RUN_LINE_READER_H
#define KAPLOR_RUN_LINE_READER_H

#include <string>
#include <string_view>

#include "text/debug_check.h"
#include "text/find_bytes.h"
#include "text/short_string.h"

namespace kaplor {

enum class ReadResult { kLine, kEnd, kFailed };

class LineReader {
 public:
  static constexpr int kBufferSize = 1 << 16;
  // Bytes past the buffer that a search may load, never read as input,
  // as many as past a ShortString's longest value.
  static constexpr int kLoadPadding = ShortString::kLoadPadding;

  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  virtual ~LineReader() = default;

  [[nodiscard]] ReadResult ReadLine(ShortString& line);
  // The same, but the line whole, however long: screen code is read so.
  [[nodiscard]] ReadResult ReadWholeLine(std::string& line);
  // The system's error number after kFailed.
  int Error() const { return error_; }
  // Whether the last line read lost text (more than blanks and tabs) at
  // the 255 limit.
  bool LineLostText() const { return lost_; }
  // Whether the last line read held a tab (also in a part cut off), and
  // whether it may hold a form feed or a byte from 0x80 up: a line read
  // in one piece is known to hold none when so noted, another may.
  bool LineHoldsTab() const { return tab_; }
  bool LineMayHoldFormFeed() const { return form_feed_; }
  bool LineMayHoldHighByte() const { return high_byte_; }
  // Whether the last line read ended in an LF alone.
  bool LineEndedInLf() const { return ended_in_lf_; }
  // After a Ctrl-Z ended the input: whether it stood at the start of a
  // line (else on the last line read).
  bool CtrlZStartedLine() const { return ctrl_z_started_line_; }
  // After a Ctrl-Z: whether anything but line ends and more Ctrl-Z bytes
  // follows it, read to the end to know.
  bool TextAfterCtrlZ();
  // The bytes read ahead and not yet taken, for a caller that takes whole
  // lines from them itself and then skips what it took: none after a
  // Ctrl-Z ended the input.
  std::string_view Ahead() const {
    return at_end_ ? std::string_view()
                   : std::string_view(buffer_ + next_, static_cast<std::size_t>(filled_ - next_));
  }
  // Ahead() and the kLoadPadding bytes after it, which a search may load
  // (and mask off), as it may a ShortString's storage.
  std::string_view AheadLoadable() const {
    return at_end_ ? std::string_view()
                   : std::string_view(buffer_ + next_,
                                      static_cast<std::size_t>(filled_ - next_ + kLoadPadding));
  }
  void Skip(std::size_t bytes) {
    KAPLOR_CHECK(bytes <= Ahead().size());
    next_ += static_cast<int>(bytes);
  }
  // Before the first line: drops a UTF-8 byte order mark (EF BB BF) that
  // the input begins with, as editors hide it. Whether there was one.
  bool DropByteOrderMark();

 protected:
  // Up to size bytes into buffer: the count, 0 at the end, -1 on an error
  // (with error_ set).
  virtual long ReadSome(char* buffer, int size) = 0;
  // Back to the start of a new input.
  void Restart();

  int error_ = 0;

 private:
  // -1 at the end of the input or on a read error.
  int Peek();
  template <typename Line, typename Keep>
  ReadResult ReadInto(Line& line, Keep keep);
  void StopAtCtrlZ(bool started_line);
  bool Fill();

  bool at_end_ = false;
  bool lost_ = false;
  bool tab_ = false;
  bool form_feed_ = true;
  bool high_byte_ = true;
  bool ended_in_lf_ = false;
  // Line breaks, Ctrl-Z, and the tab that the line is noted for.
  const ByteFinder breaks_{'\r', '\n', '\x1a', '\t'};
  bool ended_at_ctrl_z_ = false;
  bool ctrl_z_started_line_ = false;
  int next_ = 0;
  int filled_ = 0;
  // Zeros where nothing was read: loaded and masked off, as they are
  // past the input, they are defined all the same.
  char buffer_[kBufferSize + kLoadPadding] = {};
};

// Bytes in memory, handed out in small reads so that lines cross buffer
// refills as they do in a file.
class MemoryInput final : public LineReader {
 public:
  explicit MemoryInput(std::string_view bytes, int chunk = kBufferSize)
      : bytes_(bytes), chunk_(chunk) {}

 private:
  long ReadSome(char* buffer, int size) override;

  std::string_view bytes_;
  int chunk_;
};

}  // namespace kaplor

#endif
