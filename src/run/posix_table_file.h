// Reading a table's header from a file: its first bytes only, as much as
// a header can take.
#ifndef KAPLOR_RUN_POSIX_TABLE_FILE_H
#define KAPLOR_RUN_POSIX_TABLE_FILE_H

#include <string>
#include <string_view>

#include "tables/table_header.h"

namespace kaplor {

enum class TableRead { kRead, kNotFound, kNotATable, kNotOpened };

// Opened without blocking: a pipe or a device is no table, at once; a
// directory cannot be opened (kNotOpened, error EISDIR), as a layout.
// error: the system's error number, for kNotOpened.
TableRead ReadTableFile(const std::string& path, TableHeader& table, int& error);

// The alias of the table at path: its last component up to the first dot,
// in upper case.
std::string TableAlias(std::string_view path);

}  // namespace kaplor

#endif
