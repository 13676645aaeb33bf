// Well-formed UTF-8, as RFC 3629 defines it: no overlong forms, no
// surrogates, nothing past U+10FFFF.
#ifndef KAPLOR_TEXT_UTF8_H
#define KAPLOR_TEXT_UTF8_H

#include <cstddef>
#include <string_view>

namespace kaplor {

// What a byte from 0x80 up announces as the first of a character: its
// length (0 for a byte no well-formed character begins with) and the
// range of the byte after it, which excludes overlong forms, surrogates
// and code points past U+10FFFF.
struct LeadByte {
  std::size_t Length = 0;
  unsigned Low = 0x80;
  unsigned High = 0xBF;
};
constexpr LeadByte LeadOf(unsigned byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2};
  if (byte >= 0xE0 && byte <= 0xEF) {
    return {3, byte == 0xE0 ? 0xA0u : 0x80u, byte == 0xED ? 0x9Fu : 0xBFu};
  }
  if (byte >= 0xF0 && byte <= 0xF4) {
    return {4, byte == 0xF0 ? 0x90u : 0x80u, byte == 0xF4 ? 0x8Fu : 0xBFu};
  }
  return {};
}

// The length of the well-formed character that text begins with: 1 for
// an ASCII byte, 2 to 4 for the others; 0 when text begins with a byte
// that is no part of a well-formed character there.
std::size_t WellFormedLength(std::string_view text);

// The code point of a well-formed character, its bytes all of text.
char32_t CodePoint(std::string_view character);

// Whether text holds a byte from 0x80 up, and every such byte belongs to
// a well-formed character of two to four bytes; where the first begins.
// A code page 437 line, whose bytes from 0x80 up rarely pair so, is not.
// within: as for FindHighByte.
bool LooksLikeUtf8(std::string_view text, std::size_t& first, std::string_view within = {});

}  // namespace kaplor

#endif
