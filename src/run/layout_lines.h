// A layout's lines from the reader into the engine, as a run and the
// engine's tests take them.
#ifndef KAPLOR_RUN_LAYOUT_LINES_H
#define KAPLOR_RUN_LAYOUT_LINES_H

#include <cstdint>

#include "run/line_reader.h"
#include "translate/translation_state.h"

namespace kaplor {

// The next lines into the engine: the plain lines that stand whole in the
// reader's buffer, where the run takes them so (TranslateBufferedLines),
// then one more through TranslateLine, found there or read. line_no is
// counted up before each line is translated. kLine after that one line,
// kEnd at the end of the input, kFailed on a read error.
[[nodiscard]] ReadResult TranslateNextLines(TranslationState& state, LineReader& input,
                                            std::int64_t& line_no);

}  // namespace kaplor

#endif
