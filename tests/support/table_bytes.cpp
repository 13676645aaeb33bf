/*
 * Builds dBase header bytes in strings: 32 leading bytes, the descriptors and the end mark, with
 * numbers stored low byte first.
 */
#include "support/table_bytes.h"

#include <algorithm>

namespace kaplor::testkit {

std::string DescriptorBytes(std::string_view name, char type, unsigned length, unsigned decimals) {
  std::string d(32, '\0');
  // Replaces as many bytes as it inserts, so d stays 32 long; "NAME" leaves bytes 4 to 10 NUL.
  d.replace(0, std::min<std::size_t>(name.size(), 11), name.substr(0, 11));
  d[11] = type;
  d[16] = static_cast<char>(length);
  d[17] = static_cast<char>(decimals);
  return d;
}

std::string HeaderBytes(const std::vector<std::string>& descriptors, char first,
                        std::uint32_t records, std::uint16_t record_length) {
  std::string bytes(32, '\0');
  bytes[0] = first;
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((records >> (8 * i)) & 0xFF);
  // Two descriptors give 32 + 64 + 1 = 97.
  const std::size_t length = 32 + 32 * descriptors.size() + 1;
  bytes[8] = static_cast<char>(length & 0xFF);
  bytes[9] = static_cast<char>(length >> 8);
  bytes[10] = static_cast<char>(record_length & 0xFF);
  bytes[11] = static_cast<char>(record_length >> 8);
  for (const std::string& d : descriptors) bytes += d;
  return bytes + '\x0D';
}

}  // namespace kaplor::testkit
