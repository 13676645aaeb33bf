#ifndef KAPLOR_TEXT_NUMBER_FORMAT_H
#define KAPLOR_TEXT_NUMBER_FORMAT_H

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/copy_bytes.h"
#include "text/short_string.h"
#include "text/text_sink.h"

namespace kaplor {

// '0' to '9' for 0 to 9, then 'A' onwards for 10 to 35.
constexpr char DigitChar(int value) {
  return static_cast<char>(value <= 9 ? '0' + value : 'A' + (value - 10));
}

// Exactly count digits of value in radix (2 to 36): leading zeros for small
// values, higher digits dropped (ToDigits(123, 10, 2) is "23"). Empty for
// any other radix or a count below 1.
ShortString ToDigits(std::uint16_t value, std::int16_t radix, std::int16_t count);
inline ShortString TwoDigits(std::uint16_t value) { return ToDigits(value, 10, 2); }

// Decimal, right-aligned in a field of width characters; wider values are
// written in full. Row, column and line numbers are printed this way.
void WriteRightAligned(TextSink& out, std::int64_t value, int width);
// The same into text, which holds kRightAlignedMax characters; returns the
// part of text used. Widths beyond 24 are not padded further.
inline constexpr int kRightAlignedMax = 24;

// "00" to "99", two characters for each value below 100.
inline constexpr char kTwoDigitTable[201] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546"
    "474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596"
    "979899";
// " 0" to " 9", then "10" to "99": each value below 100 right-aligned in
// two characters.
inline constexpr auto kTwoColumnTable = [] {
  std::array<char, 200> table{};
  for (int value = 0; value < 100; ++value) {
    table[2 * value] = value < 10 ? ' ' : static_cast<char>('0' + value / 10);
    table[2 * value + 1] = static_cast<char>('0' + value % 10);
  }
  return table;
}();
// value (0 to 99) right-aligned in two characters, at out: one copy of two
// bytes, where every command's column is written (short lines 42.1 to
// 40.9, realistic 16.7 to 16.3 instructions per byte, bench/compare.sh).
inline void FormatTwoColumns(char* out, std::int64_t value) {
  std::memcpy(out, kTwoColumnTable.data() + 2 * value, 2);
}
// "100" to "999", each in four bytes (the fourth a blank): a long line's
// columns.
inline constexpr auto kThreeColumnTable = [] {
  std::array<char, 4000> table{};
  for (int value = 100; value < 1000; ++value) {
    table[4 * value] = static_cast<char>('0' + value / 100);
    table[4 * value + 1] = static_cast<char>('0' + value / 10 % 10);
    table[4 * value + 2] = static_cast<char>('0' + value % 10);
    table[4 * value + 3] = ' ';
  }
  return table;
}();
// value (100 to 999) at out, which has room for four bytes: the fourth
// written too, a blank (long lines 75.5 to 73.7 instructions per byte,
// bench/compare.sh).
inline void FormatThreeColumns(char* out, std::int64_t value) {
  std::memcpy(out, kThreeColumnTable.data() + 4 * value, 4);
}
std::string_view FormatRightAligned(char (&text)[kRightAlignedMax], std::int64_t value, int width);

// value in decimal, unpadded, at out, which has room for kRightAlignedMax
// characters; returns where it ends. Below 100000, as a report's lines
// and columns are, by pairs from the table inline.
inline char* PutDecimal(char* out, std::int64_t value) {
  if (value < 0 || value >= 100000) {
    char text[kRightAlignedMax];
    const std::string_view digits = FormatRightAligned(text, value, 0);
    std::memcpy(out, digits.data(), digits.size());
    return out + digits.size();
  }
  auto rest = static_cast<std::uint32_t>(value);
  const int digits = rest < 10 ? 1 : rest < 100 ? 2 : rest < 1000 ? 3 : rest < 10000 ? 4 : 5;
  char* at = out + digits;
  for (; rest >= 100; rest /= 100) {
    const std::uint32_t pair = rest % 100;
    *--at = kTwoDigitTable[2 * pair + 1];
    *--at = kTwoDigitTable[2 * pair];
  }
  if (rest >= 10) {
    *--at = kTwoDigitTable[2 * rest + 1];
    *--at = kTwoDigitTable[2 * rest];
  } else {
    *--at = static_cast<char>('0' + rest);
  }
  return out + digits;
}
// value right-aligned in a field of width 2, as FormatRightAligned puts it.
inline char* PutRightAlignedTwo(char* out, std::int64_t value) {
  if (value >= 0 && value < 10) {
    FormatTwoColumns(out, value);
    return out + 2;
  }
  return PutDecimal(out, value);
}

}  // namespace kaplor

#endif
