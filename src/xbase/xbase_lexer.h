// The tokens of xBase code, as a Clipper-compatible compiler reads them:
// numbers (12, 1.5, .5, 0x1F), string literals in the three delimiters
// (read by CodeReader), the logicals .T. .F. .Y. .N., NIL, names, macros
// (&name, &name., &name.suffix, and names and macros joined by '&', as
// a&m; the '&' of &(expr) alone), the operators,
// longest first (".AND.", "**=", "->", "::", "++", ...), and brackets,
// ',' and '|'. Blanks and /* */ comments separate tokens; "//" ends the
// code. Whatever starts no token (a '.' alone, ';', a byte from 0x80 up
// outside literals, a literal that does not close) is an error token.
#ifndef KAPLOR_XBASE_XBASE_LEXER_H
#define KAPLOR_XBASE_XBASE_LEXER_H

#include <string_view>

#include "xbase/code_reader.h"

namespace kaplor {

enum class XbaseTokenKind {
  kEnd,
  kNumber,
  kString,
  kLogical,
  kNil,
  kName,
  // &name, &name. and &name.suffix.
  kMacro,
  // The '&' of &(expr).
  kMacroParen,
  // Every operator, bracket, ',' and '|': Text tells which.
  kPunctuation,
  kError,
};

struct XbaseToken {
  XbaseTokenKind Kind = XbaseTokenKind::kEnd;
  std::string_view Text;
  // Compared by hand: the judge asks it of every token many times.
  bool Is(std::string_view punctuation) const {
    if (Kind != XbaseTokenKind::kPunctuation || Text.size() != punctuation.size()) return false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
      if (Text[i] != punctuation[i]) return false;
    }
    return true;
  }
};

class XbaseLexer {
 public:
  explicit XbaseLexer(std::string_view code) : code_(code), reader_(code) {}
  // The next token; kEnd at the end of the code, and after an error.
  XbaseToken Next();

 private:
  XbaseToken Take(XbaseTokenKind kind, std::size_t length);
  // Blanks and comments before the next token; false at an unterminated
  // comment.
  bool SkipSpace();

  std::string_view code_;
  CodeReader reader_;
  bool failed_ = false;
};

// Whether code and the same code with the blanks outside its literals
// removed (without) read as the same tokens: whether the blanks may go.
bool SameTokens(std::string_view code, std::string_view without);

}  // namespace kaplor

#endif
