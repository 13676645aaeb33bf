// The two character class tables and the predicates built on them.
// Codes 128-255 belong to no class: they are never control, punctuation,
// letters or white space, so they always pass through as ordinary text.
#ifndef KAPLOR_TEXT_CHAR_CLASS_H
#define KAPLOR_TEXT_CHAR_CLASS_H

#include <array>
#include <initializer_list>
#include <string_view>

namespace kaplor {

using CharTable = std::array<char, 256>;

namespace detail {

struct CodeRange {
  int first;
  int last;
  char code;
};

constexpr CharTable BuildCharTable(std::initializer_list<CodeRange> ranges) {
  CharTable table{};
  for (char& entry : table) entry = ' ';
  for (const CodeRange& range : ranges) {
    for (int c = range.first; c <= range.last; ++c) table[c] = range.code;
  }
  return table;
}

}  // namespace detail

// The control characters: codes 0 to kLastLowControl, and DEL.
inline constexpr int kLastLowControl = 31;
inline constexpr int kDelete = 127;

// '0' control, '1' punctuation (the blank included), '2' digit,
// '3' lower-case letter, '4' upper-case letter, ' ' no class.
inline constexpr CharTable CharKindTable = detail::BuildCharTable({
    {0, kLastLowControl, '0'},
    {kDelete, kDelete, '0'},
    {32, 47, '1'},
    {58, 64, '1'},
    {91, 96, '1'},
    {123, 126, '1'},
    {48, 57, '2'},
    {97, 122, '3'},
    {65, 90, '4'},
});

// '0' white space, '2' octal digit, '3' other hexadecimal digit,
// '1' other printable character, ' ' no class.
inline constexpr CharTable CharRadixTable = detail::BuildCharTable({
    {9, 13, '0'},
    {32, 32, '0'},
    {48, 55, '2'},
    {56, 57, '3'},
    {65, 70, '3'},
    {97, 102, '3'},
    {33, 47, '1'},
    {58, 64, '1'},
    {71, 96, '1'},
    {103, 126, '1'},
});

constexpr unsigned char Code(char c) { return static_cast<unsigned char>(c); }

constexpr bool IsControl(char c) { return CharKindTable[Code(c)] == '0'; }
constexpr bool IsUpper(char c) { return CharKindTable[Code(c)] == '4'; }
// The blank counts as punctuation.
constexpr bool IsPunct(char c) { return CharKindTable[Code(c)] == '1'; }
// TAB, LF, VT, FF, CR and the blank; NUL is not white.
constexpr bool IsWhite(char c) { return CharRadixTable[Code(c)] == '0'; }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An xBase identifier: a letter or '_', then letters, digits and '_'.
constexpr bool IsIdentifierStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
// '1' for the bytes that may stand inside an identifier: one look-up for
// the names of every field.
inline constexpr CharTable IdentifierCharTable = detail::BuildCharTable({
    {'0', '9', '1'},
    {'A', 'Z', '1'},
    {'a', 'z', '1'},
    {'_', '_', '1'},
});
constexpr bool IsIdentifierChar(char c) {
  return IdentifierCharTable[static_cast<unsigned char>(c)] == '1';
}

constexpr char UpCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char LowCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether a and b are the same but for the case of their ASCII letters:
// names, keywords, options and extensions are compared so.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpCase(a[i]) != UpCase(b[i])) return false;
  }
  return true;
}

// name is an xBase identifier, as most fields' names are.
constexpr bool IsPlainName(std::string_view name) {
  if (name.empty() || !IsIdentifierStart(name.front())) return false;
  for (const char c : name) {
    if (!IsIdentifierChar(c)) return false;
  }
  return true;
}

}  // namespace kaplor

#endif
