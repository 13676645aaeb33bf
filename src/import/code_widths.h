// The widths that code gives its variables before a screen command draws
// them: x := Space(n), PadR(..., n), PadL(..., n), PadC(..., n),
// Replicate(c, n) and a string literal take their length, a number 10
// cells and a date 8. Any other value makes the width unknown again.
#ifndef KAPLOR_IMPORT_CODE_WIDTHS_H
#define KAPLOR_IMPORT_CODE_WIDTHS_H

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "text/columns.h"
#include "xbase/picture_functions.h"

namespace kaplor {

// Variables by their names in upper case.
using CodeWidths = std::map<std::string, ValueKnown>;

// Notes what a statement assigns: NAME := VALUE or NAME = VALUE, also
// after PRIVATE, PUBLIC, LOCAL or STATIC and in a list of them.
void NoteCodeWidths(std::string_view statement, ColumnRule rule, CodeWidths& widths);

// The cells a value takes when drawn, when the expression says.
std::optional<ValueKnown> ValueWidth(std::string_view expression, ColumnRule rule);

}  // namespace kaplor

#endif
