/*
 * Checks names against the runtime's function tables and derives a file's procedure name. The
 * lookups are binary searches on names compared as given, so both tables must stay sorted and the
 * caller must pass upper case. IsRuntimeFunction() asks the reserved table first, then the other.
 */
#include "xbase/runtime_functions.h"

#include <algorithm>
#include <string>

#include "text/char_class.h"

namespace kaplor {

bool IsReservedFunction(std::string_view name) {
  const detail::ReservedFunction* end = detail::kReservedFunctions + detail::kReservedFunctionCount;
  // The names that name abbreviates sort from where it would stand.
  for (const detail::ReservedFunction *entry = std::lower_bound(
           detail::kReservedFunctions, end, name,
           [](const detail::ReservedFunction&e, std::string_view key) { return e.Name < key; });
       entry != end && entry->Name.starts_with(name); ++entry) {
    if (entry->Name == name || (entry->Abbreviated && name.size() >= 4)) return true;
  }
  return false;
}

bool IsRuntimeFunction(std::string_view name) {
  return IsReservedFunction(name) ||
         std::binary_search(detail::kRuntimeFunctions,
                            detail::kRuntimeFunctions + detail::kRuntimeFunctionCount, name);
}

std::string ProcedureNameOf(std::string_view file_name) {
  const std::size_t separator = file_name.find_last_of("/\\:");
  std::string_view last =
      separator == std::string_view::npos ? file_name : file_name.substr(separator + 1);
  // Without a dot rfind() gives npos, and the whole component stays; "a.b.prg" gives "A.B".
  last = last.substr(0, std::min(last.rfind('.'), last.size()));
  std::string name;
  for (const char c : last) name += UpCase(c);
  return name;
}

}  // namespace kaplor
