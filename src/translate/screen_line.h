#ifndef KAPLOR_TRANSLATE_SCREEN_LINE_H
#define KAPLOR_TRANSLATE_SCREEN_LINE_H

#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/copy_bytes.h"
#include "text/number_format.h"
#include "translate/translation_state.h"
#include "xbase/string_literal.h"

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

// RowPrefix made to hold Row, counted up from the last row where it can.
void FormatRowPrefix(TranslationState& state);
// Col at out when it has more than three digits or is negative.
char* FormatWideColumn(const TranslationState& state, char* out);

// Puts the start of a command line at out: "@ ", Row and Col right-aligned
// in 2 characters, then verb (" SAY ", " GET "); returns where it ends.
// out has room for kCommandLineMax bytes. Inline: every command begins so.
inline char* FormatCommandStart(TranslationState& state, char* out, std::string_view verb) {
  if (state.RowPrefixFor != state.Row) {
    // A next row that only counts the last digit up, done here: one call
    // less a line (short lines 77.6 to 76.5 instructions per byte,
    // bench/compare.sh). FormatRowPrefix does the rest.
    const std::int64_t ahead = state.Row - state.RowPrefixFor;
    if (state.RowPrefixFor >= 10 && ahead > 0 &&
        ahead <= '9' - state.RowPrefix[state.RowPrefixLength - 2]) {
      state.RowPrefix[state.RowPrefixLength - 2] =
          static_cast<char>(state.RowPrefix[state.RowPrefixLength - 2] + ahead);
      state.RowPrefixFor = state.Row;
    } else {
      FormatRowPrefix(state);
    }
  }
  // The row prefix is copied whole, as one fixed-size copy.
  std::memcpy(out, state.RowPrefix, sizeof state.RowPrefix);
  out += state.RowPrefixLength;
  if (state.Col >= 0 && state.Col < 100) {
    FormatTwoColumns(out, state.Col);
    out += 2;
  } else if (state.Col >= 100 && state.Col < 1000) {
    // Three digits, as every column of a long line past 99 has: a digit
    // and a pair from the table, unsigned, here (long lines 117.5 to 109.6
    // instructions per byte, bench/compare.sh).
    const auto col = static_cast<std::uint32_t>(state.Col);
    const std::uint32_t pair = col % 100;
    out[0] = static_cast<char>('0' + col / 100);
    out[1] = kTwoDigitTable[2 * pair];
    out[2] = kTwoDigitTable[2 * pair + 1];
    out += 3;
  } else {
    out = FormatWideColumn(state, out);
  }
  return PutBytes(out, verb);
}

}  // namespace kaplor

#endif
