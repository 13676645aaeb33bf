// xBase code read as its string literals and the characters between them,
// the one reader of literals for every step that must not look inside
// them. A literal opens with '"', '\'' or '[' and runs to its closer (the
// same character, ']' for '['), or to the end of the code when it does not
// close. A '[' after an operand (a name, a number, a closing ')', ']' or
// '}', a literal), blanks between allowed, opens a subscript instead.
#ifndef KAPLOR_XBASE_CODE_READER_H
#define KAPLOR_XBASE_CODE_READER_H

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "text/char_class.h"

namespace kaplor {

// Whether c, the last character of code other than a blank, ends an
// operand. Bytes from 0x80 up count as letters of a name.
constexpr bool EndsOperand(char c) {
  return IsIdentifierChar(c) || c == ')' || c == ']' || c == '}' ||
         static_cast<unsigned char>(c) >= 0x80;
}

namespace detail {

// What a character does to the reader, one look-up for each.
enum class CodeCharRole : unsigned char { kOperator, kOperandEnd, kBlank, kQuote, kBracket };
struct CodeCharRoles {
  CodeCharRole Of[256];
};
constexpr CodeCharRoles MakeCodeCharRoles() {
  CodeCharRoles roles{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    roles.Of[b] = c == '"' || c == '\''   ? CodeCharRole::kQuote
                  : c == '['              ? CodeCharRole::kBracket
                  : c == ' ' || c == '\t' ? CodeCharRole::kBlank
                  : EndsOperand(c)        ? CodeCharRole::kOperandEnd
                                          : CodeCharRole::kOperator;
  }
  return roles;
}
inline constexpr CodeCharRoles kCodeCharRoles = MakeCodeCharRoles();

}  // namespace detail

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

  // The piece at the position; the position moves past it. Always inline:
  // the names of fields are judged by it, 0.8 instructions per byte of
  // the realistic layout (bench/compare.sh).
  [[gnu::always_inline]] CodePiece Next() {
    const detail::CodeCharRole role =
        detail::kCodeCharRoles.Of[static_cast<unsigned char>(code_[position_])];
    using enum detail::CodeCharRole;
    CodePiece piece;
    if (role == kQuote || (role == kBracket && !after_operand_)) {
      // The literals of names are short: a loop costs less than a call.
      const char closer = role == kBracket ? ']' : code_[position_];
      std::size_t end = position_ + 1;
      while (end < code_.size() && code_[end] != closer) ++end;
      piece.IsLiteral = true;
      piece.IsClosed = end < code_.size();
      if (piece.IsClosed) ++end;
      piece.Text = code_.substr(position_, end - position_);
      position_ = end;
      // A literal is an operand.
      after_operand_ = true;
      return piece;
    }
    piece.Text = std::string_view(code_.data() + position_, 1);
    ++position_;
    if (role != kBlank) after_operand_ = role == kOperandEnd;
    return piece;
  }
  // Moves past count characters outside literals, such as a name or an
  // operator read as one token.
  void Skip(std::size_t count);
  // The same for characters that end an operand whatever they are, such
  // as a macro "&name.".
  void SkipOperand(std::size_t count) {
    position_ = std::min(position_ + count, code_.size());
    after_operand_ = true;
  }
  // The same for characters that count as a blank, such as a comment:
  // what came before them stays the last.
  void SkipBlank(std::size_t count) { position_ = std::min(position_ + count, code_.size()); }
  // The same for characters that end no operand, such as a keyword: a '['
  // after them opens a literal.
  void SkipWord(std::size_t count);

 private:
  std::string_view code_;
  std::size_t position_ = 0;
  bool after_operand_;
};

}  // namespace kaplor

#endif
