#include "translate/directives.h"

#include "text/char_class.h"
#include "text/copy_bytes.h"
#include "text/debug_check.h"
#include "text/find_bytes.h"
#include "text/text_helpers.h"
#include "translate/fields.h"
#include "translate/screen_line.h"

namespace kaplor {
namespace {

// A symbol's value: its picture in quotes, written in place (realistic
// 16.1 to 16.0 instructions per byte, bench/compare.sh). A picture is read
// from a line of at most 255 bytes, after the PictureChar and its name.
void SetSymbol(ShortString& value, std::string_view picture) {
  KAPLOR_CHECK(value.Capacity() == ShortString::kMaxLength &&
               picture.size() + 2 <= static_cast<std::size_t>(ShortString::kMaxLength));
  char* const out = value.Overwrite();
  out[0] = '"';
  CopyBytes(out + 1, picture.data(), picture.size());
  out[picture.size() + 1] = '"';
  value.SetWritten(picture.size() + 2);
}

// name_length: how much of Line names the symbol, 1 for the blank symbol
// (the PictureChar alone), 2 for a letter.
void Define(TranslationState& state, char symbol, int name_length) {
  ShortString& value = Symbol(state, symbol);
  if (!IsEmpty(value)) {
    state.Diagnostics->ReportDiagnostic(DiagnosticCode::kSymbolAlreadyDefined, 1,
                                        state.Line.View().substr(0, name_length));
  }
  Delete(state.Line, 1, name_length);
  TrimLeft(state.Line);
  const std::string_view picture = ReadPicture(state);
  // A redefinition takes effect; what follows the picture is ignored. The
  // value keeps its quotes.
  SetSymbol(value, picture);
}

}  // namespace

std::optional<SymbolDefinition> ReadSymbolDefinition(std::string_view line) {
  KAPLOR_CHECK(FindControlByte(line) == line.size());
  const char c = line.size() >= 2 ? UpCase(line[1]) : '\0';
  if (c != ' ' && !IsUpper(c)) return std::nullopt;
  SymbolDefinition definition{c == ' ' ? kBlankSymbolName : c, c == ' ' ? 1u : 2u, {}};
  // Without control characters only blanks are trimmed, and a blank ends
  // an unquoted picture. A byte at a time: a picture is short.
  const char* at = line.data() + definition.NameLength;
  const char* const end = line.data() + line.size();
  while (at != end && *at == ' ') ++at;
  const bool quoted = at != end && *at == kPictureQuote;
  if (quoted) ++at;
  const char* close = at;
  while (close != end && *close != (quoted ? kPictureQuote : ' ')) ++close;
  if (quoted && close == end) return std::nullopt;
  definition.Picture = {at, static_cast<std::size_t>(close - at)};
  return definition;
}

void ApplySymbolDefinition(TranslationState& state, const SymbolDefinition& definition,
                           std::string_view line) {
  ShortString& value = Symbol(state, definition.Name);
  if (!IsEmpty(value)) {
    state.Diagnostics->ReportDiagnostic(DiagnosticCode::kSymbolAlreadyDefined, 1,
                                        line.substr(0, definition.NameLength));
  }
  SetSymbol(value, definition.Picture);
}

void DefineSymbol(TranslationState& state) {
  const char c = UpCase(CharAt(state.Line, 2));
  if (c == ' ') {
    Define(state, kBlankSymbolName, 1);
  } else if (IsUpper(c)) {
    Define(state, c, 2);
  } else {
    ScanScreenLine(state);
  }
}

void ChangeCommandChar(TranslationState& state) {
  const char c = CharAt(state.Line, 2);
  const char d = CharAt(state.Line, 3);
  if (!IsPunct(c) || !IsPunct(d)) {
    ScanScreenLine(state);
    return;
  }
  int found = -1;
  bool conflict = false;
  for (int role = 0; role < kCommandRoles; ++role) {
    if (state.CommandChars[role] == c) {
      found = role;
    } else if (state.CommandChars[role] == d) {
      conflict = true;
    }
  }
  // Refused whether or not c is a command character: the seven stay
  // distinct.
  if (conflict) {
    state.Diagnostics->ReportDiagnostic(DiagnosticCode::kConflictingRedefinition, 1,
                                        LeftPart(state.Line, 3).View());
  } else if (found >= 0) {
    state.CommandChars[found] = d;
    CommandCharsChanged(state);
  } else {
    ScanScreenLine(state);
  }
}

}  // namespace kaplor
