// Lines that change the translation state instead of the screen: symbol
// definitions and command-character changes. A line without the form of
// its directive is a screen line after all.
#ifndef KAPLOR_TRANSLATE_DIRECTIVES_H
#define KAPLOR_TRANSLATE_DIRECTIVES_H

#include <cstddef>
#include <optional>
#include <string_view>

#include "translate/translation_state.h"

namespace kaplor {

// Line begins with the PictureChar: "!x pict" defines symbol x, "!  pict"
// the blank symbol.
void DefineSymbol(TranslationState& state);
// A symbol definition as DefineSymbol reads it from a line of text that
// begins with the PictureChar and holds no control character: the symbol,
// how much of the line names it, and its picture. Nothing where
// DefineSymbol would take the line as a screen line or report of its
// picture (a quote left open).
struct SymbolDefinition {
  char Name;
  std::size_t NameLength;
  std::string_view Picture;
};
std::optional<SymbolDefinition> ReadSymbolDefinition(std::string_view line);
// Defines it as DefineSymbol does, line its line.
void ApplySymbolDefinition(TranslationState& state, const SymbolDefinition& definition,
                           std::string_view line);

// Line begins with the ChangeChar: "/cd" makes d the command character
// that c was.
void ChangeCommandChar(TranslationState& state);

}  // namespace kaplor

#endif
