// GET and SAY fields inside a screen line, and the pictures they carry.
#ifndef KAPLOR_TRANSLATE_FIELDS_H
#define KAPLOR_TRANSLATE_FIELDS_H

#include <optional>
#include <string_view>

#include "text/find_bytes.h"
#include "text/views.h"
#include "translate/translation_state.h"

namespace kaplor {

// A quoted picture's quote, and what ends its text: the closing quote or
// a NUL.
inline constexpr char kPictureQuote = '"';
extern const ByteFinder kQuotedPictureEnds;

// The picture of the symbol named name without its quotes; none when the
// symbol is undefined. Always inline, as ByteFinder::FindNear: the fast
// path's two callers each read one for most fields of some layouts (long
// lines 79.3 to 78.5 instructions per byte, bench/compare.sh). The quotes
// are known, not looked for (long lines 64.2 to 63.5, short lines 39.5 to
// 39.2, realistic 15.41 to 15.35).
[[gnu::always_inline]] inline std::optional<std::string_view> SymbolPicture(
    const TranslationState& state, char name) {
  const std::string_view value = state.SymbolTable[SymbolIndex(name)].View();
  if (value.empty()) return std::nullopt;
  // A defined value is its picture in quotes, as the definition sets it.
  KAPLOR_CHECK(value.size() >= 2 && value.front() == kPictureQuote &&
               value.back() == kPictureQuote);
  return std::string_view(value.data() + 1, value.size() - 2);
}

// Each writes the field at the head of Line and removes it from Line, or
// returns false with Line unchanged (after reporting a marker without a
// name, which the scanner then keeps as text).
[[nodiscard]] bool TryGetField(TranslationState& state);
[[nodiscard]] bool TrySayField(TranslationState& state);

// The name after the marker at the head of Line, into VarName.
[[nodiscard]] bool ReadVarName(TranslationState& state);
// An optional picture clause at the head of Line, into Picture and PictLen.
[[nodiscard]] bool ReadPictureClause(TranslationState& state);
// A quoted or unquoted picture at the head of Line, removed from it: its
// text without the quotes, a view into the bytes of Line.
std::string_view ReadPicture(TranslationState& state);

}  // namespace kaplor

#endif
