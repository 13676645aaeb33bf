/*
 * Sets up the byte finders and holds the portable searches. Each search returns the index of the
 * first match, or the text's size when there is none. With SSE2 the vector searches pass on only
 * texts shorter than 16 bytes that they may not read around; without it Find always comes here.
 */
#include "text/find_bytes.h"

#include <bit>
#include <cstring>

#include "text/char_class.h"

namespace kaplor {
using detail::kOnes;
using detail::MatchingBytes;

ByteFinder::ByteFinder(char a, char b, char c, char d) : bytes_{a, b, c, d} {
  for (int k = 0; k < 4; ++k) {
#if defined(__SSE2__)
    vectors_[k] = _mm_set1_epi8(bytes_[k]);
#endif
    // The byte in all eight places: 0x22 gives 0x2222222222222222. The cast keeps a byte from 0x80
    // up from being sign-extended.
    words_[k] = kOnes * static_cast<unsigned char>(bytes_[k]);
  }
}

std::size_t ByteFinder::FindPortable(std::string_view text) const {
  const char* data = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
  // Only here is the text's first byte the word's lowest, where countr_zero looks first.
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + i, 8);
      const std::uint64_t found = MatchingBytes(word, words_[0]) | MatchingBytes(word, words_[1]) |
                                  MatchingBytes(word, words_[2]) | MatchingBytes(word, words_[3]);
      // A mark above a real match may be false, the lowest never is: a match at byte 2 sets bit
      // 23, and 23 / 8 is 2.
      if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
  }
  // The last 0 to 7 bytes, or the whole text where no words are read.
  for (; i < size; ++i) {
    const char c = data[i];
    if (c == bytes_[0] || c == bytes_[1] || c == bytes_[2] || c == bytes_[3]) return i;
  }
  return size;
}

std::size_t ByteFinder::Find(std::string_view text, std::string_view within) const {
#if defined(__SSE2__)
  // Which of the 16 bytes at at are wanted, as a bit mask.
  const auto matches = [&](const char* at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(Wanted(block)));
  };
  return detail::FindMarked(text, within, matches,
                            [this](std::string_view rest) { return FindPortable(rest); });
#else
  (void)within;
  return FindPortable(text);
#endif
}

WhiteSpaceFinder::WhiteSpaceFinder(char extra) : extra_(extra) {
#if defined(__SSE2__)
  extra_vector_ = _mm_set1_epi8(extra);
#endif
}

std::size_t WhiteSpaceFinder::FindPortable(std::string_view text) const {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsWhite(c) || c == '\0' || c == extra_) return i;
  }
  return text.size();
}

std::size_t FindControlBytePortable(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsControl(text[i])) return i;
  }
  return text.size();
}

std::size_t FindControlOrHighBytePortable(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, a byte from 0x80 up is negative without the cast and would never pass.
    if (IsControl(text[i]) || static_cast<unsigned char>(text[i]) >= 0x80) return i;
  }
  return text.size();
}

std::size_t FindHighBytePortable(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return i;
  }
  return text.size();
}

}  // namespace kaplor
