// Interpreting the argument list and completing the file names.
#ifndef KAPLOR_RUN_ARGUMENTS_H
#define KAPLOR_RUN_ARGUMENTS_H

#include "run/run_state.h"

namespace kaplor {

enum class InfoRequest { kNone, kHelp, kVersion };

// --help (or -h, -?, /?) or --version, in any case, anywhere among the
// process arguments: the first of them decides, and nothing else is
// interpreted.
InfoRequest FindInfoRequest(const std::vector<std::string>& arguments);

// The arguments that begin with "--" are long options (--check, --utf8,
// --import, --preview, --dbf=FILE, --from-dbf=FILE, in any case), taken
// out of the process arguments before the command tail is formed from the
// rest. Those that choose the run's mode must make one together (RunMode);
// an unknown option, or options that make no mode, are a usage error.
RunError TakeLongOptions(RunState& run, const std::vector<std::string>& arguments,
                         std::vector<std::string>& rest);

// Names and options from the argument list, then the names completed:
// kUsage on a third name, a bad option or an input without a base.
RunError ParseArguments(RunState& run);
RunError ParseOption(RunState& run, ShortString argument);
RunError CompleteFileNames(RunState& run);

}  // namespace kaplor

#endif
