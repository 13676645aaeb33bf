// The functions of a picture (the letters after '@', up to a blank) and
// the cells the runtime's Transform() draws a value in, as read off the
// runtime by drawing each one with values of both signs, zero, and too
// wide for the template. Functions are taken in either case.
//
// Where the cells depend on the value (its sign, or a scroll that a SAY
// cuts to), a field's cells are the most it can take: that is what
// covers a text beside it.
#ifndef KAPLOR_XBASE_PICTURE_FUNCTIONS_H
#define KAPLOR_XBASE_PICTURE_FUNCTIONS_H

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/columns.h"

namespace kaplor {

// The date format's template the runtime draws @D by (the default date
// format, "mm/dd/yy"; @E's "dd/mm/yy" takes the same cells), the time
// format's that it draws @T by ("hh:mm:ss.fff"), and both, a time's date
// and time under @D and @T.
inline constexpr std::string_view kDateTemplate = "99/99/99";
inline constexpr std::string_view kTimeTemplate = "99:99:99.999";
inline constexpr std::string_view kDateTimeTemplate = "99/99/99 99:99:99.999";

// A picture read for its cells.
struct PictureShape {
  // What the value is drawn by: the template after the functions and a
  // blank, the whole picture when it has no functions, the date's or the
  // time's template under @D or @T; empty when there is none.
  std::string_view Template;
  bool HasFunctions = false;
  bool SwapsSeparators = false;
  bool MovesLiterals = false;
  bool Inserts = false;  // @R: a text's literals are inserted, not laid over it
  // The most cells after the template (" CR" or " DB", and a ')').
  int CellsAfter = 0;
  // @S with a number greater than 0.
  std::optional<std::int64_t> Scroll;
};

PictureShape ReadPicture(std::string_view picture);

// What is known of a value from outside the layout (a table's field).
struct ValueKnown {
  std::int64_t Width;
  bool Numeric;  // only a number gets " CR", " DB" or parentheses
};

// The most cells a field with this picture takes: the scroll's, else its
// template's and what follows, else the known value's width and what
// follows. Nothing when neither says.
std::optional<std::int64_t> PictureCells(const PictureShape& shape, ColumnRule rule,
                                         std::optional<ValueKnown> value = std::nullopt);

inline std::optional<std::int64_t> PictureWidth(std::string_view picture,
                                                ColumnRule rule = ColumnRule::kBytes) {
  return PictureCells(ReadPicture(picture), rule);
}

// Whether a cell under c shows the value rather than c: the template
// symbols, which the runtime takes for text in lower case too.
bool IsTemplateSymbol(char c);

// The characters of a value the template holds, to hold against a table
// field's length: of a number, its digit places and its point (a number's
// other literals are always put between its digits); of a text under @R,
// its symbols; of any other, every cell, a literal laid over a character.
std::int64_t TemplateHolds(const PictureShape& shape, bool numeric, ColumnRule rule);

}  // namespace kaplor

#endif
