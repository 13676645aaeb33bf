/*
 * Rebuilds a single command line from separate arguments, stopping once it is long enough: a and b
 * c give a "b c".
 */
#include "run/posix_command_tail.h"

#include <algorithm>

#include "run/run_state.h"
#include "text/char_class.h"

namespace kaplor {

std::string FormCommandTail(const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& argument : arguments) {
    if (argument.empty()) continue;
    if (!tail.empty()) tail += ' ';
    if (std::any_of(argument.begin(), argument.end(), IsWhite)) {
      const char quote = argument.find('"') == std::string::npos ? '"' : '\'';
      tail += quote;
      tail += argument;
      tail += quote;
    } else {
      tail += argument;
    }
    // Further arguments would be cut off anyway; the one just added may overrun, hence the resize
    // below.
    if (tail.size() >= static_cast<std::size_t>(kTailCapacity)) break;
  }
  if (tail.size() > static_cast<std::size_t>(kTailCapacity)) tail.resize(kTailCapacity);
  return tail;
}

}  // namespace kaplor
