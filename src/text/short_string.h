// ShortString: every text buffer of the system, 0 to Capacity() bytes,
// Capacity() at most 255 and fixed for the variable's lifetime.
//
// Assignment keeps the first Capacity() characters of the value and drops
// the rest. Removing characters from the front only moves an offset, so the
// scanners that consume a line from its head stay linear in its length.
#ifndef KAPLOR_TEXT_SHORT_STRING_H
#define KAPLOR_TEXT_SHORT_STRING_H

#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/copy_bytes.h"

namespace kaplor {

class ShortString {
 public:
  static constexpr int kMaxLength = 255;

  ShortString() = default;
  explicit ShortString(int capacity);
  // NOLINTNEXTLINE(google-explicit-constructor): text converts naturally.
  ShortString(std::string_view text);
  ShortString(std::string_view text, int capacity);
  ShortString(const ShortString& other);
  ShortString& operator=(const ShortString& other);
  ShortString& operator=(std::string_view text) {
    const std::size_t kept = text.size() < capacity_ ? text.size() : capacity_;
    // The text may be a view into this very string: then it moves.
    const auto from = reinterpret_cast<std::uintptr_t>(text.data());
    const auto here = reinterpret_cast<std::uintptr_t>(data_);
    if (from + kept <= here || from >= here + kMaxLength) {
      CopyBytes(data_, text.data(), kept);
    } else {
      std::memmove(data_, text.data(), kept);
    }
    start_ = 0;
    length_ = static_cast<std::uint8_t>(kept);
    return *this;
  }

  int Capacity() const { return capacity_; }
  int Size() const { return length_; }
  bool Empty() const { return length_ == 0; }
  std::string_view View() const { return {data_ + start_, length_}; }
  // The string's storage whole, View() and the bytes around it, every one
  // initialised: a search may load bytes beside View() (and mask them
  // off) without reading memory that is not the string's. With
  // kLoadPadding bytes past the longest value, never written: a search
  // loads 16 bytes at the end of a full line too, as a long line is
  // (long lines 71.9 to 71.1 instructions per byte, bench/compare.sh).
  static constexpr int kLoadPadding = 16;
  std::string_view Storage() const { return {data_, kMaxLength + kLoadPadding}; }
  // 0-based; the caller keeps index below Size().
  char operator[](int index) const { return data_[start_ + index]; }

  // Both stop silently at Capacity().
  void Append(char c) {
    if (length_ >= capacity_) return;
    if (start_ + length_ >= kMaxLength) Compact();
    data_[start_ + length_] = c;
    ++length_;
  }
  // Always inline: the reader fills every line through it, 0.7
  // instructions per byte of the realistic layout (bench/compare.sh).
  [[gnu::always_inline]] void Append(std::string_view text) {
    const std::size_t room = static_cast<std::size_t>(capacity_ - length_);
    const std::size_t count = text.size() < room ? text.size() : room;
    if (count == 0) return;
    if (start_ + length_ + count > kMaxLength) Compact();
    CopyBytes(data_ + start_ + length_, text.data(), count);
    length_ = static_cast<std::uint8_t>(length_ + count);
  }
  // The character at a 0-based index below Size().
  void Set(int index, char c) { data_[start_ + index] = c; }
  // For a value written in place: its first byte, where the writer puts up
  // to Capacity() bytes, and then their count (SetWritten).
  char* Overwrite() {
    start_ = 0;
    return data_;
  }
  void SetWritten(std::size_t count) {
    length_ = static_cast<std::uint8_t>(count < capacity_ ? count : capacity_);
  }
  // Never moves a byte, also when it removes all: views into the string
  // stay valid, and the emptied string still begins where its rest would.
  void RemoveFront(int count) {
    if (count <= 0) return;
    const int removed = count < length_ ? count : length_;
    start_ = static_cast<std::uint8_t>(start_ + removed);
    length_ = static_cast<std::uint8_t>(length_ - removed);
  }
  void Erase(int index, int count) {
    if (index == 0) {
      RemoveFront(count);
    } else {
      EraseInside(index, count);
    }
  }
  void Truncate(int length) {
    if (length >= 0 && length < length_) length_ = static_cast<std::uint8_t>(length);
  }
  void Clear() {
    start_ = 0;
    length_ = 0;
  }

  friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }

 private:
  void Compact();
  void EraseInside(int index, int count);

  std::uint8_t capacity_ = kMaxLength;
  std::uint8_t start_ = 0;
  std::uint8_t length_ = 0;
  char data_[kMaxLength + kLoadPadding] = {};
};

}  // namespace kaplor

#endif
