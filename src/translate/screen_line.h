#ifndef KAPLOR_TRANSLATE_SCREEN_LINE_H
#define KAPLOR_TRANSLATE_SCREEN_LINE_H

#include <bit>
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

// The longest start of a command line: "@ ", row and column of up to 24
// characters each, and the verb.
inline constexpr std::size_t kCommandStartMax = 2 + kRightAlignedMax + 1 + kRightAlignedMax + 5;
// What stands between a field's name and its picture.
inline constexpr std::string_view kPictureClause = " PICTURE ";
// The longest command line the scan writes: its start, a name of 255
// characters, and a picture clause of as many.
inline constexpr std::size_t kCommandLineMax =
    kCommandStartMax + ShortString::kMaxLength + kPictureClause.size() +
    StringLiteralBound(ShortString::kMaxLength) + kLineEnd.size();

// RowPrefix made to hold Row, counted up from the last row where it can.
void FormatRowPrefix(TranslationState& state);
// col at out when it has more than three digits or is negative.
char* FormatWideColumn(std::int64_t col, char* out);

// The blanks (code 32) text begins with, counted 8 at a time: runs of them
// stand between the items of most screen lines (0.8 instructions per byte
// of the realistic layout, bench/compare.sh).
inline std::size_t LeadingBlanks(std::string_view text) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    const std::uint64_t other = word ^ kBlanks;
    if (other != 0) {
      if constexpr (std::endian::native == std::endian::little) {
        return i + static_cast<std::size_t>(std::countr_zero(other)) / 8;
      } else {
        break;
      }
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// Makes RowPrefix hold Row.
[[gnu::always_inline]] inline void PrepareRowPrefix(TranslationState& state) {
  if (state.RowPrefixFor == state.Row) return;
  // A next row that only counts the last digit up, done here: one call
  // less a line (short lines 77.6 to 76.5 instructions per byte,
  // bench/compare.sh). FormatRowPrefix does the rest.
  const std::int64_t ahead = state.Row - state.RowPrefixFor;
  char* const last = state.RowPrefix + state.RowPrefixLength - 2;
  if (state.RowPrefixFor >= 10 && ahead > 0 && ahead <= '9' - *last) {
    *last = static_cast<char>(*last + ahead);
    state.RowPrefixFor = state.Row;
  } else if (state.RowPrefixFor >= 10 && ahead == 1 && last[-1] != '9') {
    // The next ten: the carry into the tens, one row in ten (short lines
    // 43.6 to 43.1 instructions per byte, bench/compare.sh).
    *last = '0';
    ++last[-1];
    state.RowPrefixFor = state.Row;
  } else {
    FormatRowPrefix(state);
  }
}

// Puts the start of a command line at out: "@ ", Row and col right-aligned
// in 2 characters, then verb (" SAY ", " GET "); returns where it ends.
// RowPrefix holds Row; out has room for kCommandStartMax bytes, which the
// prefix's 32 copied whole keep to. Always inline: every command begins
// so.
[[gnu::always_inline]] inline char* PutCommandStart(const TranslationState& state, char* out,
                                                    std::int64_t col, std::string_view verb) {
  KAPLOR_CHECK(state.RowPrefixFor == state.Row);
  // The row prefix is copied whole, as one fixed-size copy.
  std::memcpy(out, state.RowPrefix, sizeof state.RowPrefix);
  out += state.RowPrefixLength;
  if (col >= 0 && col < 100) {
    FormatTwoColumns(out, col);
    out += 2;
  } else if (col >= 100 && col < 1000) {
    // Three digits, as every column of a long line past 99 has, from the
    // table, here (long lines 117.5 to 109.6 instructions per byte with a
    // digit and a pair, bench/compare.sh). The verb overwrites the fourth
    // byte.
    FormatThreeColumns(out, col);
    out += 3;
  } else {
    out = FormatWideColumn(col, out);
  }
  return PutBytes(out, verb);
}
// The same at Col, RowPrefix made to hold Row first.
[[gnu::always_inline]] inline char* FormatCommandStart(TranslationState& state, char* out,
                                                       std::string_view verb) {
  PrepareRowPrefix(state);
  return PutCommandStart(state, out, state.Col, verb);
}

}  // namespace kaplor

#endif
