// A starter layout for a table: a comment naming it, then one screen line
// for each field, its name as a label at column 2 and a GET with a picture
// from its type one column after the longest label, 20 fields a page, each
// page ended by a READ, the last too, page breaks between them. A memo
// field, which no GET edits, and a field whose name a GET cannot take
// (NIL) get a comment line instead. Its lines end in LF, as those of the
// editors on this system.
#ifndef KAPLOR_TABLES_STARTER_LAYOUT_H
#define KAPLOR_TABLES_STARTER_LAYOUT_H

#include <cstddef>
#include <string_view>

#include "tables/table_header.h"
#include "text/text_sink.h"

namespace kaplor {

inline constexpr std::size_t kFieldsPerPage = 20;

enum class StarterProblem {
  // A memo field: a comment names it.
  kMemoField,
  // A field whose name a GET cannot take: a comment names it.
  kNameNoGetTakes,
  // A numeric field whose picture would pass column 79 or the line: none.
  kPictureTooWide,
};

// What a starter layout says of its table's fields.
class StarterLayoutProblems {
 public:
  virtual ~StarterLayoutProblems() = default;
  // field: the field's 0-based place in the table.
  virtual void ReportField(StarterProblem problem, std::size_t field, std::string_view name) = 0;
};

void WriteStarterLayout(const TableHeader& table, std::string_view table_name, TextSink& out,
                        StarterLayoutProblems& problems);

}  // namespace kaplor

#endif
