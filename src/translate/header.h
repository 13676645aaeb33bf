#ifndef KAPLOR_TRANSLATE_HEADER_H
#define KAPLOR_TRANSLATE_HEADER_H

#include "text/short_string.h"
#include "text/system_clock.h"
#include "text/text_sink.h"

namespace kaplor {

// The output name without drive and directories, as the header shows it.
ShortString BareFileName(const ShortString& file_name);

// The comment line that opens every output:
// "* SCREEN.PRG [KAPLOR 2026-04-07 09:05]", with the bare output name.
void WriteHeader(TextSink& out, const ShortString& out_file_name, const SystemClock& clock);

}  // namespace kaplor

#endif
