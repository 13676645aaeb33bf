#include "run/layout_lines.h"

#include <cstddef>
#include <string_view>

#include "text/debug_check.h"
#include "text/short_string.h"
#include "translate/buffered_lines.h"
#include "translate/translate_line.h"

namespace kaplor {

ReadResult TranslateNextLines(TranslationState& state, LineReader& input, std::int64_t& line_no) {
  std::string_view raw;
  bool lost = false;
  LineSeen seen;
  std::size_t found_bytes = 0;
  if (BufferedLinesFit(state)) {
    // The next whole line found there needs no reading.
    const std::string_view bytes = input.Ahead();
    if (!bytes.empty() && bytes[0] == state.CommandChars[PictureChar]) {
      const std::size_t taken = TranslateSymbolLineAt(state, bytes, line_no);
      if (taken != 0) {
        input.Skip(taken);
        return ReadResult::kLine;
      }
    }
    KAPLOR_CHECK(bytes.empty() ||
                 input.AheadLoadable().size() == bytes.size() + ShortString::kLoadPadding);
    const BufferedLines lines = TranslateBufferedLines(state, bytes, line_no);
    input.Skip(lines.Taken);
    if (lines.Other.Found) {
      if (TranslateSymbolLine(state, lines.Other, bytes, line_no)) {
        input.Skip(lines.Other.Bytes);
        return ReadResult::kLine;
      }
      raw = lines.Other.Text;
      seen = lines.Other.Seen;
      found_bytes = lines.Other.Bytes;
    }
  }
  if (found_bytes == 0) {
    // Read straight into the engine's line, which it then takes as it is.
    const ReadResult read = input.ReadLine(state.Line);
    if (read != ReadResult::kLine) return read;
    raw = state.Line.View();
    lost = input.LineLostText();
    seen = {input.LineHoldsTab(), input.LineMayHoldFormFeed(), input.LineMayHoldHighByte()};
  }
  ++line_no;
  TranslateLine(state, raw, lost, seen);
  // The line's bytes stay in the buffer until it is translated.
  input.Skip(found_bytes);
  return ReadResult::kLine;
}

}  // namespace kaplor
