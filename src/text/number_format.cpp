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

std::string_view FormatRightAligned(char (&text)[kRightAlignedMax], std::int64_t value, int width) {
  // Filled from the end; 20 digits and a sign hold any 64-bit value.
  char* const end = text + kRightAlignedMax;
  char* first = end;
  const bool negative = value < 0;
  if (!negative) {
    // Two digits a step; unsigned division is the cheaper one.
    auto rest = static_cast<std::uint64_t>(value);
    while (rest >= 100) {
      const std::uint64_t pair = rest % 100;
      rest /= 100;
      *--first = kTwoDigitTable[2 * pair + 1];
      *--first = kTwoDigitTable[2 * pair];
    }
    if (rest >= 10) {
      *--first = kTwoDigitTable[2 * rest + 1];
      *--first = kTwoDigitTable[2 * rest];
    } else {
      *--first = static_cast<char>('0' + rest);
    }
  } else {
    // Negated digit by digit, so the most negative value is safe too.
    do {
      *--first = static_cast<char>('0' - static_cast<int>(value % 10));
      value /= 10;
    } while (value != 0);
    *--first = '-';
  }
  while (end - first < width && first != text) *--first = ' ';
  return std::string_view(first, static_cast<std::size_t>(end - first));
}

void WriteRightAligned(TextSink& out, std::int64_t value, int width) {
  if (value >= 0 && value < 100 && width == 2) {
    // Rows and columns on a screen: the common case.
    char digits[2];
    FormatTwoColumns(digits, value);
    out.Write(std::string_view(digits, 2));
    return;
  }
  char text[kRightAlignedMax];
  out.Write(FormatRightAligned(text, value, width));
}

}  // namespace kaplor
