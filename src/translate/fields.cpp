#include "translate/fields.h"

#include "text/char_class.h"
#include "text/find_bytes.h"
#include "text/text_helpers.h"
#include "text/views.h"
#include "translate/layout_checks.h"
#include "translate/screen_line.h"
#include "xbase/string_literal.h"

namespace kaplor {

const ByteFinder kQuotedPictureEnds(kPictureQuote, '\0', kPictureQuote, kPictureQuote);

namespace {

// What ends an unquoted picture: white space or a NUL.
const WhiteSpaceFinder kUnquotedPictureEnds('\0');

// The picture of a symbol reference at the head of Line, name_length
// characters long (the PictureChar, and the letter if there is one).
bool UseSymbol(TranslationState& state, char symbol, int name_length) {
  // An undefined symbol leaves Picture empty: an empty picture means none
  // and still compiles, and the diagnostic tells the user.
  const std::optional<std::string_view> value = SymbolPicture(state, symbol);
  if (!value) {
    state.Diagnostics->ReportDiagnostic(DiagnosticCode::kUnknownSymbol, LinePosition(state),
                                        state.Line.View().substr(0, name_length));
  }
  state.Picture = value.value_or(std::string_view());
  Delete(state.Line, 1, name_length);
  state.PictLen = name_length;
  return true;
}

// The field's command line, in one piece, at Col.
void WriteField(TranslationState& state, std::string_view verb, bool has_picture) {
  KAPLOR_CHECK(InLine(state, state.VarName) && InLineOrSymbol(state, state.Picture));
  state.Output->WriteComposed<kCommandLineMax>([&](char* out) {
    out = FormatCommandStart(state, out, verb);
    out = PutBytes(out, state.VarName);
    if (has_picture) {
      out = PutBytes(out, kPictureClause);
      out = FormatStringLiteral(out, state.Picture);
    }
    return PutBytes(out, kLineEnd);
  });
}

bool TryField(TranslationState& state, CommandRole marker, std::string_view verb,
              DiagnosticCode no_name) {
  if (CharAt(state.Line, 1) != state.CommandChars[marker]) return false;
  // Where the marker stands, kept as what is left of the line: its column
  // follows from that, and only a warning needs it (long lines 109.6 to
  // 105.4 instructions per byte, bench/compare.sh).
  const int marker_remaining = state.Line.Size();
  if (!ReadVarName(state)) {
    state.Diagnostics->ReportDiagnostic(no_name, LinePosition(state), state.Line.View());
    return false;
  }
  if (!state.PendingText.empty()) FlushText(state);
  ++state.Col;
  const std::int64_t name_column = state.Col;
  const bool has_picture = ReadPictureClause(state);
  WriteField(state, verb, has_picture);
  if (state.Screen != nullptr) {
    state.Screen->Field(
        {state.Row, name_column, marker == GetChar, state.VarName, has_picture, state.Picture});
  }
  state.Col += ColumnsOf(state, state.VarName) + (has_picture ? state.PictLen : 0);
  const bool judge = state.MakeWarnings || state.MakeCompileWarnings;
  if (judge && (state.MakeWarnings ||
                NeedsJudging(state.VarName, state.VarNameIsPlain, marker == GetChar))) {
    CheckField(state, {LinePositionOf(state, marker_remaining), name_column, marker == GetChar,
                       has_picture});
  }
  return true;
}

}  // namespace

bool TryGetField(TranslationState& state) {
  return TryField(state, GetChar, " GET ", DiagnosticCode::kNoNameForGet);
}

bool TrySayField(TranslationState& state) {
  return TryField(state, SayChar, " SAY ", DiagnosticCode::kNoNameForSay);
}

bool ReadVarName(TranslationState& state) {
  // line[0] is the marker; a NUL, like the end of the line, ends the name.
  const std::string_view line = state.Line.View();
  const std::size_t end =
      1 + state.NameEnds.FindNameEnd(Cut(line, 1), state.Line.Storage(), state.VarNameIsPlain);
  if (end == 1) return false;
  state.VarName = Cut(line, 1, end - 1);
  state.Line.RemoveFront(static_cast<int>(end));
  return true;
}

bool ReadPictureClause(TranslationState& state) {
  if (CharAt(state.Line, 1) != state.CommandChars[PictureChar]) return false;
  const char c = UpCase(CharAt(state.Line, 2));
  if (c == kPictureQuote) {
    Delete(state.Line, 1, 1);
    state.Picture = ReadPicture(state);
    // The PictureChar and the picture in its quotes.
    state.PictLen = static_cast<int>(ColumnsOf(state, state.Picture)) + 3;
    return true;
  }
  // The blank after the PictureChar names the blank symbol and stays in
  // the line: it is text and moves the column.
  if (c == ' ') return UseSymbol(state, kBlankSymbolName, 1);
  if (IsUpper(c)) return UseSymbol(state, c, 2);
  return false;
}

std::string_view ReadPicture(TranslationState& state) {
  // Where the picture starts, for a diagnostic: taken only then.
  const int remaining = state.Line.Size();
  std::string_view rest = state.Line.View();
  const bool quoted = !rest.empty() && rest.front() == kPictureQuote;
  // Quoted: up to the closing quote, blanks included; unquoted: up to white
  // space. Either way a NUL ends the text.
  const std::size_t from = quoted ? 1 : 0;
  const std::string_view text = Cut(rest, from);
  const std::string_view within = state.Line.Storage();
  const std::size_t end = from + (quoted ? kQuotedPictureEnds.FindNear(text, within)
                                         : kUnquotedPictureEnds.Find(text, within));
  const bool closed = quoted && end < rest.size() && rest[end] == kPictureQuote;
  state.Line.RemoveFront(static_cast<int>(end + (closed ? 1 : 0)));
  if (quoted && !closed) {
    // Named as it stands in the line: the opening quote and what follows.
    state.Diagnostics->ReportDiagnostic(DiagnosticCode::kNoEndingQuote,
                                        LinePositionOf(state, remaining), rest.substr(0, end));
  }
  return Cut(rest, from, end - from);
}

}  // namespace kaplor
