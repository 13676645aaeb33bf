// xBase code read as its string literals and the characters between them,
// the one reader of literals for every step that must not look inside
// them. A literal opens with '"', '\'' or '[' and runs to its closer (the
// same character, ']' for '['), or to the end of the code when it does not
// close. A '[' after an operand (a name, a number, a closing ')', ']' or
// '}', a literal), blanks between allowed, opens a subscript instead.
#ifndef KAPLOR_TEXT_CODE_READER_H
#define KAPLOR_TEXT_CODE_READER_H

#include <cstddef>
#include <string_view>

namespace kaplor {

// Whether c, the last character of code other than a blank, ends an
// operand. Bytes from 0x80 up count as letters of a name.
bool EndsOperand(char c);

struct CodePiece {
  // A literal with its delimiters, or one character outside literals.
  std::string_view Text;
  bool IsLiteral = false;
  // A literal that ends in its closer.
  bool IsClosed = false;
  // A literal's text, without its delimiters.
  std::string_view Inside() const { return Text.substr(1, Text.size() - (IsClosed ? 2 : 1)); }
};

class CodeReader {
 public:
  // after_operand: the code continues an operand, so that a '[' at its
  // start opens a subscript.
  explicit CodeReader(std::string_view code, bool after_operand = false)
      : code_(code), after_operand_(after_operand) {}

  bool AtEnd() const { return position_ == code_.size(); }
  std::size_t Position() const { return position_; }
  // Whether the code read so far ends an operand.
  bool AfterOperand() const { return after_operand_; }

  // The piece at the position; the position moves past it.
  CodePiece Next();
  // Moves past count characters outside literals that end no operand,
  // such as a keyword: a '[' after them opens a literal.
  void SkipWord(std::size_t count);

 private:
  std::string_view code_;
  std::size_t position_ = 0;
  bool after_operand_;
};

}  // namespace kaplor

#endif
