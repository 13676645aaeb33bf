#include "translate/translation_state.h"

#include "text/char_class.h"
#include "text/text_helpers.h"

namespace kaplor {

void ResetTranslation(TranslationState& state) {
  state.CommandChars = kDefaultCommandChars;
  for (ShortString& symbol : state.SymbolTable) symbol.Clear();
  state.SymbolQuote = {};
  CommandCharsChanged(state);
}

void CommandCharsChanged(TranslationState& state) {
  state.TextStops = ByteFinder('\0', state.CommandChars[GetChar], state.CommandChars[SayChar], '"');
  for (int c = 0; c < 256; ++c) {
    const char byte = static_cast<char>(c);
    state.EndsName[static_cast<std::size_t>(c)] =
        byte == '\0' || IsWhite(byte) || byte == state.CommandChars[PictureChar];
  }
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
