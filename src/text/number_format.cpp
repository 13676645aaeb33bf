#include "text/number_format.h"

namespace kaplor {

void WriteRightAligned(TextSink& out, std::int64_t value, int width) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* first = end;
  const bool negative = value < 0;
  // Negated digit by digit, so the most negative value is safe too.
  do {
    const int digit = static_cast<int>(value % 10);
    *--first = static_cast<char>('0' + (negative ? -digit : digit));
    value /= 10;
  } while (value != 0);
  if (negative) *--first = '-';
  for (long pad = width - (end - first); pad > 0; --pad) out.Write(' ');
  out.Write(std::string_view(first, static_cast<std::size_t>(end - first)));
}

}  // namespace kaplor
