#include "xbase/xbase_lexer.h"

#include "text/char_class.h"
#include "xbase/own_literals.h"

namespace kaplor {
namespace {

bool IsHexDigit(char c) { return IsDigit(c) || (UpCase(c) >= 'A' && UpCase(c) <= 'F'); }

// Whether text begins with word, letters in any case.
bool BeginsWithWord(std::string_view text, std::string_view word) {
  return SameIgnoringCase(text.substr(0, word.size()), word);
}

// The length of the operator, bracket, ',' or '|' that text begins with,
// longest first where one begins another ("**=", "**", '*'); 0 for none.
// The dot operators (".AND.", ".OR.", ".NOT.") the caller finds.
// Always inline, as SkipSpace: with two readings compiled the compiler
// calls them, 0.7 instructions a byte of the realistic layout more
// (bench/compare.sh).
[[gnu::always_inline]] inline std::size_t PunctuationLength(std::string_view text) {
  const char c = text.front();
  const char next = text.size() > 1 ? text[1] : '\0';
  switch (c) {
    case '*':
      if (next == '*') return text.size() > 2 && text[2] == '=' ? 3 : 2;
      return next == '=' ? 2 : 1;
    case ':':
      return next == '=' || next == ':' ? 2 : 1;
    case '-':
      return next == '>' || next == '-' || next == '=' ? 2 : 1;
    case '+':
      return next == '+' || next == '=' ? 2 : 1;
    case '=':
      // "=>" parts a hash literal's key from its value.
      return next == '=' || next == '>' ? 2 : 1;
    case '/':
    case '%':
    case '^':
    case '!':
      return next == '=' ? 2 : 1;
    case '<':
      return next == '>' || next == '=' ? 2 : 1;
    case '>':
      return next == '=' ? 2 : 1;
    case '#':
    case '$':
    case '@':
    case '(':
    case ')':
    case '[':
    case ']':
    case ',':
    case '{':
    case '}':
    case '|':
      return 1;
    default:
      return 0;
  }
}

bool IsAmpersandComment(std::string_view text, std::size_t at) {
  return text.substr(at, 2) == "&&";
}

// Where the macro that text holds at its '&' at ends: "&name", "&name."
// and text joined to it ("&name.suffix"), and more of them, or a name,
// joined on by '&' ("a&m", "&m.&n"); a '&' with no name after it ends it.
// In a statement, "&&" begins a comment and no macro.
std::size_t MacroEnd(std::string_view text, std::size_t at, bool statement) {
  while (at < text.size() && text[at] == '&' && !(statement && IsAmpersandComment(text, at))) {
    ++at;
    if (at == text.size() || !IsIdentifierStart(text[at])) return at;
    while (at < text.size() && IsIdentifierChar(text[at])) ++at;
    if (at < text.size() && text[at] == '.') {
      ++at;
      while (at < text.size() && IsIdentifierChar(text[at])) ++at;
    }
  }
  return at;
}

}  // namespace

template <XbaseReading kReading>
XbaseToken BasicXbaseLexer<kReading>::Take(XbaseTokenKind kind, std::size_t length) {
  XbaseToken token{kind, std::string_view(code_.data() + reader_.Position(), length)};
  using enum XbaseTokenKind;
  // A '[' after a value opens a subscript, also after "&name." and ".T.".
  const bool value = kind == kNumber || kind == kString || kind == kLogical || kind == kNil ||
                     kind == kName || kind == kMacro;
  if (value) {
    reader_.SkipOperand(length);
  } else {
    reader_.Skip(length);
  }
  return token;
}

// Always inline, as PunctuationLength.
template <XbaseReading kReading>
[[gnu::always_inline]] inline bool BasicXbaseLexer<kReading>::SkipSpace() {
  for (;;) {
    const std::size_t at = reader_.Position();
    if (at == code_.size()) return true;
    const char c = code_[at];
    if (c == ' ' || c == '\t') {
      reader_.Skip(1);
    } else if (c == '/' && at + 1 < code_.size() && code_[at + 1] == '*') {
      const std::size_t end = code_.find("*/", at + 2);
      if (end == std::string_view::npos) return false;
      reader_.SkipBlank(end + 2 - at);
    } else {
      return true;
    }
  }
}

template <XbaseReading kReading>
XbaseToken BasicXbaseLexer<kReading>::Comment(std::size_t at) {
  failed_ = true;
  return {XbaseTokenKind::kComment, code_.substr(at)};
}

template <XbaseReading kReading>
XbaseToken BasicXbaseLexer<kReading>::Next() {
  using enum XbaseTokenKind;
  if (failed_) return {};
  if (!SkipSpace()) {
    failed_ = true;
    return {kError, code_.substr(reader_.Position())};
  }
  const std::size_t at = reader_.Position();
  if (at == code_.size()) return {};
  const std::string_view rest(code_.data() + at, code_.size() - at);
  const char c = rest.front();
  if (c == '/' && rest.size() > 1 && rest[1] == '/') return kStatement ? Comment(at) : XbaseToken{};
  if constexpr (kStatement) {
    const bool first = first_;
    first_ = false;
    if ((first && c == '*') || IsAmpersandComment(rest, 0)) return Comment(at);
  }
  // An expression ends at its first error; a statement goes on after it.
  const auto error = [&](std::size_t length) {
    failed_ = !kStatement;
    return Take(kError, length);
  };
  if (c == '"' || c == '\'' || (c == '[' && !reader_.AfterOperand())) {
    const CodePiece literal = reader_.Next();
    if (!literal.IsClosed) {
      failed_ = true;
      return {kError, literal.Text};
    }
    return {kString, literal.Text};
  }
  if (c == '0' || c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 't' || c == 'T') {
    const std::size_t own = OwnLiteralLength(rest);
    if (own == std::string_view::npos) return error(rest.size());
    if (own > 0) return Take(c == '0' ? kNumber : kString, own);
  }
  if (IsDigit(c) || (c == '.' && rest.size() > 1 && IsDigit(rest[1]))) {
    std::size_t end = 0;
    if (c == '0' && rest.size() > 2 && UpCase(rest[1]) == 'X' && IsHexDigit(rest[2])) {
      end = 2;
      while (end < rest.size() && IsHexDigit(rest[end])) ++end;
      return Take(kNumber, end);
    }
    while (end < rest.size() && IsDigit(rest[end])) ++end;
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
    if (end < rest.size() && rest[end] == '&' && !(kStatement && IsAmpersandComment(rest, end))) {
      return Take(kMacro, MacroEnd(rest, end, kStatement));
    }
    const bool nil = end == 3 && BeginsWithWord(rest, "NIL");
    return Take(nil ? kNil : kName, end);
  }
  if (c == '&') {
    if (rest.size() > 1 && rest[1] == '(') return Take(kMacroParen, 1);
    if (rest.size() < 2 || !IsIdentifierStart(rest[1])) return error(1);
    return Take(kMacro, MacroEnd(rest, 0, kStatement));
  }
  if (c == '.') {
    // Spelled as here in an expression: ".and." is ".AND.". A statement's
    // tokens stay views of its code, which tell where they stand.
    for (const std::string_view word : {".AND.", ".OR.", ".NOT."}) {
      if (!BeginsWithWord(rest, word)) continue;
      XbaseToken token = Take(kPunctuation, word.size());
      if (!kStatement) token.Text = word;
      return token;
    }
  }
  if (const std::size_t length = PunctuationLength(rest)) return Take(kPunctuation, length);
  return error(1);
}

template class BasicXbaseLexer<XbaseReading::kExpression>;
template class BasicXbaseLexer<XbaseReading::kStatement>;

bool SameTokens(std::string_view code, std::string_view without) {
  XbaseLexer with_blanks(code);
  XbaseLexer without_blanks(without);
  for (;;) {
    const XbaseToken a = with_blanks.Next();
    const XbaseToken b = without_blanks.Next();
    if (a.Kind != b.Kind || a.Text != b.Text) return false;
    if (a.Kind == XbaseTokenKind::kEnd) return true;
    // Past what no token starts the lexer reads nothing: the blanks may
    // go only where there are none.
    if (a.Kind == XbaseTokenKind::kError) return code == without;
  }
}

}  // namespace kaplor
