#include "translate/screen_line.h"

#include "text/char_class.h"
#include "text/find_bytes.h"
#include "text/number_format.h"
#include "text/string_literal.h"
#include "text/text_helpers.h"
#include "translate/fields.h"
#include "translate/layout_checks.h"

namespace kaplor {
namespace {

constexpr int kSayPieceLength = 60;

}  // namespace

void WriteCommandStart(TranslationState& state, std::string_view verb) {
  if (state.RowPrefixFor != state.Row) {
    char row[kRightAlignedMax];
    state.RowPrefix = "@ ";
    state.RowPrefix.Append(FormatRightAligned(row, state.Row, 2));
    state.RowPrefix.Append(',');
    state.RowPrefixFor = state.Row;
  }
  TextSink& out = *state.Output;
  out.Write(state.RowPrefix.View());
  WriteRightAligned(out, state.Col, 2);
  out.Write(verb);
}

void FlushText(TranslationState& state) {
  ShortString& pending = state.PendingText;
  while (!IsEmpty(pending)) {
    // Leading blanks only move the column.
    const std::string_view text = pending.View();
    int blanks = 0;
    while (blanks < static_cast<int>(text.size()) &&
           IsWhite(text[static_cast<std::size_t>(blanks)])) {
      ++blanks;
    }
    pending.RemoveFront(blanks);
    state.Col += blanks;

    // The cut counts columns and never ends inside a character.
    std::string_view piece =
        pending.View().substr(0, BytesOfColumns(pending.View(), kSayPieceLength, state.Columns));
    const int taken = static_cast<int>(piece.size());
    const std::int64_t taken_columns = ColumnsOf(state, piece);
    while (!piece.empty() && IsTrimmed(piece.back())) piece.remove_suffix(1);
    if (!piece.empty()) {
      WriteCommandStart(state, " SAY ");
      WriteStringLiteral(*state.Output, piece);
      state.Output->EndLine();
      // On a screen line the screen column is the column in the line.
      if (state.MakeWarnings) {
        CheckOnScreen(state, static_cast<int>(state.Col + 1), state.Col,
                      state.Col + ColumnsOf(state, piece) - 1);
      }
    }
    pending.RemoveFront(taken);
    state.Col += taken_columns;
  }
}

void ScanScreenLine(TranslationState& state) {
  state.PendingText.Clear();
  state.Col = 0;
  // A NUL, like the end of the line, ends the scan.
  while (!state.Line.Empty() && state.Line[0] != '\0') {
    // Every position is offered to the field handling first.
    if (TryGetField(state) || TrySayField(state)) continue;
    // Characters up to the next marker or NUL cannot start a field: they
    // join the text in one step.
    const std::string_view rest = state.Line.View();
    const std::size_t run = 1 + FindAnyOf(rest.substr(1), '\0', state.CommandChars[GetChar],
                                          state.CommandChars[SayChar]);
    state.PendingText.Append(rest.substr(0, run));
    state.Line.RemoveFront(static_cast<int>(run));
  }
  FlushText(state);
  ++state.Row;
}

}  // namespace kaplor
