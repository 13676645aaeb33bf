/*
 * Feeds the bytes to the table header reader and checks what it accepts against bounds on the
 * fields, answering with the first rule broken, or with an empty text when the header is refused
 * or keeps them all.
 */
#include "checks.h"
#include "tables/table_header.h"
#include "text/char_class.h"

namespace kaplor::fuzz {

std::string CheckTableHeader(std::string_view bytes) {
  // The file as given, and as if it went on past what was read.
  for (const std::uint64_t size :
       {static_cast<std::uint64_t>(bytes.size()), std::uint64_t{1} << 20}) {
    const std::optional<TableHeader> table = ReadTableHeader(bytes, size);
    if (!table) continue;
    if (table->Fields.empty()) return "a table without fields";
    // A fixed part of 32 bytes, 32 for each field and one more: two fields need 32 + 64 + 1 = 97
    // bytes in hand, whichever size was claimed.
    if (32 + 32 * table->Fields.size() + 1 > bytes.size()) return "fields past the bytes read";
    for (const TableField& field : table->Fields) {
      if (field.Name.empty() || field.Name.size() > 11) return "a name of no length or past 11";
      if (!IsIdentifierStart(field.Name.front())) return "a name that is no xBase name";
      if (std::string_view("CNFDLM").find(field.Type) == std::string_view::npos) {
        return "a type dBase III does not know";
      }
      if (field.Length <= 0 || field.Length > 65535) return "a length out of range";
      const std::optional<std::int64_t> width = field.Width();
      if (field.Type == 'M' ? width.has_value() : (!width || *width <= 0)) {
        return "a width that does not follow the type";
      }
    }
  }
  return {};
}

}  // namespace kaplor::fuzz
