#include "translate/screen_line.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "text/char_class.h"
#include "text/copy_bytes.h"
#include "text/find_bytes.h"
#include "text/number_format.h"
#include "text/text_helpers.h"
#include "text/views.h"
#include "translate/fields.h"
#include "translate/layout_checks.h"
#include "translate/quick_screen_line.h"
#include "xbase/string_literal.h"

namespace kaplor {
namespace {

// How far down the next row may be for its number to be counted up from
// the last one's: empty lines leave a row or two out.
constexpr std::int64_t kRowsCountedUp = 4;

}  // namespace

void FormatRowPrefix(TranslationState& state) {
  const std::int64_t ahead = state.Row - state.RowPrefixFor;
  // One of the next rows: its digits counted up in place, carry and all,
  // mostly the last digit alone (1.0 instructions per byte of the
  // realistic layout, 6.2 of short lines, bench/compare.sh). From row 10
  // only: below it the prefix holds a blank before the digit, which a
  // carry would count up as a digit.
  if (state.RowPrefixFor >= 10 && ahead > 0 && ahead <= kRowsCountedUp) {
    char& last = state.RowPrefix[state.RowPrefixLength - 2];
    if (last + ahead <= '9') {
      last = static_cast<char>(last + ahead);
      state.RowPrefixFor = state.Row;
      return;
    }
    do {
      char* const first = state.RowPrefix + 2;
      char* digit = state.RowPrefix + state.RowPrefixLength - 2;
      while (digit >= first && *digit == '9') *digit-- = '0';
      if (digit >= first) {
        ++*digit;
      } else {
        *first = '1';
        state.RowPrefix[state.RowPrefixLength - 1] = '0';
        state.RowPrefix[state.RowPrefixLength++] = ',';
      }
    } while (++state.RowPrefixFor != state.Row);
    return;
  }
  char row[kRightAlignedMax];
  const std::string_view digits = FormatRightAligned(row, state.Row, 2);
  char* p = state.RowPrefix;
  *p++ = '@';
  *p++ = ' ';
  p = PutBytes(p, digits);
  *p++ = ',';
  state.RowPrefixLength = static_cast<int>(p - state.RowPrefix);
  state.RowPrefixFor = state.Row;
}

char* FormatWideColumn(std::int64_t col, char* out) {
  char digits[kRightAlignedMax];
  return PutBytes(out, FormatRightAligned(digits, col, 2));
}

namespace {

// One SAY of a piece of text. Always inline in FlushText, its one caller:
// 0.6 instructions per byte of the realistic layout (bench/compare.sh).
[[gnu::always_inline]] inline void WriteTextPiece(TranslationState& state, std::string_view piece) {
  state.Output->WriteComposed<kCommandLineMax>([&](char* out) {
    out = FormatCommandStart(state, out, " SAY ");
    out = FormatStringLiteral(out, piece);
    return PutBytes(out, kLineEnd);
  });
}

}  // namespace

void FlushText(TranslationState& state) {
  KAPLOR_CHECK(InLine(state, state.PendingText));
  std::string_view pending = state.PendingText;
  state.PendingText = {};
  while (!pending.empty()) {
    // Leading blanks only move the column.
    std::size_t blanks = LeadingBlanks(pending);
    while (blanks < pending.size() && IsWhite(pending[blanks])) ++blanks;
    pending.remove_prefix(blanks);
    state.Col += static_cast<std::int64_t>(blanks);

    // The cut counts columns and never ends inside a character.
    std::string_view piece =
        Cut(pending, 0, BytesOfColumns(pending, kSayPieceLength, state.LineColumns));
    const std::size_t taken = piece.size();
    const std::int64_t taken_columns = ColumnsOf(state, piece);
    while (!piece.empty() && IsTrimmed(piece.back())) piece.remove_suffix(1);
    if (!piece.empty()) {
      WriteTextPiece(state, piece);
      if (state.Screen != nullptr) state.Screen->Text(state.Row, state.Col, piece);
      // On a screen line the screen column is the column in the line.
      if (state.MakeWarnings) {
        CheckOnScreen(state, static_cast<int>(state.Col + 1), state.Col,
                      state.Col + ColumnsOf(state, piece) - 1);
      }
    }
    pending.remove_prefix(taken);
    state.Col += taken_columns;
  }
}

void ScanScreenLine(TranslationState& state) {
  state.PendingText = {};
  state.Col = 0;
  // A line takes the fast path as far as it can: mostly whole (realistic
  // 27.2 to 25.6, long lines 105.7 to 85.1 instructions per byte; a
  // check's, 44.7 to 42.7, bench/compare.sh).
  if (QuickScanFits(state)) QuickScanScreenLine(state);
  const char get = state.CommandChars[GetChar];
  const char say = state.CommandChars[SayChar];
  // A NUL, like the end of the line, ends the scan.
  while (!state.Line.Empty() && state.Line[0] != '\0') {
    // Every position is offered to the field handling first.
    const char c = state.Line[0];
    if ((c == get && TryGetField(state)) || (c == say && TrySayField(state))) continue;
    // Characters up to the next marker or NUL cannot start a field: they
    // join the text in one step.
    const std::string_view rest = state.Line.View();
    const std::size_t run = 1 + state.TextStops.Find(Cut(rest, 1), state.Line.Storage());
    // Text runs follow each other in the line until a field flushes them:
    // the pending text grows over them.
    KAPLOR_CHECK(state.PendingText.empty() ||
                 state.PendingText.data() + state.PendingText.size() == rest.data());
    state.PendingText =
        state.PendingText.empty()
            ? Cut(rest, 0, run)
            : std::string_view(state.PendingText.data(), state.PendingText.size() + run);
    state.Line.RemoveFront(static_cast<int>(run));
  }
  if (!state.PendingText.empty()) FlushText(state);
  // What stood after the NUL is lost, also to a plain run.
  if (!state.Line.Empty() && (state.MakeWarnings || state.MakeCompileWarnings)) {
    state.Diagnostics->ReportWarning(WarningCode::kNulEndsLine, LinePosition(state), "");
  }
  ++state.Row;
}

}  // namespace kaplor
