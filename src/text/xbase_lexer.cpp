/*
 * Splits xBase code into tokens and compares two pieces of code by them. Next skips blanks and
 * block comments, then picks the token's kind from the first characters left. String literals are
 * read by reader_; other tokens are measured here and go through Take, which moves reader_ past
 * them. reader_ holds the position and knows whether an operand came before, which decides what a
 * '[' means. The first error ends the tokens.
 */
#include "text/xbase_lexer.h"

#include <array>

#include "text/char_class.h"

namespace kaplor {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (UpCase(c) >= 'A' && UpCase(c) <= 'F'); }

// Whether text begins with word, letters in any case.
bool BeginsWithWord(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Only text is folded, so word must be given in capitals.
    if (UpCase(text[i]) != word[i]) return false;
  }
  return true;
}

// The operators and brackets, longest first where one begins another.
constexpr std::array<std::string_view, 40> kOperatorTokens = {
    "**=", ".AND.", ".OR.", ".NOT.", "**", ":=", "::", "->", "++", "+=", "--", "-=", "*=", "/=",
    "%=",  "^=",    "==",   "!=",    "<>", "<=", ">=", "+",  "-",  "*",  "/",  "%",  "^",  "$",
    "=",   "!",     "#",    "<",     ">",  ":",  "@",  "(",  ")",  "[",  "]",  ",",
};

// Where the macro that text holds at its '&' at ends: "&name", "&name."
// and text joined to it ("&name.suffix"), and more of them, or a name,
// joined on by '&' ("a&m", "&m.&n"); a '&' with no name after it ends it.
std::size_t MacroEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] == '&') {
    ++at;
    if (at == text.size() || !IsIdentifierStart(text[at])) return at;
    while (at < text.size() && IsIdentifierChar(text[at])) ++at;
    // One period at most belongs to each name: in "&m..AND.b" the second begins the operator.
    if (at < text.size() && text[at] == '.') {
      ++at;
      while (at < text.size() && IsIdentifierChar(text[at])) ++at;
    }
  }
  return at;
}

}  // namespace

XbaseToken XbaseLexer::Take(XbaseTokenKind kind, std::size_t length) {
  // Cut first, since the skip below moves Position().
  XbaseToken token{kind, code_.substr(reader_.Position(), length)};
  using enum XbaseTokenKind;
  // A '[' after a value opens a subscript, also after "&name." and ".T.".
  const bool value =
      kind == kNumber || kind == kLogical || kind == kNil || kind == kName || kind == kMacro;
  if (value) {
    reader_.SkipOperand(length);
  } else {
    reader_.Skip(length);
  }
  return token;
}

bool XbaseLexer::SkipSpace() {
  for (;;) {
    const std::size_t at = reader_.Position();
    if (at == code_.size()) return true;
    const char c = code_[at];
    if (c == ' ' || c == '\t') {
      reader_.Skip(1);
    } else if (code_.substr(at, 2) == "/*") {
      const std::size_t end = code_.find("*/", at + 2);
      if (end == std::string_view::npos) return false;
      reader_.SkipBlank(end + 2 - at);
    } else {
      return true;
    }
  }
}

XbaseToken XbaseLexer::Next() {
  using enum XbaseTokenKind;
  if (failed_) return {};
  if (!SkipSpace()) {
    failed_ = true;
    return {kError, code_.substr(reader_.Position())};
  }
  const std::size_t at = reader_.Position();
  if (at == code_.size() || code_.substr(at, 2) == "//") return {};
  const std::string_view rest = code_.substr(at);
  const char c = rest.front();
  const auto error = [&](std::size_t length) {
    failed_ = true;
    return Take(kError, length);
  };
  // In "a[1]" the '[' follows an operand and is left to the operators below; elsewhere it opens a
  // string.
  if (c == '"' || c == '\'' || (c == '[' && !reader_.AfterOperand())) {
    const CodePiece literal = reader_.Next();
    if (!literal.IsClosed) {
      failed_ = true;
      return {kError, literal.Text};
    }
    return {kString, literal.Text};
  }
  if (IsDigit(c) || (c == '.' && rest.size() > 1 && IsDigit(rest[1]))) {
    std::size_t end = 0;
    // Without a hex digit after it, "0x" is the number 0 followed by the name x.
    if (c == '0' && rest.size() > 2 && UpCase(rest[1]) == 'X' && IsHexDigit(rest[2])) {
      end = 2;
      while (end < rest.size() && IsHexDigit(rest[end])) ++end;
      return Take(kNumber, end);
    }
    while (end < rest.size() && IsDigit(rest[end])) ++end;
    // A period counts only with a digit after it: "1.AND.2" gives 1, .AND. and 2, while ".5" is
    // one number.
    if (end + 1 < rest.size() && rest[end] == '.' && IsDigit(rest[end + 1])) {
      ++end;
      while (end < rest.size() && IsDigit(rest[end])) ++end;
    }
    return Take(kNumber, end);
  }
  if (c == '.') {
    for (const std::string_view logical : {".T.", ".F.", ".Y.", ".N."}) {
      if (BeginsWithWord(rest, logical)) return Take(kLogical, 3);
    }
  }
  if (IsIdentifierStart(c)) {
    std::size_t end = 1;
    while (end < rest.size() && IsIdentifierChar(rest[end])) ++end;
    if (end < rest.size() && rest[end] == '&') return Take(kMacro, MacroEnd(rest, end));
    const bool nil = end == 3 && BeginsWithWord(rest, "NIL");
    return Take(nil ? kNil : kName, end);
  }
  if (c == '&') {
    // Takes the '&' alone; the parenthesis is the next token.
    if (rest.size() > 1 && rest[1] == '(') return Take(kMacroParen, 1);
    if (rest.size() < 2 || !IsIdentifierStart(rest[1])) return error(1);
    return Take(kMacro, MacroEnd(rest, 0));
  }
  for (const std::string_view punctuation : kOperatorTokens) {
    if (!BeginsWithWord(rest, punctuation)) continue;
    // Spelled as the list does: ".and." is ".AND.".
    XbaseToken token = Take(kPunctuation, punctuation.size());
    // From here Text points into the list's literals, not into code_, so it no longer tells where
    // the token stood.
    token.Text = punctuation;
    return token;
  }
  if (c == '{' || c == '}' || c == '|') return Take(kPunctuation, 1);
  return error(1);
}

bool SameTokens(std::string_view code, std::string_view without) {
  XbaseLexer with_blanks(code);
  XbaseLexer without_blanks(without);
  for (;;) {
    const XbaseToken a = with_blanks.Next();
    const XbaseToken b = without_blanks.Next();
    // "a + b" matches "a+b", but "a+ +b" does not match "a++b", whose second token is "++". Names
    // compare as spelled, so a and A differ, while ".and." and ".AND." are equal.
    if (a.Kind != b.Kind || a.Text != b.Text) return false;
    if (a.Kind == XbaseTokenKind::kEnd) return true;
  }
}

}  // namespace kaplor
