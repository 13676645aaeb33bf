#include "text/columns.h"

namespace kaplor {

std::int64_t CharactersOf(std::string_view text) {
  std::int64_t columns = 0;
  for (char c : text) columns += IsContinuationByte(c) ? 0 : 1;
  return columns;
}

std::size_t BytesOfCharacters(std::string_view text, std::int64_t count) {
  if (count <= 0) return 0;
  std::int64_t columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    if (columns == count) return i;
    ++columns;
  }
  return text.size();
}

std::size_t CharacterBoundary(std::string_view text, std::size_t limit, ColumnRule rule) {
  if (rule == ColumnRule::kBytes || limit >= text.size())
    return limit < text.size() ? limit : text.size();
  // The byte at limit continues a character: back to where that starts.
  std::size_t at = limit;
  while (at > 0 && IsContinuationByte(text[at])) --at;
  return at;
}

std::size_t WithoutCutCharacter(std::string_view text) {
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 4 && IsContinuationByte(text[lead - 1])) --lead;
  if (lead == 0) return text.size();
  --lead;
  const unsigned char first = static_cast<unsigned char>(text[lead]);
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  return text.size() - lead < length ? lead : text.size();
}

}  // namespace kaplor
