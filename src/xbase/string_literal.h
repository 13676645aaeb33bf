// dBase III string literals for text the program writes itself (SAY text
// pieces and pictures), which the compiler reads as exactly their bytes
// and the runtime draws so. Text without a double quote or an '&' is
// enclosed in double quotes unchanged. Otherwise, repeatedly, the longest
// front that double quotes or apostrophes can enclose, the literals joined
// by " + ": text with a double quote and no apostrophe is one literal in
// apostrophes. An '&' that a letter or '_' follows ends its literal, as
// the runtime would expand the macro inside it: "AT&" + "T Wireless".
#ifndef KAPLOR_XBASE_STRING_LITERAL_H
#define KAPLOR_XBASE_STRING_LITERAL_H

#include <optional>
#include <string>
#include <string_view>

#include "text/copy_bytes.h"
#include "text/find_bytes.h"

namespace kaplor {

// The most bytes the literal of text of length bytes takes: every
// character a literal of its own, joined by " + ".
constexpr std::size_t StringLiteralBound(std::size_t length) { return 6 * length + 2; }

// The literal of text that holds a double quote or an '&': a choice of
// delimiters, and literals joined.
char* FormatQuotedStringLiteral(char* out, std::string_view text);

// Puts the literal of text at out, which has room for
// StringLiteralBound(text.size()) bytes; returns where it ends. Always
// inline: every text piece and picture is written so, and most hold no
// double quote and no '&' (with the fast path's text, see
// quick_scan.h).
[[gnu::always_inline]] inline char* FormatStringLiteral(char* out, std::string_view text) {
  static_assert(('"' | 0x04) == '&');
  if (HoldsByteBut(text, 0x04, '"')) return FormatQuotedStringLiteral(out, text);
  *out++ = '"';
  out = PutBytes(out, text);
  *out++ = '"';
  return out;
}

// The text of code that is one string literal, or several joined by '+'
// (blanks around them allowed), in any of the three delimiters; nothing for
// any other code. Brackets around two apostrophes or more do not count: a
// Clipper-compatible preprocessor would not show their text.
std::optional<std::string> ReadStringLiterals(std::string_view code);

}  // namespace kaplor

#endif
