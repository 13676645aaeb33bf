// The tokens of xBase code, as a Clipper-compatible compiler reads them:
// numbers (12, 1.5, .5, 0x1F), string literals in the three delimiters
// (read by CodeReader), the logicals .T. .F. .Y. .N., NIL, names, macros
// (&name, &name., &name.suffix, and names and macros joined by '&', as
// a&m; the '&' of &(expr) alone), the operators,
// longest first (".AND.", "**=", "->", "::", "++", ...), and brackets,
// ',' and '|'. Blanks and /* */ comments separate tokens; "//" ends the
// code. Whatever starts no token (a '.' alone, ';', a byte from 0x80 up
// outside literals, a literal that does not close) is an error token.
//
// A statement (a line of code, as the import reads it) is lexed further:
// a line comment ("//" or "&&" to the end of the line, or a line whose
// first token begins with '*') is a comment token, and an error token
// ends nothing: the bytes after it are lexed on.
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
  // Of a statement only: a line comment, to the end of the code.
  kComment,
};

struct XbaseToken {
  XbaseTokenKind Kind = XbaseTokenKind::kEnd;
  // A view of the code, but a dot operator of an expression, which is
  // spelled in upper case; empty at the end.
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

// What a lexer reads, fixed as it is compiled: the judge of every field's
// name pays nothing for what statements need.
enum class XbaseReading { kExpression, kStatement };

template <XbaseReading kReading>
class BasicXbaseLexer {
 public:
  static constexpr bool kStatement = kReading == XbaseReading::kStatement;
  // from_start, of a statement: the code is one from its start, where a
  // first '*' begins a comment, not the rest of one, such as the clauses
  // after "@ ROW, COL".
  explicit BasicXbaseLexer(std::string_view code, bool from_start = true)
      : code_(code), reader_(code), first_(kStatement && from_start) {}
  // The next token; kEnd at the end of the code, and, in an expression,
  // after an error.
  XbaseToken Next();
  // Whether the code before the next token ends an operand, so that a '['
  // there opens a subscript.
  bool AfterOperand() const { return reader_.AfterOperand(); }
  // The token just read is a keyword of a statement ("SAY", "GET", ...):
  // what follows begins an operand, and a '[' there opens a literal.
  void AfterKeyword() { reader_.SkipWord(0); }

 private:
  XbaseToken Take(XbaseTokenKind kind, std::size_t length);
  // Blanks and comments before the next token; false at an unterminated
  // comment.
  bool SkipSpace();

  XbaseToken Comment(std::size_t at);

  std::string_view code_;
  CodeReader reader_;
  // No token read yet of a statement from its start.
  bool first_;
  bool failed_ = false;
};

using XbaseLexer = BasicXbaseLexer<XbaseReading::kExpression>;
using StatementLexer = BasicXbaseLexer<XbaseReading::kStatement>;
extern template class BasicXbaseLexer<XbaseReading::kExpression>;
extern template class BasicXbaseLexer<XbaseReading::kStatement>;

// Whether code and the same code with the blanks outside its literals
// removed (without) read as the same tokens: whether the blanks may go.
bool SameTokens(std::string_view code, std::string_view without);

}  // namespace kaplor

#endif
