#ifndef KAPLOR_TRANSLATE_HEADER_H
#define KAPLOR_TRANSLATE_HEADER_H

#include <string_view>

#include "text/short_string.h"
#include "text/system_clock.h"
#include "text/text_sink.h"

namespace kaplor {

// What every header line holds after the name.
inline constexpr std::string_view kHeaderMark = " [KAPLOR ";

// The output name without drive and directories, as the header shows it.
ShortString BareFileName(const ShortString& file_name);

// The comment line that opens every output:
// "* SCREEN.PRG [KAPLOR 2026-04-07 09:05]", with the bare output name.
void WriteHeader(TextSink& out, const ShortString& out_file_name, const SystemClock& clock);

// Whether a file whose first line is line was made by KAPLOR, so that it
// may be replaced: the line begins with '*' and holds the mark. Looser
// than the header's exact form, so a header edited by hand still counts.
bool MarksGeneratedFile(std::string_view line);

}  // namespace kaplor

#endif
