// Copying a few bytes without a call: the copies of lines, names,
// pictures and text pieces are mostly shorter than 32 bytes, where a call
// to memcpy costs more than the copy.
#ifndef KAPLOR_TEXT_COPY_BYTES_H
#define KAPLOR_TEXT_COPY_BYTES_H

#include <cstddef>
#include <cstring>
#include <string_view>

namespace kaplor {

// count bytes from source to target, which do not overlap. Up to 64 bytes
// by two fixed-size copies that may overlap each other, inside the range.
// Always inline, so that a copy of a known size, such as a verb, folds to
// its fixed-size copies: 0.6 instructions per byte of the realistic
// layout (bench/compare.sh).
[[gnu::always_inline]] inline void CopyBytes(char* target, const char* source, std::size_t count) {
  if (count >= 8) {
    if (count > 16) {
      if (count > 32) {
        // Up to 64 so, as a check's messages are (realistic 25.3 to 25.0,
        // the check 46.6 to 46.4 instructions per byte, bench/compare.sh).
        if (count > 64) {
          std::memcpy(target, source, count);
          return;
        }
        std::memcpy(target, source, 32);
        std::memcpy(target + count - 32, source + count - 32, 32);
        return;
      }
      std::memcpy(target, source, 16);
      std::memcpy(target + count - 16, source + count - 16, 16);
      return;
    }
    std::memcpy(target, source, 8);
    std::memcpy(target + count - 8, source + count - 8, 8);
  } else if (count >= 4) {
    std::memcpy(target, source, 4);
    std::memcpy(target + count - 4, source + count - 4, 4);
  } else if (count > 0) {
    target[0] = source[0];
    target[count / 2] = source[count / 2];
    target[count - 1] = source[count - 1];
  }
}

// Copies text to target; returns the end of the copy. Always inline: 1.4
// instructions per byte of the realistic layout (bench/compare.sh).
[[gnu::always_inline]] inline char* PutBytes(char* target, std::string_view text) {
  CopyBytes(target, text.data(), text.size());
  return target + text.size();
}

// What PutBytesLoosely may write past its copy.
inline constexpr std::size_t kLooseCopySlack = 16;

// text at target, as PutBytes, where target has kLooseCopySlack bytes of
// room past the copy and loadable bytes may be read from text's start: a
// text of up to 16 bytes, as a name or a piece of text mostly is, in one
// copy of 16 (long lines 73.4 to 71.9 instructions per byte,
// bench/compare.sh, in the scan of a line in Line; in a plain line's, the
// loop's registers lose more than the copies gain).
[[gnu::always_inline]] inline char* PutBytesLoosely(char* target, std::string_view text,
                                                    std::size_t loadable) {
  if (text.size() <= 16 && loadable >= 16) {
    std::memcpy(target, text.data(), 16);
    return target + text.size();
  }
  return PutBytes(target, text);
}

}  // namespace kaplor

#endif
