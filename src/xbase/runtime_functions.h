// The functions of the runtime the generated code is compiled with, which
// an output's implicit procedure, named after the file, must not be: the
// compiler refuses to redefine its reserved functions (MONTH, and MONT,
// its abbreviation of four letters or more), and any other function the
// procedure replaces for the whole program, or clashes with at link. The
// table is written by scripts/runtime-functions from the toolchain, not
// looked up at run time.
#ifndef KAPLOR_XBASE_RUNTIME_FUNCTIONS_H
#define KAPLOR_XBASE_RUNTIME_FUNCTIONS_H

#include <cstddef>
#include <string>
#include <string_view>

namespace kaplor {

namespace detail {
struct ReservedFunction {
  std::string_view Name;
  // Its abbreviations of four letters or more are refused as well.
  bool Abbreviated;
};
extern const ReservedFunction kReservedFunctions[];
extern const std::size_t kReservedFunctionCount;
extern const std::string_view kRuntimeFunctions[];
extern const std::size_t kRuntimeFunctionCount;
}  // namespace detail

// Whether the compiler refuses a procedure of this name (in upper case).
bool IsReservedFunction(std::string_view name);
// Whether the name (in upper case) is a function of the runtime: reserved
// or not.
bool IsRuntimeFunction(std::string_view name);

// The name the compiler gives the implicit procedure of a file: its last
// component up to its last dot, in upper case.
std::string ProcedureNameOf(std::string_view file_name);

}  // namespace kaplor

#endif
