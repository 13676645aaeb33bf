/*
 * Copies each added line into the last block and keeps a view of the copy.
 */
#include "import/code_lines.h"

#include <algorithm>
#include <cstring>

namespace kaplor {

CodeLines::CodeLines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) Add(line);
}

CodeLines::CodeLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Add(line);
}

void CodeLines::Add(std::string_view line) {
  if (line.size() > room_) {
    // A line longer than a block gets one of its own size; what was left of the block before stays
    // unused.
    const std::size_t size = std::max(kBlockSize, line.size());
    // Not zeroed: pages not written to stay out of memory.
    blocks_.emplace_back(new char[size]);
    next_ = blocks_.back().get();
    room_ = size;
  }
  if (!line.empty()) std::memcpy(next_, line.data(), line.size());
  lines_.emplace_back(next_, line.size());
  next_ += line.size();
  room_ -= line.size();
}

}  // namespace kaplor
