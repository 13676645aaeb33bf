#ifndef KAPLOR_TRANSLATE_PROCESS_LINE_H
#define KAPLOR_TRANSLATE_PROCESS_LINE_H

#include "translate/translation_state.h"

namespace kaplor {

// Handles Line, just read and tab-expanded, by its first character: a
// comment, an embedded command, a directive, or a screen line.
void ProcessLine(TranslationState& state);

}  // namespace kaplor

#endif
