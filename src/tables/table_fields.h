// The fields of the tables named beside a layout, found by the names a
// layout gives them: NAME, ALIAS->NAME (ALIAS the table file's name
// without its extension) or FIELD->NAME, in any case. The first table
// named that has the field decides.
#ifndef KAPLOR_TABLES_TABLE_FIELDS_H
#define KAPLOR_TABLES_TABLE_FIELDS_H

#include <string>
#include <vector>

#include "tables/table_header.h"
#include "translate/known_fields.h"

namespace kaplor {

struct NamedTable {
  std::string Alias;  // upper case
  TableHeader Header;
};

class TableFields final : public KnownFields {
 public:
  void Add(NamedTable table) { tables_.push_back(std::move(table)); }
  bool Empty() const { return tables_.empty(); }
  std::optional<KnownField> Find(std::string_view name) const override;

 private:
  std::vector<NamedTable> tables_;
};

}  // namespace kaplor

#endif
