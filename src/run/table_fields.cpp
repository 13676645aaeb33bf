/*
 * Looks up a field by its name, bare or behind an alias, taking the first match in the tables'
 * stored order, and derives a table's alias from its file path.
 */
#include "run/table_fields.h"

#include "run/posix_names.h"
#include "text/char_class.h"

namespace kaplor {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpCase(a[i]) != UpCase(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<KnownField> TableFields::Find(std::string_view name) const {
  std::string_view alias;
  const std::size_t arrow = name.find("->");
  if (arrow != std::string_view::npos) {
    alias = name.substr(0, arrow);
    name = name.substr(arrow + 2);
  }
  // FIELD and _FIELD stand for no particular table, so they search like a bare name.
  const bool any_table = alias.empty() || SameName(alias, "FIELD") || SameName(alias, "_FIELD");
  for (const NamedTable& table : tables_) {
    if (!any_table && !SameName(alias, table.Alias)) continue;
    for (const TableField& field : table.Header.Fields) {
      if (SameName(name, field.Name)) {
        return KnownField{field.Type, field.Length, field.Decimals, field.Width()};
      }
    }
  }
  return std::nullopt;
}

std::string TableAlias(std::string_view path) {
  std::string_view last = LastComponent(path);
  // Cut at the first dot, not the last: orders.old.dbf gives ORDERS. Without a dot, npos keeps the
  // whole name.
  last = last.substr(0, last.find('.'));
  std::string alias;
  for (const char c : last) alias += UpCase(c);
  return alias;
}

}  // namespace kaplor
