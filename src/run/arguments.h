// Interpreting the argument list and completing the file names.
#ifndef KAPLOR_RUN_ARGUMENTS_H
#define KAPLOR_RUN_ARGUMENTS_H

#include "run/run_state.h"

namespace kaplor {

// The argument list as the system delivers it: at most 10 non-empty
// arguments of at most 127 characters each.
ArgumentList ObtainArguments(const Platform& platform);

// Names and options from the argument list; sets kUsage on a third name or
// a bad option, then completes the names.
void ParseArguments(RunState& run);
void ParseOption(RunState& run, ShortString argument);
void CompleteFileNames(RunState& run);

}  // namespace kaplor

#endif
