/*
 * Searches, cuts, trims and upper-cases text, turning 1-based positions into 0-based indexes and
 * back, with 0 for not found. Functions taking a mutable reference edit in place. PopFirst and
 * TrimLeft only advance the start offset, so consuming a line from its head moves no bytes.
 */
#include "text/text_helpers.h"

#include "text/char_class.h"

namespace kaplor {
namespace {

int StartIndex(int position) { return (position <= 0 ? 1 : position) - 1; }

}  // namespace

char PopFirst(ShortString& s) {
  if (s.Empty()) return '\0';
  const char first = s[0];
  s.RemoveFront(1);
  return first;
}

int FirstPos(const ShortString& s, char c) {
  const std::size_t at = s.View().find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

int LastPos(const ShortString& s, char c) {
  const std::size_t at = s.View().rfind(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

ShortString Copy(const ShortString& s, int position, int count) {
  const int index = StartIndex(position);
  // Must precede substr, which throws for a start past the end. A count that is too large is
  // merely cut: position 4, count 9 of "ABCDE" gives "DE".
  if (index >= s.Size() || count <= 0) return ShortString();
  return ShortString(s.View().substr(index, count));
}

ShortString DropLeft(const ShortString& s, int position, int count) {
  // Built from the view because the copy constructor would take over the capacity of s.
  ShortString copy(s.View());
  Delete(copy, position, count);
  return copy;
}

void TrimLeft(ShortString& s) {
  int count = 0;
  while (count < s.Size() && IsTrimmed(s[count])) ++count;
  s.RemoveFront(count);
}

void TrimRight(ShortString& s) {
  int length = s.Size();
  while (length > 0 && IsTrimmed(s[length - 1])) --length;
  s.Truncate(length);
}

void UpperCase(ShortString& s) {
  for (int i = 0; i < s.Size(); ++i) s.Set(i, UpCase(s[i]));
}

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpCase(c);
  return upper;
}

ShortString BeforeDelimiter(const ShortString& s, std::string_view delimiter) {
  // find matches an empty delimiter at 0, so that case is sorted out first.
  const std::size_t at = delimiter.empty() ? std::string_view::npos : s.View().find(delimiter);
  if (at == std::string_view::npos) return ShortString(s.View());
  return ShortString(s.View().substr(0, at));
}

ShortString AfterDelimiter(const ShortString& s, std::string_view delimiter) {
  const std::size_t at = delimiter.empty() ? std::string_view::npos : s.View().find(delimiter);
  if (at == std::string_view::npos) return ShortString();
  // With the delimiter at the very end, the start equals the size, which substr accepts, giving an
  // empty result.
  return ShortString(s.View().substr(at + delimiter.size()));
}

}  // namespace kaplor
