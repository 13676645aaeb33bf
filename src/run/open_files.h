#ifndef KAPLOR_RUN_OPEN_FILES_H
#define KAPLOR_RUN_OPEN_FILES_H

#include "run/run_state.h"

namespace kaplor {

// Opens InFileName for reading: kInputNotFound when it cannot be. The
// name is looked for as the user wrote it first, then in any case.
RunError OpenInput(RunState& run);
// Creates OutFileName, or replaces it (an existing file in any case keeps
// its name; a new one is spelled by SpellFileName): kOutputNotOpened when
// it cannot be. Touching nothing: kOutputIsInput when the name resolves
// to the input, then kOutputIsLayout when its last component ends in
// ".SCN", then kOutputNotByKaplor when the file holds something and its
// first line is no KAPLOR header. An import's layout is only created.
RunError OpenOutput(RunState& run);
// Reads the headers of the tables named beside the layout:
// kTableNotFound or kNotATable, with FailedTable, for one that cannot be.
RunError OpenTables(RunState& run);
// Reads the table of a starter layout, and names the layout after it
// unless a name was given.
RunError OpenStarterTable(RunState& run);

}  // namespace kaplor

#endif
