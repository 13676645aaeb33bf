// The judgements behind the warnings of a layout check: what a Clipper
// programmer takes for a variable, which pictures give a field its width,
// and where a 25 x 80 screen ends.
#ifndef KAPLOR_TRANSLATE_LAYOUT_CHECKS_H
#define KAPLOR_TRANSLATE_LAYOUT_CHECKS_H

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/char_class.h"
#include "translate/layout_language.h"
#include "translate/translation_state.h"
#include "xbase/picture_functions.h"

namespace kaplor {

// name is NIL, in any case: a plain name, but no variable.
// The length is tested here, inline: every GET's name is asked.
inline bool IsNil(std::string_view name) {
  return name.size() == 3 && SameIgnoringCase(name, "NIL");
}

// Whether the name of a field needs the judgement of the expression
// reader: any but a plain name (IsPlainName, which the scan finds with the
// name's end), which holds nothing to judge, and NIL in a GET.
inline bool NeedsJudging(std::string_view name, bool plain, bool is_get) {
  return !plain || (is_get && IsNil(name));
}

// The judge's verdict on a field's name that needs judging, remembered
// for its next occurrence.
NameVerdict VerdictOnName(TranslationState& state, std::string_view name, bool is_get);

// Where a field that was just written stands; Line holds what follows it.
struct FieldPlace {
  int MarkerColumn;         // 1-based, in the line: where warnings point
  std::int64_t NameColumn;  // 0-based, on the screen: the command's column
  bool IsGet;
  bool HasPicture;  // Picture holds its picture
};

// The warnings about a field: its name, and, when all warnings are made,
// its width and its place.
void CheckField(TranslationState& state, const FieldPlace& place);

// Warns when a command at Row from column first (0-based) reaching to last
// (when known) leaves the screen. column: where to report it.
void CheckOnScreen(TranslationState& state, int column, std::int64_t first,
                   std::optional<std::int64_t> last);

}  // namespace kaplor

#endif
