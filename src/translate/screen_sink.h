// What the generated code draws, item by item, for a view of the screen
// that does not run the code: each text and field at its row and column,
// in the order the commands draw them, and each page break. Embedded
// commands are no part of it: what they do is code's to decide.
#ifndef KAPLOR_TRANSLATE_SCREEN_SINK_H
#define KAPLOR_TRANSLATE_SCREEN_SINK_H

#include <cstdint>
#include <string_view>

namespace kaplor {

struct ScreenField {
  std::int64_t Row = 0;
  std::int64_t Col = 0;
  bool IsGet = false;
  // The name as the command writes it.
  std::string_view Name;
  // The picture without its quotes, when the command has one.
  bool HasPicture = false;
  std::string_view Picture;
};

class ScreenSink {
 public:
  ScreenSink() = default;
  ScreenSink(const ScreenSink&) = delete;
  ScreenSink& operator=(const ScreenSink&) = delete;
  virtual ~ScreenSink() = default;

  // A SAY of text, its blanks inside included.
  virtual void Text(std::int64_t row, std::int64_t col, std::string_view text) = 0;
  virtual void Field(const ScreenField& field) = 0;
  // The next screen line is row 0 of a new page.
  virtual void PageBreak() = 0;
};

}  // namespace kaplor

#endif
