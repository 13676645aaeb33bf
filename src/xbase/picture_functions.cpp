#include "xbase/picture_functions.h"

#include <algorithm>
#include <array>

#include "text/char_class.h"

namespace kaplor {
namespace {

// What one function does to the value's cells.
struct PictureFunction {
  char Letter;  // upper case; '(' ')' '!' '0' as they are
  // Cells after the template: " CR" after a positive number (@C), " DB"
  // after a negative one (@X), the ')' that closes a negative (@( @)).
  int CellsAfter;
  bool Negative;         // those cells follow a negative number, else a positive one
  bool DateTemplate;     // the value is drawn by the date format's template
  bool TimeTemplate;     // a time is drawn by the time format's template
  bool SwapsSeparators;  // ',' and '.' of the template trade places
  bool Scrolls;          // with a number: the field shows that many cells
  bool MovesLiterals;    // the value is left-justified, literals with it
  bool Inserts;          // a text's literals are put between its characters
};

// Drawn by the runtime, "9999.99" against each function:
//   @C  1234.5 "1234.50 CR", -5 "  -5.00"     @X  -5 "   5.00 DB"
//   @(  -5 "(  5.00)"                         @)  -5 "  (5.00)"
//   @D  1234.5 "  /12/35" (any template)      @E  1234.5 "1234,50"
//   @B  -5 "-5.00  "    @Z  0 "       "       @L @0  -5 "-005.00"
//   @R  a text's literals inserted: "ab" by "xx-xx" is "ab-  "
//   @S3 "abcdefgh" is "abc"                   @!  upper case
//   @T  a time "13:14:15.000", @DT "12/25/26 13:14:15.000"
constexpr std::array<PictureFunction, 13> kFunctions = {{
    //  letter after negative date   time   swap   scroll moves  inserts
    {'!', 0, false, false, false, false, false, false, false},
    {'(', 1, true, false, false, false, false, false, false},
    {')', 1, true, false, false, false, false, false, false},
    {'0', 0, false, false, false, false, false, false, false},
    {'B', 0, false, false, false, false, false, true, false},
    {'C', 3, false, false, false, false, false, false, false},
    {'D', 0, false, true, false, false, false, false, false},
    {'E', 0, false, false, false, true, false, false, false},
    {'L', 0, false, false, false, false, false, false, false},
    {'R', 0, false, false, false, false, false, false, true},
    {'S', 0, false, false, false, false, true, false, false},
    {'T', 0, false, false, true, false, false, false, false},
    {'X', 3, true, false, false, false, false, false, false},
}};
// 'Z' blanks a zero in the template's cells: no cell of its own. The
// others (@A @K and any letter the runtime does not know) leave the cells
// as they are.

// The function of c, in either case; nothing for one without effect.
const PictureFunction* FindPictureFunction(char c) {
  const char upper = UpCase(c);
  const auto* found = std::find_if(kFunctions.begin(), kFunctions.end(),
                                   [upper](const PictureFunction& f) { return f.Letter == upper; });
  return found == kFunctions.end() ? nullptr : found;
}

}  // namespace

PictureShape ReadPicture(std::string_view picture) {
  PictureShape shape;
  if (picture.empty() || picture.front() != '@') {
    shape.Template = picture;
    return shape;
  }
  shape.HasFunctions = true;
  const std::size_t blank = picture.find(' ');
  const std::string_view functions =
      picture.substr(1, blank == std::string_view::npos ? blank : blank - 1);
  if (blank != std::string_view::npos) shape.Template = picture.substr(blank + 1);
  int after_positive = 0;
  int after_negative = 0;
  bool date = false;
  bool time = false;
  for (std::size_t i = 0; i < functions.size(); ++i) {
    const PictureFunction* function = FindPictureFunction(functions[i]);
    if (function == nullptr) continue;
    (function->Negative ? after_negative : after_positive) += function->CellsAfter;
    date = date || function->DateTemplate;
    time = time || function->TimeTemplate;
    shape.SwapsSeparators = shape.SwapsSeparators || function->SwapsSeparators;
    shape.MovesLiterals = shape.MovesLiterals || function->MovesLiterals;
    shape.Inserts = shape.Inserts || function->Inserts;
    if (!function->Scrolls) continue;
    // Its number follows it; the first scroll with one holds.
    std::int64_t width = 0;
    std::size_t digits = i + 1;
    while (digits < functions.size() && IsDigit(functions[digits]) && width < 1'000'000) {
      width = width * 10 + (functions[digits] - '0');
      ++digits;
    }
    if (digits > i + 1 && width > 0 && !shape.Scroll) shape.Scroll = width;
    i = digits - 1;
  }
  // " CR" follows a positive number, " DB" and a ')' a negative one.
  shape.CellsAfter = std::max(after_positive, after_negative);
  if (date || time) {
    // The date's or time's template, whatever the picture gives; '/' and
    // ':' are no separators of a number.
    shape.Template = date && time ? kDateTimeTemplate : date ? kDateTemplate : kTimeTemplate;
    shape.SwapsSeparators = false;
  }
  return shape;
}

std::optional<std::int64_t> PictureCells(const PictureShape& shape, ColumnRule rule,
                                         std::optional<ValueKnown> value) {
  if (shape.Scroll) return shape.Scroll;
  const int after = !value || value->Numeric ? shape.CellsAfter : 0;
  if (!shape.Template.empty()) return ColumnsOf(shape.Template, rule) + after;
  if (value) return value->Width + after;
  return std::nullopt;
}

bool IsTemplateSymbol(char c) {
  switch (c) {
    case 'A':
    case 'N':
    case 'X':
    case '9':
    case '#':
    case 'L':
    case 'Y':
    case '!':
    case '$':
    case '*':
    case 'a':
    case 'n':
    case 'x':
    case 'l':
    case 'y':
      return true;
    default:
      return false;
  }
}

std::int64_t TemplateHolds(const PictureShape& shape, bool numeric, ColumnRule rule) {
  const std::string_view pattern = shape.Template;
  if (numeric) {
    std::int64_t places = 0;
    bool point = false;
    for (const char c : pattern) {
      places += c == '9' || c == '#' || c == '$' || c == '*';
      point = point || c == '.';
    }
    return places + (point ? 1 : 0);
  }
  if (!shape.Inserts) return ColumnsOf(pattern, rule);
  std::int64_t symbols = 0;
  for (const char c : pattern) symbols += c != '$' && c != '*' && IsTemplateSymbol(c);
  return symbols;
}

}  // namespace kaplor
