// The header of a dBase III table (a DBF file): its fields' names, types,
// lengths and decimals. Only the header is read, never a record.
//
// A table begins with 0x03 (or 0x83, with a memo file); its 16-bit header
// length at offset 8 covers 32 bytes of its own, a 32-byte descriptor for
// each field and the 0x0D that ends them. A descriptor holds the name (up
// to 10 bytes before the first NUL, as the runtime reads it: the 11th is
// the name's end), the type (C N F D L M) at offset 11,
// the length at 16 and the decimals at 17; a C field's length is the
// length byte plus 256 times the decimals byte.
#ifndef KAPLOR_TABLES_TABLE_HEADER_H
#define KAPLOR_TABLES_TABLE_HEADER_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kaplor {

struct TableField {
  std::string Name;  // as stored: upper case, as dBase writes it
  char Type = 'C';
  std::int64_t Length = 0;
  int Decimals = 0;
  // The cells the field's value takes on the screen; none for a memo.
  std::optional<std::int64_t> Width() const {
    switch (Type) {
      case 'D':
        return 8;
      case 'L':
        return 1;
      case 'M':
        return std::nullopt;
      default:
        return Length;
    }
  }
};

struct TableHeader {
  std::vector<TableField> Fields;
};

// The most a header can take: its length is 16 bits.
inline constexpr std::size_t kMaxTableHeader = 65535;

// head: the file's first bytes, at least its header or all of the file;
// file_size: the whole file's. Nothing when they are no dBase III table.
std::optional<TableHeader> ReadTableHeader(std::string_view head, std::uint64_t file_size);

}  // namespace kaplor

#endif
