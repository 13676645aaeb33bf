#ifndef KAPLOR_TRANSLATE_SCREEN_LINE_H
#define KAPLOR_TRANSLATE_SCREEN_LINE_H

#include <string_view>

#include "translate/translation_state.h"

namespace kaplor {

// Translates Line as one screen row: text runs become SAY commands at the
// columns where they stand; Row advances by one.
void ScanScreenLine(TranslationState& state);

// Emits PendingText as SAY commands in pieces of at most 60 characters and
// leaves Col just after it.
void FlushText(TranslationState& state);

// Starts a command line: "@ ", Row and Col right-aligned in 2 characters,
// then verb (" SAY ", " GET ").
void WriteCommandStart(TranslationState& state, std::string_view verb);

}  // namespace kaplor

#endif
