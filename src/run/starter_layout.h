// A starter layout for a table: a comment naming it, then one screen line
// for each field, its name as a label at column 2 and a GET with a picture
// from its type one column after the longest label, 20 fields a page. A
// memo field, which no GET edits, gets a comment line instead.
#ifndef KAPLOR_RUN_STARTER_LAYOUT_H
#define KAPLOR_RUN_STARTER_LAYOUT_H

#include <cstddef>
#include <functional>
#include <string_view>

#include "run/table_header.h"
#include "text/text_sink.h"

namespace kaplor {

inline constexpr std::size_t kFieldsPerPage = 20;

// memo is told each memo field's 0-based place in the table.
void WriteStarterLayout(const TableHeader& table, std::string_view table_name, TextSink& out,
                        const std::function<void(std::size_t)>& memo);

}  // namespace kaplor

#endif
