#include "translate/screen_line.h"

#include "text/char_class.h"
#include "text/number_format.h"
#include "text/string_literal.h"
#include "text/text_helpers.h"
#include "translate/fields.h"

namespace kaplor {
namespace {

constexpr int kSayPieceLength = 60;

}  // namespace

void WriteCommandStart(TranslationState& state, std::string_view verb) {
  TextSink& out = *state.Output;
  out.Write("@ ");
  WriteRightAligned(out, state.Row, 2);
  out.Write(',');
  WriteRightAligned(out, state.Col, 2);
  out.Write(verb);
}

void FlushText(TranslationState& state) {
  ShortString& pending = state.PendingText;
  while (!IsEmpty(pending)) {
    // Leading blanks only move the column.
    while (IsWhite(CharAt(pending, 1))) {
      Delete(pending, 1, 1);
      ++state.Col;
    }
    ShortString piece = LeftPart(pending, kSayPieceLength);
    const int taken = Length(piece);
    TrimRight(piece);
    if (!IsEmpty(piece)) {
      WriteCommandStart(state, " SAY ");
      WriteStringLiteral(*state.Output, piece.View());
      state.Output->EndLine();
    }
    Delete(pending, 1, taken);
    state.Col += taken;
  }
}

void ScanScreenLine(TranslationState& state) {
  state.PendingText.Clear();
  state.Col = 0;
  char c = CharAt(state.Line, 1);
  while (c != '\0') {
    // Every position is offered to the field handling first.
    if (TryGetField(state) || TrySayField(state)) {
      c = CharAt(state.Line, 1);
      continue;
    }
    AppendChar(state.PendingText, c);
    c = NextLineChar(state);
  }
  FlushText(state);
  ++state.Row;
}

}  // namespace kaplor
