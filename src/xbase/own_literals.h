// The literals a Clipper-compatible compiler (Harbour) has beyond the
// three delimiters: e"..." with C escapes, d"YYYY-MM-DD" a date, t"..." a
// timestamp, and 0d with eight digits a date. What each may hold is what
// the compiler took when tried: a day of the calendar or all zeros, a time
// HH:MM[:SS[.f]] with up to nine digits of a second, a date and a time.
#ifndef KAPLOR_XBASE_OWN_LITERALS_H
#define KAPLOR_XBASE_OWN_LITERALS_H

#include <cstddef>
#include <string_view>

namespace kaplor {

// The length of such a literal that text begins with; 0 where it begins
// with none; npos for one the compiler refuses.
std::size_t OwnLiteralLength(std::string_view text);

// Whether a number token is a date: 0d20240101.
constexpr bool IsDateNumber(std::string_view number) {
  return number.size() > 2 && (number[1] == 'd' || number[1] == 'D');
}

}  // namespace kaplor

#endif
