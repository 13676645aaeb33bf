#include "text/columns.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kaplor {

std::int64_t CharactersOf(std::string_view text) {
  std::int64_t columns = 0;
  for (char c : text) columns += IsContinuationByte(c) ? 0 : 1;
  return columns;
}

std::size_t BytesOfCharacters(std::string_view text, std::int64_t count) {
  if (count <= 0) return 0;
  std::int64_t columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    if (columns == count) return i;
    ++columns;
  }
  return text.size();
}

std::size_t CharacterBoundary(std::string_view text, std::size_t limit, ColumnRule rule) {
  if (rule == ColumnRule::kBytes || limit >= text.size())
    return limit < text.size() ? limit : text.size();
  // The byte at limit continues a character: back to where that starts.
  std::size_t at = limit;
  while (at > 0 && IsContinuationByte(text[at])) --at;
  return at;
}

std::int64_t ExpansionColumnsPortable(std::string_view text, ColumnRule rule) {
  std::int64_t columns = 0;
  for (char c : text) {
    const unsigned char b = static_cast<unsigned char>(c);
    const bool control = b < 32 || b == 127;
    columns += control || !TakesColumn(c, rule) ? 0 : 1;
  }
  return columns;
}

std::int64_t ExpansionColumns(std::string_view text, ColumnRule rule) {
#if defined(__SSE2__)
  std::int64_t columns = 0;
  std::size_t i = 0;
  const __m128i last_control = _mm_set1_epi8(31);
  const __m128i del = _mm_set1_epi8(127);
  const __m128i top_bits = _mm_set1_epi8(static_cast<char>(0xC0));
  const __m128i continuation = _mm_set1_epi8(static_cast<char>(0x80));
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    __m128i none = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(block, last_control), block),
                                _mm_cmpeq_epi8(block, del));
    if (rule == ColumnRule::kCharacters) {
      none = _mm_or_si128(none, _mm_cmpeq_epi8(_mm_and_si128(block, top_bits), continuation));
    }
    columns += 16 - std::popcount(static_cast<unsigned>(_mm_movemask_epi8(none)));
  }
  return columns + ExpansionColumnsPortable(text.substr(i), rule);
#else
  return ExpansionColumnsPortable(text, rule);
#endif
}

std::size_t WithoutCutCharacter(std::string_view text) {
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 4 && IsContinuationByte(text[lead - 1])) --lead;
  if (lead == 0) return text.size();
  --lead;
  const unsigned char first = static_cast<unsigned char>(text[lead]);
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  return text.size() - lead < length ? lead : text.size();
}

}  // namespace kaplor
