// The screen-line scan's fast path: a line counted in bytes, written
// straight into the output's window with the line's bytes read where they
// stand, a check's warnings made on the way.
#ifndef KAPLOR_TRANSLATE_QUICK_SCREEN_LINE_H
#define KAPLOR_TRANSLATE_QUICK_SCREEN_LINE_H

#include "translate/translation_state.h"

namespace kaplor {

// Whether the fast path may take Line: no preview, a line whose columns
// are its bytes.
inline bool QuickScanFits(const TranslationState& state) {
  return state.Screen == nullptr && state.LineColumns == ColumnRule::kBytes;
}

// Scans Line from its start as ScanScreenLine does, where QuickScanFits,
// up to the end or to the first item that asks for more: a word to the
// user (a NUL, an open quote, an undefined symbol, a name the judge warns
// of; a marker without a name it reports itself, as text), or more room
// than the output's window has once written out. Leaves Line,
// PendingText and Col as the scan would have them there (Col the column
// of the pending text's head), to go on from.
void QuickScanScreenLine(TranslationState& state);

}  // namespace kaplor

#endif
