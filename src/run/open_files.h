#ifndef KAPLOR_RUN_OPEN_FILES_H
#define KAPLOR_RUN_OPEN_FILES_H

#include "run/run_state.h"

namespace kaplor {

// Opens InFileName for reading, or sets kInputNotFound.
void OpenInput(RunState& run);
// Creates OutFileName, or sets kOutputNotOpened; refuses with
// kOutputIsInput, touching nothing, a name that resolves to the input.
void OpenOutput(RunState& run);

}  // namespace kaplor

#endif
