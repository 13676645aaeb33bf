// dBase III table files built byte by byte, as the tests want them: a
// header of field descriptors, hostile ones included, and the records.
#ifndef KAPLOR_TESTS_SUPPORT_TABLE_BYTES_H
#define KAPLOR_TESTS_SUPPORT_TABLE_BYTES_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kaplor::testkit {

// A field descriptor: a name of up to 11 bytes (without a NUL when 11),
// the type, the length and decimals bytes.
std::string DescriptorBytes(std::string_view name, char type, unsigned length,
                            unsigned decimals = 0);

// A header of the descriptors, as dBase writes it, ended by 0x0D: first
// byte first, records records of record_length bytes each.
std::string HeaderBytes(const std::vector<std::string>& descriptors, char first = 0x03,
                        std::uint32_t records = 0, std::uint16_t record_length = 0);

}  // namespace kaplor::testkit

#endif
