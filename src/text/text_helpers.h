// The string helpers that the rest of the system is written in. Positions
// are counted from 1, as in the descriptions of the scanners; position 0 is
// taken as 1. Results have capacity 255 unless the receiver is smaller.
#ifndef KAPLOR_TEXT_TEXT_HELPERS_H
#define KAPLOR_TEXT_TEXT_HELPERS_H

#include <string>
#include <string_view>

#include "text/short_string.h"

namespace kaplor {

inline bool IsEmpty(const ShortString& s) { return s.Empty(); }
inline int Length(const ShortString& s) { return s.Size(); }

// NUL beyond the end: the scanners use it as their end-of-text mark, so an
// embedded NUL byte looks to them like the end of the text.
inline char CharAt(const ShortString& s, int position) {
  const int index = (position <= 0 ? 1 : position) - 1;
  return index < s.Size() ? s[index] : '\0';
}

// Removes and returns the first character; NUL when s is empty.
char PopFirst(ShortString& s);
// Appends unless s holds 255 characters (or is at its capacity).
inline void AppendChar(ShortString& s, char c) { s.Append(c); }

int FirstPos(const ShortString& s, char c);
int LastPos(const ShortString& s, char c);

ShortString Copy(const ShortString& s, int position, int count);
inline ShortString LeftPart(const ShortString& s, int count) { return Copy(s, 1, count); }
inline void Delete(ShortString& s, int position, int count) {
  s.Erase((position <= 0 ? 1 : position) - 1, count);
}
ShortString DropLeft(const ShortString& s, int position, int count);

// What TrimLeft and TrimRight remove: codes 9 to 12 and 32. A CR stays,
// though IsWhite counts it.
inline bool IsTrimmed(char c) { return (c >= 9 && c <= 12) || c == ' '; }
void TrimLeft(ShortString& s);
// Whether text holds more than blanks and tabs: what a limit drops is lost
// text only then.
inline bool HoldsText(std::string_view text) {
  return text.find_first_not_of(" \t") != std::string_view::npos;
}
void TrimRight(ShortString& s);
void UpperCase(ShortString& s);
// text in upper case (ASCII letters only), of any length: a name as a
// key, such as a variable's.
std::string UpperCased(std::string_view text);

// An empty delimiter counts as not occurring.
ShortString BeforeDelimiter(const ShortString& s, std::string_view delimiter);
ShortString AfterDelimiter(const ShortString& s, std::string_view delimiter);

}  // namespace kaplor

#endif
