#ifndef KAPLOR_RUN_POSIX_COMMAND_TAIL_H
#define KAPLOR_RUN_POSIX_COMMAND_TAIL_H

#include <string>
#include <vector>

namespace kaplor {

// The command tail that the process arguments stand for: joined with single
// blanks, an argument holding white space enclosed in double quotes (in
// apostrophes when it holds a double quote), empty ones left out, and cut
// to its first 127 characters.
std::string FormCommandTail(const std::vector<std::string>& arguments);

}  // namespace kaplor

#endif
