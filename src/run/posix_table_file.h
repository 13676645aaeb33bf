// Reading a table's header from a file: its first bytes only, as much as
// a header can take.
#ifndef KAPLOR_RUN_POSIX_TABLE_FILE_H
#define KAPLOR_RUN_POSIX_TABLE_FILE_H

#include <string>

#include "run/table_header.h"

namespace kaplor {

enum class TableRead { kRead, kNotFound, kNotATable };

TableRead ReadTableFile(const std::string& path, TableHeader& table);

}  // namespace kaplor

#endif
