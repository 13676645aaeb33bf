#ifndef KAPLOR_RUN_OPEN_FILES_H
#define KAPLOR_RUN_OPEN_FILES_H

#include "run/run_state.h"

namespace kaplor {

// Opens InFileName for reading: kInputNotFound when it cannot be.
RunError OpenInput(RunState& run);
// Creates OutFileName: kOutputNotOpened when it cannot be; touching
// nothing, kOutputIsInput when the name resolves to the input, then
// kOutputIsLayout when its last component ends in ".SCN".
RunError OpenOutput(RunState& run);

}  // namespace kaplor

#endif
