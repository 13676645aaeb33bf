// Every text the program prints on the console, but the final lines of a
// run (run_outcome.cpp).
#ifndef KAPLOR_RUN_CONSOLE_TEXTS_H
#define KAPLOR_RUN_CONSOLE_TEXTS_H

#include <array>
#include <string_view>

#include "translate/diagnostics.h"
#include "translate/import_problems.h"

namespace kaplor {

inline constexpr std::array<std::string_view, 17> kUsageText = {
    "KAPLOR v" KAPLOR_VERSION ": dBase III Screen Program or Format Generator",
    "usage  : KAPLOR inpfile[.ext] [outfile][.ext] [/F]",
    "inpfile required       , default ext=SCN",
    "outfile default=inpfile, default ext=PRG (FMT when /F option is given)",
    "",
    "Recognized internal commands starting in column 1:",
    "  * any text  : Comment line.",
    "  [ command ] : embedded command, ending \"]\" is optional.",
    "  !x pict     : define symbol x ('','a'..'z') to represent pict.",
    "  /cd         : change command char c to d (punctuation only)",
    "",
    "Recognized internal commands starting in any column:",
    "  <var        : generates \"@r,c GET var\"",
    "  >var        : generates \"@r,c SAY var\"",
    "  <var!pict   : generates \"@r,c GET var PICTURE pict\"",
    "  >var!pict   : generates \"@r,c SAY var PICTURE pict\"",
    "                pict may be a predefined symbol",
};

inline constexpr std::string_view kProgressStart = "KAPLOR: ";
inline constexpr std::string_view kProgressArrow = " ==> ";
inline constexpr std::string_view kDiagnosticStart = "\a>> Line ";
inline constexpr std::string_view kDiagnosticSeparator = " - ";

std::string_view DiagnosticMessage(DiagnosticCode code);
// No diagnostic's message is longer.
inline constexpr std::size_t kDiagnosticMessageMax = 40;
// A warning's text before its specifics; each begins with "warning: ".
std::string_view WarningMessage(WarningCode code);
// What an import says of a line, after "warning: ".
std::string_view ImportProblemMessage(ImportProblem problem);

}  // namespace kaplor

#endif
