/*
 * Keeps the look-up tables in step with the command characters and tells where views and columns
 * stand in the line. Whoever changes CommandChars must call CommandCharsChanged before scanning
 * on.
 */
#include "translate/translation_state.h"

#include "text/text_helpers.h"

namespace kaplor {

// Row, the sinks and the warning switches keep their values; the tables come last, since they are
// built from the characters just set.
void ResetTranslation(TranslationState& state) {
  state.CommandChars = kDefaultCommandChars;
  for (ShortString& symbol : state.SymbolTable) symbol.Clear();
  state.Utf8HintGiven = false;
  CommandCharsChanged(state);
}

void CommandCharsChanged(TranslationState& state) {
  state.TextStops =
      ByteFinder('\0', state.CommandChars[GetChar], state.CommandChars[SayChar], '\0');
  state.NameEnds = WhiteSpaceFinder(state.CommandChars[PictureChar]);
  state.LineStarts = LineStartsOf(state.CommandChars);
}

int LinePositionOf(const TranslationState& state, int remaining) {
  // With LineLength 10 and 4 remaining, 6 are consumed and the head is at column 7.
  const int consumed = state.LineLength - remaining;
  if (state.LineColumns == ColumnRule::kBytes) return consumed + 1;
  return static_cast<int>(
             ColumnsOf(state.ExpandedLine.View().substr(0, consumed), ColumnRule::kCharacters)) +
         1;
}

bool InLineOrSymbol(const TranslationState& state, std::string_view view) {
  if (InLine(state, view)) return true;
  for (const ShortString& symbol : state.SymbolTable) {
    if (IsInside(view, symbol.Storage())) return true;
  }
  return false;
}

ShortString& Symbol(TranslationState& state, char name) {
  return state.SymbolTable[SymbolIndex(name)];
}

}  // namespace kaplor
