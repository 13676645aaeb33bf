#include "translate/translation_state.h"

#include "text/text_helpers.h"

namespace kaplor {

void ResetTranslation(TranslationState& state) {
  state.CommandChars = kDefaultCommandChars;
  for (ShortString& symbol : state.SymbolTable) symbol.Clear();
}

ShortString& Symbol(TranslationState& state, char name) {
  return state.SymbolTable[static_cast<unsigned char>(name - kBlankSymbolName)];
}

}  // namespace kaplor
