#include "tables/table_header.h"

#include "text/char_class.h"

namespace kaplor {
namespace {

constexpr std::size_t kPrologue = 32;
constexpr std::size_t kDescriptor = 32;
constexpr char kDescriptorsEnd = 0x0D;
constexpr std::string_view kTypes = "CNFDLM";

unsigned Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

std::optional<TableField> ReadDescriptor(std::string_view descriptor) {
  TableField field;
  // The runtime reads 10 bytes of the 11 a name has room for: the 11th is
  // its end, NUL or not.
  const std::string_view name = descriptor.substr(0, 10);
  field.Name = std::string(name.substr(0, std::min(name.find('\0'), name.size())));
  field.Type = descriptor[11];
  const unsigned length = Byte(descriptor, 16);
  const unsigned decimals = Byte(descriptor, 17);
  // A layout writes the field's name as an xBase name.
  if (!IsPlainName(field.Name) || kTypes.find(field.Type) == std::string_view::npos) {
    return std::nullopt;
  }
  if (field.Type == 'C') {
    field.Length = length + 256 * decimals;
  } else {
    field.Length = length;
    field.Decimals = static_cast<int>(decimals);
  }
  if (field.Length == 0) return std::nullopt;
  return field;
}

}  // namespace

std::optional<TableHeader> ReadTableHeader(std::string_view head, std::uint64_t file_size) {
  if (head.size() < kPrologue + 1 || (Byte(head, 0) != 0x03 && Byte(head, 0) != 0x83)) {
    return std::nullopt;
  }
  const std::size_t header_length = Byte(head, 8) | (Byte(head, 9) << 8);
  // The header the file claims must be there.
  if (header_length > file_size || header_length > head.size()) return std::nullopt;
  TableHeader table;
  std::size_t at = kPrologue;
  for (;; at += kDescriptor) {
    if (at >= header_length) return std::nullopt;
    if (head[at] == kDescriptorsEnd) break;
    if (at + kDescriptor > header_length) return std::nullopt;
    std::optional<TableField> field = ReadDescriptor(head.substr(at, kDescriptor));
    if (!field) return std::nullopt;
    table.Fields.push_back(std::move(*field));
  }
  if (table.Fields.empty()) return std::nullopt;
  return table;
}

}  // namespace kaplor
