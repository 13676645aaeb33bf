/*
 * Constructors and copies end in the string_view assignment, which cuts text to the capacity, so
 * capacity_ must be set before it runs. Compact and EraseInside shift bytes within the buffer, so
 * views taken earlier may then show other text.
 */
#include "text/short_string.h"

#include <algorithm>
#include <cstring>

namespace kaplor {
namespace {

std::uint8_t ClampCapacity(int capacity) {
  return static_cast<std::uint8_t>(std::clamp(capacity, 1, ShortString::kMaxLength));
}

}  // namespace

ShortString::ShortString(int capacity) : capacity_(ClampCapacity(capacity)) {}

ShortString::ShortString(std::string_view text) { *this = text; }

ShortString::ShortString(std::string_view text, int capacity) : capacity_(ClampCapacity(capacity)) {
  *this = text;
}

ShortString::ShortString(const ShortString& other) : capacity_(other.capacity_) {
  *this = other.View();
}

ShortString& ShortString::operator=(const ShortString& other) {
  // Copying onto itself is skipped, which leaves start_ and existing views alone.
  if (this != &other) *this = other.View();
  return *this;
}

void ShortString::Compact() {
  if (start_ == 0) return;
  std::memmove(data_, data_ + start_, length_);
  start_ = 0;
}

void ShortString::EraseInside(int index, int count) {
  if (index < 0 || index >= length_ || count <= 0) return;
  // Capped at the tail: erasing 9 at index 1 of "ABCDE" leaves "A".
  const int removed = std::min(count, length_ - index);
  char* at = data_ + start_ + index;
  std::memmove(at, at + removed, length_ - index - removed);
  length_ = static_cast<std::uint8_t>(length_ - removed);
}

}  // namespace kaplor
