// Finding the first of a few bytes: the line reader and the screen-line
// scanner spend most of their time here.
#ifndef KAPLOR_TEXT_FIND_BYTES_H
#define KAPLOR_TEXT_FIND_BYTES_H

#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kaplor {

// Up to four bytes to look for, prepared once: a search then costs nothing
// to set up. Looks at 16 bytes at a time with SSE2, else 8 in a word.
class ByteFinder {
 public:
  ByteFinder(char a, char b, char c, char d);
  // Index of the first byte of text that is one of the four; text.size()
  // when there is none. readable_before: how many bytes before text may
  // be read as well (and are not looked at); with enough of them a text
  // shorter than 16 bytes costs one vector load.
  std::size_t Find(std::string_view text, std::size_t readable_before = 0) const;
  // The same without SSE2, as on other machines; the tests run both.
  std::size_t FindPortable(std::string_view text) const;

 private:
#if defined(__SSE2__)
  __m128i vectors_[4];
#endif
  std::uint64_t words_[4];
  char bytes_[4];
};

// Index of the first control character of text (codes 0 to 31 and 127);
// text.size() when there is none. 16 bytes at a time with SSE2; the
// portable search is the same, and the tests run both.
std::size_t FindControlByte(std::string_view text);
std::size_t FindControlBytePortable(std::string_view text);

}  // namespace kaplor

#endif
