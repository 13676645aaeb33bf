#ifndef KAPLOR_TRANSLATE_PROCESS_LINE_H
#define KAPLOR_TRANSLATE_PROCESS_LINE_H

#include <cstddef>
#include <string_view>

#include "text/views.h"
#include "translate/translation_state.h"

namespace kaplor {

// The command of an embedded command's line: after its opening character,
// up to the closing one, or the whole rest without one. Looked for a byte
// at a time, as an embedded command is short (realistic 18.8 to 18.6
// instructions per byte, bench/compare.sh).
inline std::string_view EmbeddedCommand(std::string_view line, char close) {
  std::size_t end = 1;
  while (end < line.size() && line[end] != close) ++end;
  return Cut(line, 1, end - 1);
}

// Handles Line, just read and tab-expanded, by its first character: a
// comment, an embedded command, a directive, or a screen line.
// may_hold_form_feed false: the reader saw none, so the line is no page
// break.
void ProcessLine(TranslationState& state, bool may_hold_form_feed = true);

}  // namespace kaplor

#endif
