#include "text/number_format.h"

namespace kaplor {

ShortString ToDigits(std::uint16_t value, std::int16_t radix, std::int16_t count) {
  ShortString result;
  if (radix <= 1 || radix >= 37 || count <= 0) return result;
  // Digits from the lowest; once value is 0 the rest are zeros. Beyond the
  // 255-character limit only the highest-order digits would remain, and
  // those are all zeros for a 16-bit value.
  char digits[ShortString::kMaxLength];
  const int kept = count < ShortString::kMaxLength ? count : ShortString::kMaxLength;
  for (int i = 0; i < kept; ++i) {
    digits[kept - 1 - i] = count > ShortString::kMaxLength ? '0' : DigitChar(value % radix);
    value = static_cast<std::uint16_t>(value / radix);
  }
  result = std::string_view(digits, static_cast<std::size_t>(kept));
  return result;
}

void WriteRightAligned(TextSink& out, std::int64_t value, int width) {
  // Filled from the end; wide enough for any 64-bit value and the padding
  // of any field this system prints.
  char text[32];
  char* const end = text + sizeof text;
  char* first = end;
  const bool negative = value < 0;
  if (!negative && value < 10) {
    // Rows and columns below 10 are the common case.
    *--first = static_cast<char>('0' + value);
  } else {
    // Negated digit by digit, so the most negative value is safe too.
    do {
      const int digit = static_cast<int>(value % 10);
      *--first = static_cast<char>('0' + (negative ? -digit : digit));
      value /= 10;
    } while (value != 0);
    if (negative) *--first = '-';
  }
  while (end - first < width && first != text) *--first = ' ';
  out.Write(std::string_view(first, static_cast<std::size_t>(end - first)));
}

}  // namespace kaplor
