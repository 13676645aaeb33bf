#ifndef KAPLOR_TRANSLATE_SCREEN_LINE_H
#define KAPLOR_TRANSLATE_SCREEN_LINE_H

#include <string_view>

#include "text/number_format.h"
#include "text/string_literal.h"
#include "translate/translation_state.h"

namespace kaplor {

// Translates Line as one screen row: text runs become SAY commands at the
// columns where they stand; Row advances by one.
void ScanScreenLine(TranslationState& state);

// Emits PendingText as SAY commands in pieces of at most 60 characters and
// leaves Col just after it.
void FlushText(TranslationState& state);

// The longest command line the scan writes: "@ ", row and column of up to
// 24 characters each, the verb, a name of 255 characters, and a picture
// clause of as many.
inline constexpr std::size_t kCommandLineMax =
    2 + kRightAlignedMax + 1 + kRightAlignedMax + 5 + ShortString::kMaxLength + 9 +
    StringLiteralBound(ShortString::kMaxLength) + kLineEnd.size();

// Puts the start of a command line at out: "@ ", Row and Col right-aligned
// in 2 characters, then verb (" SAY ", " GET "); returns where it ends.
// out has room for kCommandLineMax bytes.
char* FormatCommandStart(TranslationState& state, char* out, std::string_view verb);

}  // namespace kaplor

#endif
