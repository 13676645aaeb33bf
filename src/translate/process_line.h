#ifndef KAPLOR_TRANSLATE_PROCESS_LINE_H
#define KAPLOR_TRANSLATE_PROCESS_LINE_H

#include "translate/translation_state.h"

namespace kaplor {

// Handles Line, just read and tab-expanded, by its first character: a
// comment, an embedded command, a directive, or a screen line.
void ProcessLine(TranslationState& state);

// A tab-expanded line of one form feed and blanks: a page break.
bool IsPageBreak(std::string_view line);

}  // namespace kaplor

#endif
