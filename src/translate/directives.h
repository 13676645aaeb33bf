// Lines that change the translation state instead of the screen: symbol
// definitions and command-character changes. A line without the form of
// its directive is a screen line after all.
#ifndef KAPLOR_TRANSLATE_DIRECTIVES_H
#define KAPLOR_TRANSLATE_DIRECTIVES_H

#include "translate/translation_state.h"

namespace kaplor {

// Line begins with the PictureChar: "!x pict" defines symbol x, "!  pict"
// the blank symbol.
void DefineSymbol(TranslationState& state);
// Line begins with the ChangeChar: "/cd" makes d the command character
// that c was.
void ChangeCommandChar(TranslationState& state);

}  // namespace kaplor

#endif
