/*
 * Resolves a field reference to the type and sizes of its first match, tables in the order added,
 * or to nothing.
 */
#include "tables/table_fields.h"

#include "text/char_class.h"

namespace kaplor {
std::optional<KnownField> TableFields::Find(std::string_view name) const {
  std::string_view alias;
  // The first arrow splits the name: CUST->NAME searches only tables whose alias is CUST, while
  // ->NAME has an empty alias and searches them all.
  const std::size_t arrow = name.find("->");
  if (arrow != std::string_view::npos) {
    alias = name.substr(0, arrow);
    name = name.substr(arrow + 2);
  }
  const bool any_table =
      alias.empty() || SameIgnoringCase(alias, "FIELD") || SameIgnoringCase(alias, "_FIELD");
  for (const NamedTable& table : tables_) {
    if (!any_table && !SameIgnoringCase(alias, table.Alias)) continue;
    for (const TableField& field : table.Header.Fields) {
      if (SameIgnoringCase(name, field.Name)) {
        return KnownField{field.Type, field.Length, field.Decimals, field.Width()};
      }
    }
  }
  return std::nullopt;
}

}  // namespace kaplor
