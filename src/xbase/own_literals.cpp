/*
 * Measures the literal that text begins with: 0 when none starts there, npos when one starts but
 * is malformed, else its length with prefix and quotes. Shape is checked before value: the helpers
 * test lengths and digits first, and only then convert and compare with the calendar or the clock.
 */
#include "xbase/own_literals.h"

#include <algorithm>

#include "text/char_class.h"

namespace kaplor {
namespace {

// Takes digits only, which callers check first; they pass at most four, so the value cannot
// overflow.
int Digits(std::string_view text) {
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// A date the compiler takes: a day of the calendar, or all zeros.
bool IsDate(int year, int month, int day) {
  if (year == 0 && month == 0 && day == 0) return true;
  if (month < 1 || month > 12 || day < 1) return false;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // 29 February passes for 2000 and 2024 but not for 1900.
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// "YYYY-MM-DD" or "YYYY/MM/DD".
bool IsDateText(std::string_view text) {
  // The length is tested first, which makes the indexing valid; both separators must match, so
  // "2024-01/05" is refused.
  if (text.size() != 10 || text[4] != text[7] || (text[4] != '-' && text[4] != '/')) return false;
  const std::string_view year = text.substr(0, 4), month = text.substr(5, 2),
                         day = text.substr(8, 2);
  return AllDigits(year) && AllDigits(month) && AllDigits(day) &&
         IsDate(Digits(year), Digits(month), Digits(day));
}

// "HH:MM", then ":SS" and a fraction where given.
bool IsTimeText(std::string_view text) {
  if (text.size() < 5 || text[2] != ':') return false;
  const std::string_view hours = text.substr(0, 2), minutes = text.substr(3, 2);
  if (!AllDigits(hours) || !AllDigits(minutes) || Digits(hours) > 23 || Digits(minutes) > 59) {
    return false;
  }
  text.remove_prefix(5);
  if (text.empty()) return true;
  if (text.size() < 3 || text[0] != ':' || !AllDigits(text.substr(1, 2)) ||
      Digits(text.substr(1, 2)) > 59) {
    return false;
  }
  text.remove_prefix(3);
  // Up to nine digits of a second: the compiler's limit, found by trying.
  return text.empty() || (text[0] == '.' && text.size() <= 10 && AllDigits(text.substr(1)));
}

// A timestamp: a date, a time, or both parted by a blank.
bool IsTimestampText(std::string_view text) {
  if (IsDateText(text) || IsTimeText(text)) return true;
  return text.size() > 11 && text[10] == ' ' && IsDateText(text.substr(0, 10)) &&
         IsTimeText(text.substr(11));
}

}  // namespace

std::size_t OwnLiteralLength(std::string_view text) {
  if (text.size() < 3) return 0;
  const char kind = UpCase(text[0]);
  if (kind == '0' && UpCase(text[1]) == 'D' && IsDigit(text[2])) {
    // The whole run of identifier characters is taken, so "0d20240105x" is malformed rather than a
    // date followed by a name.
    std::size_t end = 2;
    while (end < text.size() && IsIdentifierChar(text[end])) ++end;
    const std::string_view digits = text.substr(2, end - 2);
    const bool date = digits.size() == 8 && AllDigits(digits) &&
                      IsDate(Digits(digits.substr(0, 4)), Digits(digits.substr(4, 2)),
                             Digits(digits.substr(6, 2)));
    return date ? end : std::string_view::npos;
  }
  if ((kind != 'E' && kind != 'D' && kind != 'T') || text[1] != '"') return 0;
  // In an E literal a backslash takes the next character with it, so an escaped quote does not
  // close it.
  std::size_t end = 2;
  while (end < text.size() && text[end] != '"') end += kind == 'E' && text[end] == '\\' ? 2 : 1;
  // A backslash as the last character steps one past the end, hence >= and not ==; either way the
  // literal is unclosed.
  if (end >= text.size()) return std::string_view::npos;
  const std::string_view inside = text.substr(2, end - 2);
  if ((kind == 'D' && !IsDateText(inside)) || (kind == 'T' && !IsTimestampText(inside))) {
    return std::string_view::npos;
  }
  // For d"2024-01-05" the closing quote is at 12, so the length is 13.
  return end + 1;
}

}  // namespace kaplor
