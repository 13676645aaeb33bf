// How many screen columns text takes. Counted in bytes, each byte one
// column, as on a code page 437 screen; or, for a layout drawn in UTF-8,
// in characters: a well-formed character takes one column, and so does
// each byte that is no part of one (a stray continuation byte, a lead
// without its continuation, an overlong form), copied as it is.
#ifndef KAPLOR_TEXT_COLUMNS_H
#define KAPLOR_TEXT_COLUMNS_H

#include <cstdint>
#include <string_view>

namespace kaplor {

enum class ColumnRule : bool { kBytes = false, kCharacters = true };

constexpr bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::int64_t CharactersOf(std::string_view text);
std::size_t BytesOfCharacters(std::string_view text, std::int64_t count);
// The bytes of the character text begins with: a well-formed one's, or 1.
std::size_t CharacterLength(std::string_view text);
// The continuation bytes of text that are part of no well-formed
// character: each takes a column.
std::int64_t StrayContinuationBytes(std::string_view text);

// Columns counted a byte at a time, as CharactersOf counts them: a
// continuation byte is known to be stray only once a byte after it breaks
// its character, so Add returns the columns that byte settles. A control
// character takes none, and ends a character as any byte can.
class CharacterCounter {
 public:
  std::int64_t Add(char c);
  // The continuation bytes of a character the text ended inside.
  std::int64_t Finish() {
    const std::int64_t stray = pending_;
    pending_ = 0;
    expected_ = 0;
    return stray;
  }

 private:
  std::int64_t Start(unsigned byte, bool control);
  int expected_ = 0;
  int pending_ = 0;
  unsigned low_ = 0x80;
  unsigned high_ = 0xBF;
};

// The columns text takes.
inline std::int64_t ColumnsOf(std::string_view text, ColumnRule rule) {
  return rule == ColumnRule::kBytes ? static_cast<std::int64_t>(text.size()) : CharactersOf(text);
}

// The bytes of the first count columns of text: a cut there never ends
// inside a character.
inline std::size_t BytesOfColumns(std::string_view text, std::int64_t count, ColumnRule rule) {
  if (rule == ColumnRule::kCharacters) return BytesOfCharacters(text, count);
  if (count <= 0) return 0;
  return text.size() < static_cast<std::size_t>(count) ? text.size()
                                                       : static_cast<std::size_t>(count);
}

// Where to cut text, at most limit bytes long, so that no character is
// split: limit itself, or the start of the character that limit would cut.
std::size_t CharacterBoundary(std::string_view text, std::size_t limit, ColumnRule rule);

// The columns tab expansion counts for text that holds no tab, CR or BS:
// every byte but a control character, and counting characters, but a
// continuation byte of a well-formed character. 16 bytes at a time with
// SSE2; the portable count is the same, and the tests run both.
std::int64_t ExpansionColumns(std::string_view text, ColumnRule rule);
std::int64_t ExpansionColumnsPortable(std::string_view text, ColumnRule rule);

// The length of text without a last character that is cut short: a lead
// byte followed by fewer continuation bytes than it announces, which
// would have made a well-formed character.
std::size_t WithoutCutCharacter(std::string_view text);

}  // namespace kaplor

#endif
