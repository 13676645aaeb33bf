#include "run/line_reader.h"

#include <algorithm>
#include <cstring>

#include "text/find_bytes.h"

namespace kaplor {
namespace {

constexpr char kCtrlZ = 26;

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

void LineReader::Restart() {
  error_ = 0;
  at_end_ = false;
  lost_ = false;
  next_ = filled_ = 0;
}

bool LineReader::Fill() {
  next_ = filled_ = 0;
  const long got = ReadSome(buffer_, kBufferSize);
  if (got <= 0) return false;
  filled_ = static_cast<int>(got);
  return true;
}

int LineReader::Peek() {
  if (next_ == filled_ && !Fill()) return -1;
  return static_cast<unsigned char>(buffer_[next_]);
}

ReadResult LineReader::ReadLine(ShortString& line) {
  line.Clear();
  lost_ = false;
  if (at_end_) return ReadResult::kEnd;
  int c = Peek();
  if (c < 0) return error_ != 0 ? ReadResult::kFailed : ReadResult::kEnd;
  if (c == kCtrlZ) {
    at_end_ = true;
    return ReadResult::kEnd;
  }
  for (;;) {
    // Take the run of text up to the next break in one piece; what passes
    // the line's capacity is dropped by Append.
    const char* start = buffer_ + next_;
    const char* stop = buffer_ + filled_;
    const char* at =
        start + FindAnyOf(std::string_view(start, static_cast<std::size_t>(stop - start)), '\r',
                          '\n', kCtrlZ);
    const std::string_view run(start, static_cast<std::size_t>(at - start));
    const std::size_t room = static_cast<std::size_t>(line.Capacity() - line.Size());
    line.Append(run);
    if (run.size() > room && !lost_) lost_ = !OnlyBlanks(run.substr(room));
    next_ = static_cast<int>(at - buffer_);
    if (at == stop) {
      if (Peek() < 0) return error_ != 0 ? ReadResult::kFailed : ReadResult::kLine;
      continue;
    }
    const char end = *at;
    ++next_;
    if (end == kCtrlZ) {
      at_end_ = true;
    } else if (end == '\r') {
      c = Peek();
      if (c < 0 && error_ != 0) return ReadResult::kFailed;
      if (c == '\n') ++next_;
    }
    return ReadResult::kLine;
  }
}

long MemoryInput::ReadSome(char* buffer, int size) {
  const std::size_t count = std::min<std::size_t>(bytes_.size(), std::min(size, chunk_));
  std::memcpy(buffer, bytes_.data(), count);
  bytes_.remove_prefix(count);
  return static_cast<long>(count);
}

}  // namespace kaplor
