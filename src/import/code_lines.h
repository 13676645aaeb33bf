// The physical lines of screen code, whole, without their line breaks,
// held once: in blocks of 1 MiB that never move, so that a view of a line
// stays valid, and no copy of the code is made as it grows.
#ifndef KAPLOR_IMPORT_CODE_LINES_H
#define KAPLOR_IMPORT_CODE_LINES_H

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kaplor {

class CodeLines {
 public:
  CodeLines() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): lines convert naturally.
  CodeLines(std::initializer_list<std::string_view> lines);
  // NOLINTNEXTLINE(google-explicit-constructor)
  CodeLines(const std::vector<std::string>& lines);

  void Add(std::string_view line);
  std::size_t Size() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  std::string_view operator[](std::size_t index) const { return lines_[index]; }

 private:
  static constexpr std::size_t kBlockSize = 1 << 20;

  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t room_ = 0;  // left in the last block
  char* next_ = nullptr;
  // A deque grows without copying what it holds.
  std::deque<std::string_view> lines_;
};

}  // namespace kaplor

#endif
