// Splitting the command tail into the argument list: blanks separate,
// double quotes or apostrophes group, at most 10 arguments of at most 127
// characters, and an empty quoted argument ends the list.
#ifndef KAPLOR_RUN_COMMAND_TAIL_H
#define KAPLOR_RUN_COMMAND_TAIL_H

#include <string_view>

#include "run/run_state.h"

namespace kaplor {

// Exists only during one split.
struct CommandTail {
  ShortString Tail = ShortString(kTailCapacity);
  int Position = 0;  // characters of Tail consumed so far
};

// The raw tail (cut to 127 characters), split. On POSIX the raw tail is
// formed from the process arguments (posix_command_tail.h).
ArgumentList SplitCommandTail(std::string_view tail);

// The next argument into token; false when the list is full or no
// argument is left.
[[nodiscard]] bool NextToken(CommandTail& tail, const ArgumentList& list, ShortString& token);
// The next character of Tail, NUL at its end.
char NextTailChar(CommandTail& tail);

}  // namespace kaplor

#endif
