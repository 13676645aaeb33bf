/*
 * Prints a failed check's place and condition to stderr, then aborts without returning.
 */
#include "text/debug_check.h"

#include <cstdio>
#include <cstdlib>

namespace kaplor {

void CheckFailed(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: KAPLOR_CHECK failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace kaplor
