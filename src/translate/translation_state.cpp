#include "translate/translation_state.h"

#include "text/text_helpers.h"

namespace kaplor {

void ResetTranslation(TranslationState& state) {
  state.CommandChars = kDefaultCommandChars;
  for (ShortString& symbol : state.SymbolTable) symbol.Clear();
  state.SymbolQuote = {};
  state.Utf8HintGiven = false;
  CommandCharsChanged(state);
}

void CommandCharsChanged(TranslationState& state) {
  state.TextStops = ByteFinder('\0', state.CommandChars[GetChar], state.CommandChars[SayChar], '"');
  state.NameEnds = WhiteSpaceFinder(state.CommandChars[PictureChar]);
}

int LinePositionOf(const TranslationState& state, int remaining) {
  const int consumed = state.LineLength - remaining;
  if (state.Columns == ColumnRule::kBytes) return consumed + 1;
  return static_cast<int>(
             ColumnsOf(state.ExpandedLine.View().substr(0, consumed), ColumnRule::kCharacters)) +
         1;
}

ShortString& Symbol(TranslationState& state, char name) {
  return state.SymbolTable[SymbolIndex(name)];
}

}  // namespace kaplor
