// Where generated text goes: the output file, the console, or a string in
// the tests. A sink that failed stays failed, with the system's error
// number, and ignores further writes, so callers check Failed() at points
// where stopping makes sense.
//
// Writes that fit the sink's current buffer window are copied inline; only
// a full window (or a sink without one) costs a virtual call. A line can
// also be composed in the window itself.
#ifndef KAPLOR_TEXT_TEXT_SINK_H
#define KAPLOR_TEXT_TEXT_SINK_H

#include <cstring>
#include <string>
#include <string_view>

#include "text/copy_bytes.h"
#include "text/debug_check.h"

namespace kaplor {

// Every line of a file the system writes (code, and a layout unless its
// code's lines end in LF) ends so; console lines end in LF alone.
inline constexpr std::string_view kLineEnd = "\r\n";

class TextSink {
 public:
  TextSink() = default;
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;
  virtual ~TextSink() = default;

  void Write(std::string_view text) {
    if (text.size() <= static_cast<std::size_t>(limit_ - cursor_)) {
      CopyBytes(cursor_, text.data(), text.size());
      cursor_ += text.size();
    } else {
      Overflow(text);
    }
  }
  void Write(char c) {
    if (cursor_ != limit_) {
      *cursor_++ = c;
    } else {
      Overflow(std::string_view(&c, 1));
    }
  }
  // Writes what compose(char* at) puts at at, at most N bytes, returning
  // where they end. With room for N in the window it composes there
  // directly; else in a buffer of its own, written then as one piece.
  // compose must keep to N: past it lies memory that is not the window's.
  // Always inline, the room checked where the line is composed: 1.0
  // instructions per byte of the realistic layout (bench/compare.sh).
  template <std::size_t N, typename Compose>
  [[gnu::always_inline]] void WriteComposed(Compose&& compose) {
    if (static_cast<std::size_t>(limit_ - cursor_) >= N) {
      char* const end = compose(cursor_);
      KAPLOR_CHECK(end >= cursor_ && static_cast<std::size_t>(end - cursor_) <= N);
      cursor_ = end;
    } else {
      char buffer[N];
      const char* end = compose(buffer);
      KAPLOR_CHECK(end >= buffer && static_cast<std::size_t>(end - buffer) <= N);
      Write(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }
  }
  // The window's free bytes, for a writer that composes several lines in
  // it and keeps them at once: from WindowCursor() up to WindowLimit(), no
  // room at all where the sink takes every write through Overflow.
  // KeepUpTo(end) keeps what lies before end.
  char* WindowCursor() const { return cursor_; }
  char* WindowLimit() const { return limit_; }
  void KeepUpTo(char* end) {
    KAPLOR_CHECK(end >= cursor_ && end <= limit_);
    cursor_ = end;
  }
  // For such a writer that found the window full: what it keeps goes on
  // its way, as a write that does not fit would send it, and the window is
  // free again (none, where the sink has none).
  void MakeRoom() { Overflow({}); }
  void EndLine() { Write(kLineEnd); }
  // A line and its end in one step where the window holds both, as most
  // comment and embedded command lines (realistic 22.5 to 22.3
  // instructions per byte, bench/compare.sh).
  void WriteLine(std::string_view text) {
    if (text.size() + kLineEnd.size() <= static_cast<std::size_t>(limit_ - cursor_)) {
      CopyBytes(cursor_, text.data(), text.size());
      cursor_ += text.size();
      CopyBytes(cursor_, kLineEnd.data(), kLineEnd.size());
      cursor_ += kLineEnd.size();
      return;
    }
    Write(text);
    EndLine();
  }

  // Writes out what is buffered; false once the sink has failed.
  [[nodiscard]] virtual bool Flush() { return !Failed(); }
  // 0 while all is well; checked after every line, so not virtual.
  int Error() const { return error_; }
  bool Failed() const { return error_ != 0; }

 protected:
  // text does not fit the window: make room or take it some other way.
  virtual void Overflow(std::string_view text) = 0;
  void SetWindow(char* begin, char* end) {
    cursor_ = begin;
    limit_ = end;
  }
  char* Cursor() const { return cursor_; }
  void SetError(int error) { error_ = error; }

 private:
  int error_ = 0;
  char* cursor_ = nullptr;
  char* limit_ = nullptr;
};

// Keeps nothing and never fails: where a check's output goes, and the
// benchmarks'.
class DiscardSink final : public TextSink {
 public:
  DiscardSink() { SetWindow(buffer_, buffer_ + sizeof buffer_); }

 protected:
  void Overflow(std::string_view) override { SetWindow(buffer_, buffer_ + sizeof buffer_); }

 private:
  char buffer_[4096];
};

// Collects everything written; used by the tests and the fuzz targets.
// It buffers in a window as the file's sink does, a smaller one, so that
// what they write takes the same fast paths, the window's end included.
class StringSink final : public TextSink {
 public:
  static constexpr std::size_t kWindowSize = 4096;

  StringSink() { SetWindow(window_, window_ + kWindowSize); }
  // Everything written so far.
  const std::string& Text() {
    TakeWindow();
    return text_;
  }
  void Clear() {
    text_.clear();
    SetWindow(window_, window_ + kWindowSize);
  }

 protected:
  void Overflow(std::string_view text) override {
    TakeWindow();
    if (text.size() <= kWindowSize) {
      Write(text);
    } else {
      text_.append(text);
    }
  }

 private:
  void TakeWindow() {
    text_.append(window_, static_cast<std::size_t>(Cursor() - window_));
    SetWindow(window_, window_ + kWindowSize);
  }

  std::string text_;
  char window_[kWindowSize];
};

}  // namespace kaplor

#endif
