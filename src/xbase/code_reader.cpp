/*
 * Moves a reader past a token, stopping at the code's end, and settles what a following '[' means.
 */
#include "xbase/code_reader.h"

#include <algorithm>

namespace kaplor {

void CodeReader::Skip(std::size_t count) {
  const std::size_t end = std::min(position_ + count, code_.size());
  for (; position_ < end; ++position_) {
    const char c = code_[position_];
    // A blank changes nothing: after "a " the name still counts.
    if (c != ' ' && c != '\t') after_operand_ = EndsOperand(c);
  }
}

void CodeReader::SkipWord(std::size_t count) {
  position_ = std::min(position_ + count, code_.size());
  after_operand_ = false;
}

}  // namespace kaplor
