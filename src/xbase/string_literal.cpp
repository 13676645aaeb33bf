#include "xbase/string_literal.h"

#include <algorithm>

#include "text/copy_bytes.h"
#include "xbase/code_reader.h"

namespace kaplor {
namespace {

struct Delimiters {
  char open;
  char close;
};

// In order of preference: ties go to the earlier entry.
constexpr Delimiters kDelimiters[] = {{'"', '"'}, {'\'', '\''}, {'[', ']'}};

// How much of the front of text one pair of delimiters can enclose.
// Brackets take at most one apostrophe: a Clipper-compatible preprocessor
// turns an apostrophe-quoted stretch inside them into a double-quoted one.
std::size_t Enclosable(std::string_view text, const Delimiters& delimiters) {
  std::size_t length = std::min(text.find(delimiters.close), text.size());
  if (delimiters.open == '[') {
    const std::size_t first = text.find('\'');
    if (first != std::string_view::npos)
      length = std::min(length, std::min(text.find('\'', first + 1), text.size()));
  }
  return length;
}

}  // namespace

char* FormatQuotedStringLiteral(char* out, std::string_view text) {
  bool first = true;
  do {
    // The longest prefix that one pair of delimiters can enclose. It is
    // never empty: the first character is at most one of the closers.
    // Text without a double quote is thus one double-quoted literal.
    const Delimiters* best = nullptr;
    std::size_t best_length = 0;
    for (const Delimiters& delimiters : kDelimiters) {
      const std::size_t length = Enclosable(text, delimiters);
      if (best == nullptr || length > best_length) {
        best = &delimiters;
        best_length = length;
      }
    }
    if (!first) out = PutBytes(out, " + ");
    *out++ = best->open;
    out = PutBytes(out, text.substr(0, best_length));
    *out++ = best->close;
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
