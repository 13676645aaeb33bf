// A starter layout for a table: a comment naming it, then one screen line
// for each field, its name as a label at column 2 and a GET with a picture
// from its type one column after the longest label, 20 fields a page, each
// page ended by a READ. A memo field, which no GET edits, gets a comment
// line instead.
#ifndef KAPLOR_TABLES_STARTER_LAYOUT_H
#define KAPLOR_TABLES_STARTER_LAYOUT_H

#include <cstddef>
#include <string_view>

#include "tables/table_header.h"
#include "text/text_sink.h"

namespace kaplor {

inline constexpr std::size_t kFieldsPerPage = 20;

// What a starter layout says of its table's fields.
class StarterLayoutProblems {
 public:
  virtual ~StarterLayoutProblems() = default;
  // field: the memo field's 0-based place in the table.
  virtual void ReportMemoField(std::size_t field, std::string_view name) = 0;
};

void WriteStarterLayout(const TableHeader& table, std::string_view table_name, TextSink& out,
                        StarterLayoutProblems& problems);

}  // namespace kaplor

#endif
