#include "translate/directives.h"

#include "text/char_class.h"
#include "text/text_helpers.h"
#include "translate/fields.h"
#include "translate/screen_line.h"

namespace kaplor {
namespace {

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
  value.Clear();
  value.Append('"');
  value.Append(picture);
  value.Append('"');
}

}  // namespace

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
