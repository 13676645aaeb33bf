// Interpreting the argument list and completing the file names.
#ifndef KAPLOR_RUN_ARGUMENTS_H
#define KAPLOR_RUN_ARGUMENTS_H

#include "run/run_state.h"

namespace kaplor {

enum class InfoRequest { kNone, kHelp, kVersion };

// --help or --version, in any case, anywhere among the process arguments:
// the first of the two decides, and nothing else is interpreted.
InfoRequest FindInfoRequest(const std::vector<std::string>& arguments);

// Names and options from the argument list, then the names completed:
// kUsage on a third name, a bad option or an input without a base.
RunError ParseArguments(RunState& run);
RunError ParseOption(RunState& run, ShortString argument);
RunError CompleteFileNames(RunState& run);

}  // namespace kaplor

#endif
