#ifndef KAPLOR_TRANSLATE_PROCESS_LINE_H
#define KAPLOR_TRANSLATE_PROCESS_LINE_H

#include "translate/translation_state.h"

namespace kaplor {

// Handles Line, just read and tab-expanded, by its first character: a
// comment, an embedded command, a directive, or a screen line.
// may_hold_form_feed false: the reader saw none, so the line is no page
// break.
void ProcessLine(TranslationState& state, bool may_hold_form_feed = true);

}  // namespace kaplor

#endif
