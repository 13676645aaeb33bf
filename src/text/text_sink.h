// Where generated text goes: the output file, the console, or a string in
// the tests. A sink that failed stays failed, with the system's error
// number, and ignores further writes, so callers check Failed() at points
// where stopping makes sense.
#ifndef KAPLOR_TEXT_TEXT_SINK_H
#define KAPLOR_TEXT_TEXT_SINK_H

#include <string>
#include <string_view>

namespace kaplor {

// Every line the system writes, to a file or to the console, ends so.
inline constexpr std::string_view kLineEnd = "\r\n";

class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void Write(std::string_view text) = 0;
  // Writes out what is buffered; false once the sink has failed.
  [[nodiscard]] virtual bool Flush() { return !Failed(); }
  // 0 while all is well.
  virtual int Error() const = 0;

  bool Failed() const { return Error() != 0; }

  void Write(char c) { Write(std::string_view(&c, 1)); }
  void EndLine() { Write(kLineEnd); }
  void WriteLine(std::string_view text) {
    Write(text);
    EndLine();
  }
};

// Collects everything written; used by the tests and the fuzz targets.
class StringSink final : public TextSink {
 public:
  void Write(std::string_view text) override { text_.append(text); }
  int Error() const override { return 0; }
  const std::string& Text() const { return text_; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace kaplor

#endif
