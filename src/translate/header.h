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

// How a first line reads as the header: in the form WriteHeader writes
// ("* NAME [KAPLOR yyyy-mm-dd hh:mm]", the year with all its digits), or
// only beginning with '*' and holding the mark, as a header edited by hand
// may.
enum class HeaderForm { kNone, kMarked, kExact };
HeaderForm ReadHeaderLine(std::string_view line);

// Whether a file whose first line is line was made by KAPLOR, so that it
// may be replaced: an edited header still counts.
inline bool MarksGeneratedFile(std::string_view line) {
  return ReadHeaderLine(line) != HeaderForm::kNone;
}
// Whether line is the header itself, which an import drops.
inline bool IsHeaderLine(std::string_view line) {
  return ReadHeaderLine(line) == HeaderForm::kExact;
}

}  // namespace kaplor

#endif
