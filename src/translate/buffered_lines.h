// The plain lines that stand whole in the reader's buffer, most lines of
// most layouts, translated where they stand, many in one call, by the
// scan's fast path without the steps of reading and TranslateLine: a line
// costs what its items do, an empty one little (realistic 21.8 to 19.7,
// short lines 62.9 to 51.6 instructions per byte, bench/compare.sh).
#ifndef KAPLOR_TRANSLATE_BUFFERED_LINES_H
#define KAPLOR_TRANSLATE_BUFFERED_LINES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "translate/translate_line.h"
#include "translate/translation_state.h"

namespace kaplor {

// Whether the run takes the lines so: one that writes code, without a
// preview or a check's warnings. Other runs read every line the reader's
// way: none of their lines is plain.
inline bool BufferedLinesFit(const TranslationState& state) {
  return state.Screen == nullptr && !state.MakeWarnings && state.WritesCode;
}

// What TranslateBufferedLines took, and the line it stopped at.
struct BufferedLines {
  // The bytes of the plain lines it translated.
  std::size_t Taken = 0;
  // The next line, when it stands whole in the bytes but is not plain, for
  // TranslateLine: its text, what the reader would note of it, and its
  // bytes with its end. Found, though Bytes would say it: the run's loop
  // is quicker so (short lines 42.6 to 42.1 instructions per byte,
  // bench/compare.sh).
  struct Line {
    bool Found = false;
    std::string_view Text;
    LineSeen Seen;
    std::size_t Bytes = 0;
  };
  Line Other;
};

// Where BufferedLinesFit, translates the plain lines that bytes begins
// with, as reading each (LineReader) and TranslateLine would, line_no
// counted up for each. A line stands whole in bytes where it ends in them
// (at CR LF, LF or a CR alone, the byte after it in bytes too), holds at
// most 255 bytes and no Ctrl-Z. A plain line is one whose only control
// characters are tabs that cannot push it past 255 columns, with no byte
// from 0x80 up: a comment, an embedded command or a screen line that the
// scan's fast path takes whole into the room the output's window has.
// The line after them, when it stands whole, is returned for
// TranslateLine; else the reader reads it. bytes, unless empty, is
// followed by ShortString::kLoadPadding bytes that a search may load, as a
// ShortString's storage is (LineReader::AheadLoadable): the scan then
// never asks whether 16 bytes may be loaded (long lines 61.5 to 60.0,
// short lines 39.1 to 38.9, realistic 15.29 to 15.27 instructions per
// byte, bench/compare.sh).
BufferedLines TranslateBufferedLines(TranslationState& state, std::string_view bytes,
                                     std::int64_t& line_no);

// Where line, one that TranslateBufferedLines found in bytes, defines a
// symbol and holds no control character (searched for in bytes, one load
// for a short line: realistic 16.0 to 15.8), defines it as TranslateLine
// would, with its diagnostic, line_no counted for it, and returns true;
// else false. A layout redefines its symbols in each screen, which
// TranslateLine's steps made cost more than the screen's lines (realistic
// 17.0 to 16.7 instructions per byte, bench/compare.sh).
bool TranslateSymbolLine(TranslationState& state, const BufferedLines::Line& line,
                         std::string_view bytes, std::int64_t& line_no);
// The same for the line that bytes begins with, which begins with the
// PictureChar, where it stands whole in them: its bytes, or 0; the search
// for the line has seen its control characters, which are not looked for
// again (with TranslateSymbolLine asking for the PictureChar before them,
// realistic 15.54 to 15.40). For the second of a screen's symbols,
// without the plain lines' loop around it (realistic 15.84 to 15.75
// instructions per byte, bench/compare.sh).
std::size_t TranslateSymbolLineAt(TranslationState& state, std::string_view bytes,
                                  std::int64_t& line_no);

}  // namespace kaplor

#endif
