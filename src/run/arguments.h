// Interpreting the argument list and completing the file names.
#ifndef KAPLOR_RUN_ARGUMENTS_H
#define KAPLOR_RUN_ARGUMENTS_H

#include "run/run_state.h"

namespace kaplor {

enum class InfoRequest { kNone, kHelp, kVersion };

// --help or --version, in any case, anywhere among the process arguments:
// the first of the two decides, and nothing else is interpreted.
InfoRequest FindInfoRequest(const std::vector<std::string>& arguments);

// Names and options from the argument list; sets kUsage on a third name or
// a bad option, then completes the names.
void ParseArguments(RunState& run);
void ParseOption(RunState& run, ShortString argument);
void CompleteFileNames(RunState& run);

}  // namespace kaplor

#endif
