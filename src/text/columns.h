// How many screen columns text takes. Counted in bytes, each byte one
// column, as on a code page 437 screen; or, for a layout drawn in UTF-8,
// in characters: a continuation byte (0x80 to 0xBF) takes no column. That
// one rule holds for bytes that do not form valid UTF-8 too: a lead or
// ASCII byte counts one column, a continuation byte none.
#ifndef KAPLOR_TEXT_COLUMNS_H
#define KAPLOR_TEXT_COLUMNS_H

#include <cstdint>
#include <string_view>

namespace kaplor {

enum class ColumnRule : bool { kBytes = false, kCharacters = true };

constexpr bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::int64_t CharactersOf(std::string_view text);
std::size_t BytesOfCharacters(std::string_view text, std::int64_t count);

// The columns text takes.
inline std::int64_t ColumnsOf(std::string_view text, ColumnRule rule) {
  return rule == ColumnRule::kBytes ? static_cast<std::int64_t>(text.size()) : CharactersOf(text);
}

// The bytes of the first count columns of text, with the continuation
// bytes of the last character: a cut there never ends inside a character.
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
// continuation byte. 16 bytes at a time with SSE2; the portable count is
// the same, and the tests run both.
std::int64_t ExpansionColumns(std::string_view text, ColumnRule rule);
std::int64_t ExpansionColumnsPortable(std::string_view text, ColumnRule rule);

// The length of text without a last character that is cut short: a lead
// byte followed by fewer continuation bytes than it announces.
std::size_t WithoutCutCharacter(std::string_view text);

}  // namespace kaplor

#endif
