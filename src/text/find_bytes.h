// Finding the first of a few bytes: the line reader and the screen-line
// scanner spend most of their time here.
#ifndef KAPLOR_TEXT_FIND_BYTES_H
#define KAPLOR_TEXT_FIND_BYTES_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/char_class.h"
#include "text/debug_check.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kaplor {

// The bytes a search may load from a text's first byte on: at least the
// text's, or none known (0). What a caller that keeps its buffer's end
// knows without a within (realistic 16.3 to 16.1, short lines 40.8 to 40.1
// instructions per byte, bench/compare.sh).
struct Loadable {
  std::size_t Bytes;
};

namespace detail {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// The bytes of within from text on: what a search may load there. None
// without a within; text lies in within (checked in the checked builds).
inline Loadable RoomFrom(std::string_view text, std::string_view within) {
  KAPLOR_CHECK(within.empty() || IsInside(text, within));
  return {within.empty() ? 0
                         : static_cast<std::size_t>(within.data() + within.size() - text.data())};
}
// The bytes of loadable as a within of text: empty where none are known.
inline std::string_view WithinOf(std::string_view text, Loadable loadable) {
  KAPLOR_CHECK(loadable.Bytes == 0 || loadable.Bytes >= text.size());
  return {text.data(), loadable.Bytes};
}

// High bit set in the lowest byte of word that equals the byte of pattern
// (kOnes times the byte), and possibly in bytes above it.
constexpr std::uint64_t MatchingBytes(std::uint64_t word, std::uint64_t pattern) {
  const std::uint64_t x = word ^ pattern;
  return (x - kOnes) & ~x & kHighs;
}

}  // namespace detail

// Whether text holds a byte that is value but for the bits ignored: with
// one bit ignored, either of two bytes ('"' and '&' differ in 0x04 only)
// in one comparison a word. Words of 8 bytes at a time, the last one
// overlapping the one before, inline: the literal writer asks it of every
// text piece and picture, mostly shorter than 32 bytes, where a call to
// memchr costs more than the search. One comparison a word instead of two
// saves 0.3 instructions a byte of the realistic layout; always inline,
// 0.2 more, long lines 83.0 to 81.2 (bench/compare.sh).
[[gnu::always_inline]] inline bool HoldsByteBut(std::string_view text, unsigned char ignored,
                                                unsigned char value) {
  const unsigned char kept = static_cast<unsigned char>(~ignored);
  const char* data = text.data();
  const std::size_t size = text.size();
  const std::uint64_t keep = detail::kOnes * kept;
  const std::uint64_t pattern = detail::kOnes * value;
  if (size < 8) {
    // Two words of 4 that may overlap, or 1 to 3 bytes: the shortest
    // pieces and pictures without a loop (realistic 25.6 to 25.3 instructions
    // per byte, bench/compare.sh).
    if (size >= 4) {
      std::uint32_t first;
      std::uint32_t last;
      std::memcpy(&first, data, 4);
      std::memcpy(&last, data + size - 4, 4);
      const std::uint64_t both = (static_cast<std::uint64_t>(last) << 32) | first;
      return detail::MatchingBytes(both & keep, pattern) != 0;
    }
    for (std::size_t i = 0; i < size; ++i) {
      if ((static_cast<unsigned char>(data[i]) & kept) == value) return true;
    }
    return false;
  }
  std::uint64_t word;
  for (std::size_t i = 0; i + 8 < size; i += 8) {
    std::memcpy(&word, data + i, 8);
    if (detail::MatchingBytes(word & keep, pattern) != 0) return true;
  }
  std::memcpy(&word, data + size - 8, 8);
  return detail::MatchingBytes(word & keep, pattern) != 0;
}

// Up to four bytes to look for, prepared once: a search then costs nothing
// to set up. Looks at 16 bytes at a time with SSE2, else 8 in a word.
class ByteFinder {
 public:
  ByteFinder(char a, char b, char c, char d);
  // Index of the first byte of text that is one of the four; text.size()
  // when there is none. within: the buffer that holds text, which may be
  // read around it (see detail::FindMarked); with 16 bytes of it beside
  // text, a text shorter than 16 bytes costs one vector load.
  std::size_t Find(std::string_view text, std::string_view within = {}) const;
  // The same without SSE2, as on other machines; the tests run both.
  std::size_t FindPortable(std::string_view text) const;
  // Find, inline, for a text whose first of the four mostly stands in its
  // first 16 bytes, as a picture's closing quote does: one load where
  // within holds them (realistic 22.7 to 22.5, long lines 77.2 to 76.7
  // instructions per byte, bench/compare.sh).
  std::size_t FindNear(std::string_view text, std::string_view within) const;
  std::size_t FindNear(std::string_view text, Loadable loadable) const;

  // A run of text up to the first of the four: where that one stands
  // (End, the text's size when none), where the blanks (code 32) before
  // and after the run's text end and begin (TextBegin and TextEnd, both End
  // for a run of blanks), and whether it is plain: no white space but
  // blanks, no '"' and no '&'. Known with SSE2 when the run ends within 64
  // bytes, in blocks of 16 that within holds from text on; else the caller
  // finds it so itself. A vector load a block where a search, the blanks
  // on either side and the literal's test would each read the run
  // (realistic 23.7 to 23.3, short lines 66.7 to 64.9; with one mask of
  // what is not plain, 23.0 to 22.7 and 63.1 to 62.0; up to 64 bytes, as a
  // title or a rule is, 22.3 to 22.0, though short lines 62.3 to 63.1 and
  // long lines 76.7 to 77.3 instructions per byte, bench/compare.sh).
  struct RunShape {
    bool Known = false;
    std::size_t End = 0;
    std::size_t TextBegin = 0;
    std::size_t TextEnd = 0;
    bool Plain = false;
  };
  RunShape ShapeRun(std::string_view text, std::string_view within) const;
  RunShape ShapeRun(std::string_view text, Loadable loadable) const;

 private:
#if defined(__SSE2__)
  // The bytes of block that are one of the four, all ones, the others zero.
  __m128i Wanted(__m128i block) const {
    return _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(block, vectors_[0]), _mm_cmpeq_epi8(block, vectors_[1])),
        _mm_or_si128(_mm_cmpeq_epi8(block, vectors_[2]), _mm_cmpeq_epi8(block, vectors_[3])));
  }

  __m128i vectors_[4];
#endif
  std::uint64_t words_[4];
  char bytes_[4];
};

namespace detail {
#if defined(__SSE2__)
// Index of the first byte of text that marks marks; text.size() when
// there is none. marks(at) gives a bit mask of the 16 bytes at at. The
// last bytes, fewer than 16, are looked at in the last 16 of the text
// again, without the ones already looked at. A text shorter than 16 bytes
// takes one load of the 16 that begin or end with it, when within holds
// them; else portable(text).
//
// within: text and bytes around it, all of one initialised buffer (the
// storage of a ShortString), so that loading any of them is defined; the
// bytes loaded outside text are masked off, never looked at. A within
// that does not hold text would load wild memory, and AddressSanitizer
// does not see a load that strays inside one object: hence the check.
template <typename Marks, typename Portable>
inline std::size_t FindMarked(std::string_view text, std::string_view within, const Marks& marks,
                              const Portable& portable) {
  KAPLOR_CHECK(within.empty() || IsInside(text, within));
  const char* data = text.data();
  const std::size_t size = text.size();
  if (size < 16) {
    if (size == 0 || within.empty()) return portable(text);
    const auto before = static_cast<std::size_t>(data - within.data());
    const std::size_t after = within.size() - before - size;
    unsigned mask;
    if (size + after >= 16) {
      mask = marks(data) & ((1u << size) - 1);
    } else if (size + before >= 16) {
      mask = marks(data + size - 16) >> (16 - size);
    } else {
      return portable(text);
    }
    return mask != 0 ? static_cast<std::size_t>(std::countr_zero(mask)) : size;
  }
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const unsigned mask = marks(data + i);
    if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
  }
  if (i == size) return size;
  const std::size_t last = size - 16;
  const unsigned mask = marks(data + last) >> (i - last);
  return mask != 0 ? i + static_cast<std::size_t>(std::countr_zero(mask)) : size;
}
#endif

}  // namespace detail

[[gnu::always_inline]] inline std::size_t ByteFinder::FindNear(std::string_view text,
                                                               std::string_view within) const {
  return FindNear(text, detail::RoomFrom(text, within));
}

[[gnu::always_inline]] inline std::size_t ByteFinder::FindNear(std::string_view text,
                                                               Loadable loadable) const {
#if defined(__SSE2__)
  if (loadable.Bytes >= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
    unsigned marks = static_cast<unsigned>(_mm_movemask_epi8(Wanted(block)));
    if (text.size() < 16) marks |= 1u << text.size();
    if (marks != 0) return static_cast<std::size_t>(std::countr_zero(marks));
  }
#endif
  return Find(text, detail::WithinOf(text, loadable));
}

inline ByteFinder::RunShape ByteFinder::ShapeRun(std::string_view text,
                                                 std::string_view within) const {
  return ShapeRun(text, detail::RoomFrom(text, within));
}

inline ByteFinder::RunShape ByteFinder::ShapeRun(std::string_view text, Loadable loadable) const {
  RunShape shape;
#if defined(__SSE2__)
  const std::size_t room = loadable.Bytes;
  if (room < 16) return shape;
  // Per block of 16: the four, the bytes but the blank, and TAB to CR,
  // '"' or '&' (0x22 and 0x26, the same but for 0x04), which a plain run
  // holds none of.
  struct Marks {
    unsigned stops;
    unsigned text;
    unsigned odd;
  };
  const auto marks_at = [&](const char* at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i stops = Wanted(block);
    const __m128i from_tab = _mm_sub_epi8(block, _mm_set1_epi8(9));
    const __m128i white = _mm_cmpeq_epi8(_mm_min_epu8(from_tab, _mm_set1_epi8(4)), from_tab);
    const __m128i quotes =
        _mm_cmpeq_epi8(_mm_or_si128(block, _mm_set1_epi8(0x04)), _mm_set1_epi8('&'));
    return Marks{
        static_cast<unsigned>(_mm_movemask_epi8(stops)),
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')))) ^
            0xFFFFu,
        static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(white, quotes)))};
  };
  const auto low_bits = [](std::size_t count) {
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
  };
  const Marks first = marks_at(text.data());
  // The text's end ends the run too.
  std::uint64_t stops = first.stops | (text.size() < 64 ? std::uint64_t{1} << text.size() : 0);
  std::uint64_t text_marks = first.text;
  std::uint64_t odd = first.odd;
  // Up to four blocks, while none holds the end: mostly the first does.
  if ((stops & 0xFFFFu) == 0) {
    std::size_t loaded = 16;
    do {
      if (loaded == 64 || room < loaded + 16) return shape;
      const Marks next = marks_at(text.data() + loaded);
      stops |= static_cast<std::uint64_t>(next.stops) << loaded;
      text_marks |= static_cast<std::uint64_t>(next.text) << loaded;
      odd |= static_cast<std::uint64_t>(next.odd) << loaded;
      loaded += 16;
    } while ((stops & low_bits(loaded)) == 0);
  }
  // The end is below 64: a bit of stops is set.
  const auto end = static_cast<std::size_t>(std::countr_zero(stops));
  const std::uint64_t before_end = (std::uint64_t{1} << end) - 1;
  text_marks &= before_end;
  shape.Known = true;
  shape.End = end;
  // A quote or an ampersand is text: in the run is in its text.
  shape.Plain = (odd & before_end) == 0;
  if (text_marks == 0) {
    shape.TextBegin = shape.TextEnd = end;
    return shape;
  }
  shape.TextBegin = static_cast<std::size_t>(std::countr_zero(text_marks));
  shape.TextEnd = 64 - static_cast<std::size_t>(std::countl_zero(text_marks));
#else
  (void)text;
  (void)loadable;
#endif
  return shape;
}

// The first white space (TAB, LF, VT, FF, CR or the blank), NUL or one
// more byte: where a field's name or an unquoted picture ends. As
// ByteFinder.
class WhiteSpaceFinder {
 public:
  explicit WhiteSpaceFinder(char extra);
  std::size_t Find(std::string_view text, std::string_view within = {}) const;
  std::size_t FindPortable(std::string_view text) const;
  // Find for a field's name, which also says whether the bytes before the
  // end are a plain name (IsPlainName). With SSE2 and 16 bytes of within
  // from text on, a name that ends in them takes one load for both
  // (realistic 24.3 to 23.7, short lines 68.3 to 66.5, the check 45.6 to
  // 44.8 instructions per byte, bench/compare.sh).
  std::size_t FindNameEnd(std::string_view text, std::string_view within, bool& plain) const;
  std::size_t FindNameEnd(std::string_view text, Loadable loadable, bool& plain) const;

 private:
#if defined(__SSE2__)
  __m128i extra_vector_;
#endif
  char extra_;
};

inline std::size_t WhiteSpaceFinder::Find(std::string_view text, std::string_view within) const {
#if defined(__SSE2__)
  // Which of the 16 bytes at at end the search, as a bit mask: TAB to CR
  // are the bytes that, less 9, are at most 4.
  const auto ends = [&](const char* at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i from_tab = _mm_sub_epi8(block, _mm_set1_epi8(9));
    const __m128i tab_to_cr = _mm_cmpeq_epi8(_mm_min_epu8(from_tab, _mm_set1_epi8(4)), from_tab);
    const __m128i blank_or_nul = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')),
                                              _mm_cmpeq_epi8(block, _mm_setzero_si128()));
    const __m128i found =
        _mm_or_si128(tab_to_cr, _mm_or_si128(blank_or_nul, _mm_cmpeq_epi8(block, extra_vector_)));
    return static_cast<unsigned>(_mm_movemask_epi8(found));
  };
  return detail::FindMarked(text, within, ends,
                            [this](std::string_view rest) { return FindPortable(rest); });
#else
  (void)within;
  return FindPortable(text);
#endif
}

// Always inline: the scan's fast path, in each of its two callers, finds
// every field's name so (realistic 20.7 to 20.0, short lines 53.1 to 50.1
// instructions per byte with its picture's reading, bench/compare.sh).
[[gnu::always_inline]] inline std::size_t WhiteSpaceFinder::FindNameEnd(std::string_view text,
                                                                        std::string_view within,
                                                                        bool& plain) const {
  return FindNameEnd(text, detail::RoomFrom(text, within), plain);
}

[[gnu::always_inline]] inline std::size_t WhiteSpaceFinder::FindNameEnd(std::string_view text,
                                                                        Loadable loadable,
                                                                        bool& plain) const {
#if defined(__SSE2__)
  if (loadable.Bytes >= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
    // The end: as Find, or the end of the text when it comes first.
    const __m128i from_tab = _mm_sub_epi8(block, _mm_set1_epi8(9));
    const __m128i tab_to_cr = _mm_cmpeq_epi8(_mm_min_epu8(from_tab, _mm_set1_epi8(4)), from_tab);
    const __m128i ends =
        _mm_or_si128(_mm_or_si128(tab_to_cr, _mm_cmpeq_epi8(block, _mm_set1_epi8(' '))),
                     _mm_or_si128(_mm_cmpeq_epi8(block, _mm_setzero_si128()),
                                  _mm_cmpeq_epi8(block, extra_vector_)));
    unsigned end_marks = static_cast<unsigned>(_mm_movemask_epi8(ends));
    if (text.size() < 16) end_marks |= 1u << text.size();
    if (end_marks != 0) {
      const auto end = static_cast<std::size_t>(std::countr_zero(end_marks));
      // Letters (of either case, as one), digits and '_'.
      const __m128i from_a =
          _mm_sub_epi8(_mm_or_si128(block, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
      const __m128i letter = _mm_cmpeq_epi8(_mm_min_epu8(from_a, _mm_set1_epi8(25)), from_a);
      const __m128i from_0 = _mm_sub_epi8(block, _mm_set1_epi8('0'));
      const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(from_0, _mm_set1_epi8(9)), from_0);
      const __m128i starts = _mm_or_si128(letter, _mm_cmpeq_epi8(block, _mm_set1_epi8('_')));
      const auto start_marks = static_cast<unsigned>(_mm_movemask_epi8(starts));
      const auto name_marks = start_marks | static_cast<unsigned>(_mm_movemask_epi8(digit));
      const unsigned before_end = (1u << end) - 1;
      plain = end > 0 && (start_marks & 1u) != 0 && (name_marks & before_end) == before_end;
      return end;
    }
  }
#endif
  const std::size_t end = Find(text, detail::WithinOf(text, loadable));
  plain = IsPlainName(text.substr(0, end));
  return end;
}

#if defined(__SSE2__)
namespace detail {
// The control characters (char_class.h) among the 16 bytes of block: each
// such byte all ones, the others zero.
inline __m128i ControlBytes(__m128i block) {
  const __m128i last_low = _mm_set1_epi8(static_cast<char>(kLastLowControl));
  return _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(block, last_low), block),
                      _mm_cmpeq_epi8(block, _mm_set1_epi8(static_cast<char>(kDelete))));
}
}  // namespace detail
#endif

// Index of the first control character of text; text.size() when there is
// none. 16 bytes at a time with SSE2; the
// portable search is the same, and the tests run both. within as for
// ByteFinder::Find.
std::size_t FindControlBytePortable(std::string_view text);
inline std::size_t FindControlByte(std::string_view text, std::string_view within = {}) {
#if defined(__SSE2__)
  // Which of the 16 bytes at at are control characters, as a bit mask.
  const auto controls = [](const char* at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(detail::ControlBytes(block)));
  };
  return detail::FindMarked(text, within, controls, FindControlBytePortable);
#else
  (void)within;
  return FindControlBytePortable(text);
#endif
}

// Index of the first control character or byte from 0x80 up of text;
// text.size() when there is none: the line reader's one pass, which stops
// at a line's end and notes its tabs and its high bytes on the way.
std::size_t FindControlOrHighBytePortable(std::string_view text);
inline std::size_t FindControlOrHighByte(std::string_view text) {
#if defined(__SSE2__)
  const auto marks = [](const char* at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(detail::ControlBytes(block), block)));
  };
  return detail::FindMarked(text, {}, marks, FindControlOrHighBytePortable);
#else
  return FindControlOrHighBytePortable(text);
#endif
}

// Which of the 16 bytes at at (all 16 readable) are control characters,
// or from 0x80 up too where high, as a bit mask: a line's stops a block at
// a time, for a search that goes on past some of them (tabs) without
// starting again.
inline unsigned ControlBytesAt(const char* at, bool high) {
#if defined(__SSE2__)
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i controls = detail::ControlBytes(block);
  return static_cast<unsigned>(_mm_movemask_epi8(high ? _mm_or_si128(controls, block) : controls));
#else
  unsigned mask = 0;
  for (int i = 0; i < 16; ++i) {
    if (IsControl(at[i]) || (high && static_cast<unsigned char>(at[i]) >= 0x80)) mask |= 1u << i;
  }
  return mask;
#endif
}

// Index of the first byte of text from 0x80 up; text.size() when there is
// none. within as for ByteFinder::Find.
std::size_t FindHighBytePortable(std::string_view text);
inline std::size_t FindHighByte(std::string_view text, std::string_view within = {}) {
#if defined(__SSE2__)
  // The high bit of each byte is the mark.
  const auto high = [](const char* at) {
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))));
  };
  return detail::FindMarked(text, within, high, FindHighBytePortable);
#else
  (void)within;
  return FindHighBytePortable(text);
#endif
}

}  // namespace kaplor

#endif
