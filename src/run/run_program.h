#ifndef KAPLOR_RUN_RUN_PROGRAM_H
#define KAPLOR_RUN_RUN_PROGRAM_H

#include "run/run_state.h"
#include "translate/translation_state.h"

namespace kaplor {

// The whole run; returns the process exit status:
// 0 normal run (diagnostics included), 1 usage, 2 input cannot be opened,
// 3 output cannot be created, 4 output would overwrite the input,
// 5 fatal I/O error.
int RunProgram(const Platform& platform);
// The program's entry on the real process.
int RunProgram(int argc, char** argv);

void Initialise(RunState& run, TranslationState& translation);
void Convert(RunState& run, TranslationState& translation);
// The conversion itself, from any line source to any sink.
void Convert(RunState& run, TranslationState& translation, LineReader& input, TextSink& output);
void Finish(RunState& run);
int ExitStatus(const RunState& run);

}  // namespace kaplor

#endif
