// Kept lines too long for a layout line, split so that the compiler joins
// them again: code at blanks outside its literals and before any comment,
// each piece but the last ending in " ;"; a comment line at blanks, each
// piece a comment line of its kind.
#ifndef KAPLOR_IMPORT_LINE_SPLIT_H
#define KAPLOR_IMPORT_LINE_SPLIT_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/columns.h"

namespace kaplor {

// The bytes text takes in a layout line after prefix bytes (the '[' of an
// embedded command), its tabs expanded as the layout's reader expands them.
std::size_t LaidOutBytes(std::string_view text, std::size_t prefix, ColumnRule rule);

// text in pieces that each fit a layout line of limit bytes after prefix;
// nothing when no split makes them fit. Without may_be_comment (a line
// that goes on a statement) it is code whatever it begins with.
std::optional<std::vector<std::string>> SplitKeptLine(std::string_view text, std::size_t prefix,
                                                      std::size_t limit, ColumnRule rule,
                                                      bool may_be_comment = true);

}  // namespace kaplor

#endif
