/*
 * Measures, decodes and looks for UTF-8 characters: the search measures each character it meets,
 * while decoding checks nothing, so CodePoint needs bytes that WellFormedLength accepts.
 */
#include "text/utf8.h"

#include "text/find_bytes.h"

namespace kaplor {

std::size_t WellFormedLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(0) < 0x80) return 1;
  const LeadByte lead = LeadOf(byte(0));
  const std::size_t length = lead.Length;
  // The size is tested before byte(1) is read. E0 80 80 fails here, its second byte being below
  // A0.
  if (length == 0 || text.size() < length || byte(1) < lead.Low || byte(1) > lead.High) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

char32_t CodePoint(std::string_view character) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  if (character.size() <= 1) return character.empty() ? 0 : byte(0);
  // The lead's bits after its length marker, then six from each byte.
  char32_t code = byte(0) & (0x7F >> character.size());
  // For E2 82 AC, 0xE2 & 0x0F gives 2, then 0x82, then 0x20AC.
  for (std::size_t i = 1; i < character.size(); ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

bool LooksLikeUtf8(std::string_view text, std::size_t& first, std::string_view within) {
  bool found = false;
  for (std::size_t i = FindHighByte(text, within); i < text.size();
       i += FindHighByte(text.substr(i))) {
    const std::size_t length = WellFormedLength(text.substr(i));
    // first may have been set already when a later byte makes the answer false.
    if (length == 0) return false;
    if (!found) first = i;
    found = true;
    i += length;
  }
  return found;
}

}  // namespace kaplor
