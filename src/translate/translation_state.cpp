#include "translate/translation_state.h"

#include "text/text_helpers.h"

namespace kaplor {

void ResetTranslation(TranslationState& state) {
  state.CommandChars = kDefaultCommandChars;
  for (ShortString& symbol : state.SymbolTable) symbol.Clear();
}

int LinePosition(const TranslationState& state) {
  const int consumed = state.LineLength - state.Line.Size();
  if (state.Columns == ColumnRule::kBytes) return consumed + 1;
  return static_cast<int>(
             ColumnsOf(state.ExpandedLine.View().substr(0, consumed), ColumnRule::kCharacters)) +
         1;
}

ShortString& Symbol(TranslationState& state, char name) {
  return state.SymbolTable[static_cast<unsigned char>(name - kBlankSymbolName)];
}

}  // namespace kaplor
