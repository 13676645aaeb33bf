#ifndef KAPLOR_RUN_RUN_PROGRAM_H
#define KAPLOR_RUN_RUN_PROGRAM_H

#include "run/line_reader.h"
#include "run/run_state.h"
#include "translate/translation_state.h"

namespace kaplor {

// The whole run; returns the process exit status (run_outcome.h).
int RunProgram(const Platform& platform);
// The program's entry on the real process.
int RunProgram(int argc, char** argv);

// Start-up: the translation reset, the arguments, the two files. Returns
// the ErrorCode it leaves.
RunError Initialise(RunState& run, TranslationState& translation);
// The header's moment from SOURCE_DATE_EPOCH, when it is set:
// kInvalidSourceDateEpoch for a malformed value.
RunError ReadSourceDateEpoch(RunState& run);
RunOutcome Convert(RunState& run, TranslationState& translation);
// The conversion itself, from any line source to any sink.
RunOutcome Convert(RunState& run, TranslationState& translation, LineReader& input,
                   TextSink& output);
// The import: screen code from input, a layout to output.
RunOutcome Import(RunState& run, LineReader& input, TextSink& output);
// A starter layout for the table of --from-dbf, to output.
RunOutcome WriteStarter(RunState& run, TextSink& output);
// The layout translated, its screen painted on the console instead of
// code written.
RunOutcome Preview(RunState& run, TranslationState& translation, LineReader& input);
// Closes what is open (unless the run failed fatally) and prints the final
// line of the outcome; returns the outcome the run ends with.
RunOutcome Finish(RunState& run, RunOutcome outcome);

}  // namespace kaplor

#endif
