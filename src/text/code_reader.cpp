/*
 * Advances the reader past a word, clamped so AtEnd's equality test holds.
 */
#include "text/code_reader.h"

#include <algorithm>

namespace kaplor {

void CodeReader::SkipWord(std::size_t count) {
  position_ = std::min(position_ + count, code_.size());
  after_operand_ = false;
}

}  // namespace kaplor
