#include "xbase/string_literal.h"

#include <algorithm>

#include "text/char_class.h"
#include "text/copy_bytes.h"
#include "xbase/code_reader.h"

namespace kaplor {
namespace {

// In order of preference: ties go to the double quote. Square brackets
// never: a Clipper-compatible preprocessor reads a bracket literal by what
// stands inside it (an apostrophe-quoted stretch, "//", "&&", "/*").
constexpr char kQuotes[] = {'"', '\''};

// How much of the front of text one quote can enclose: up to its closer,
// or up to and with an '&' that a letter or '_' follows, which the runtime
// would take for a macro inside the literal.
std::size_t Enclosable(std::string_view text, char quote) {
  const std::size_t length = std::min(text.find(quote), text.size());
  for (std::size_t at = text.find('&'); at != std::string_view::npos && at + 1 < length;
       at = text.find('&', at + 1)) {
    if (IsIdentifierStart(text[at + 1])) return at + 1;
  }
  return length;
}

}  // namespace

char* FormatQuotedStringLiteral(char* out, std::string_view text) {
  bool first = true;
  do {
    // The longest prefix that one quote can enclose. It is never empty:
    // the first character is at most one of the closers, and an '&' ends
    // a literal only after itself.
    char best = kQuotes[0];
    std::size_t best_length = 0;
    for (const char quote : kQuotes) {
      const std::size_t length = Enclosable(text, quote);
      if (length > best_length) {
        best = quote;
        best_length = length;
      }
    }
    if (!first) out = PutBytes(out, " + ");
    *out++ = best;
    out = PutBytes(out, text.substr(0, best_length));
    *out++ = best;
    text.remove_prefix(best_length);
    first = false;
  } while (!text.empty());
  return out;
}

std::optional<std::string> ReadStringLiterals(std::string_view code) {
  std::string text;
  CodeReader reader(code);
  // At the start and after each '+'.
  bool literal_wanted = true;
  while (!reader.AtEnd()) {
    const CodePiece piece = reader.Next();
    if (!piece.IsLiteral) {
      const char c = piece.Text.front();
      if (c == ' ' || c == '\t') continue;
      if (c != '+' || literal_wanted) return std::nullopt;
      literal_wanted = true;
      continue;
    }
    if (!literal_wanted || !piece.IsClosed) return std::nullopt;
    const std::string_view inside = piece.Inside();
    if (piece.Text.front() == '[' && std::count(inside.begin(), inside.end(), '\'') > 1) {
      return std::nullopt;
    }
    text += inside;
    literal_wanted = false;
  }
  if (literal_wanted) return std::nullopt;
  return text;
}

}  // namespace kaplor
