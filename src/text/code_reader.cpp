#include "text/code_reader.h"

#include <algorithm>

#include "text/char_class.h"

namespace kaplor {

bool EndsOperand(char c) {
  return IsIdentifierChar(c) || c == ')' || c == ']' || c == '}' ||
         static_cast<unsigned char>(c) >= 0x80;
}

CodePiece CodeReader::Next() {
  CodePiece piece;
  const char c = code_[position_];
  const bool opens = c == '"' || c == '\'' || (c == '[' && !after_operand_);
  if (!opens) {
    piece.Text = code_.substr(position_, 1);
    ++position_;
    if (c != ' ' && c != '\t') after_operand_ = EndsOperand(c);
    return piece;
  }
  const char closer = c == '[' ? ']' : c;
  const std::size_t close = code_.find(closer, position_ + 1);
  piece.IsLiteral = true;
  piece.IsClosed = close != std::string_view::npos;
  const std::size_t end = piece.IsClosed ? close + 1 : code_.size();
  piece.Text = code_.substr(position_, end - position_);
  position_ = end;
  // A literal is an operand.
  after_operand_ = true;
  return piece;
}

void CodeReader::SkipWord(std::size_t count) {
  position_ = std::min(position_ + count, code_.size());
  after_operand_ = false;
}

}  // namespace kaplor
