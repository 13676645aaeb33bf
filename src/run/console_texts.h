// Every text the program prints on the console, but the final lines of a
// run (run_outcome.cpp).
#ifndef KAPLOR_RUN_CONSOLE_TEXTS_H
#define KAPLOR_RUN_CONSOLE_TEXTS_H

#include <array>
#include <string_view>

#include "import/import_problems.h"
#include "tables/starter_layout.h"
#include "translate/diagnostics.h"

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

// After the usage text's first line, --help lists the long options.
inline constexpr std::array<std::string_view, 8> kLongOptionHelp = {
    "",
    "  --check          report every problem of the layout as FILE:LINE:COL, write nothing",
    "  --utf8           the layout is UTF-8: columns count characters, not bytes",
    "  --import         turn screen code (PRG, FMT with /F) back into a new layout",
    "  --preview        show the screen the layout draws, page by page, write nothing",
    "  --dbf=FILE       a table whose fields the layout shows: widths, checks",
    "  --from-dbf=FILE  write a starter layout for the table's fields",
    "See kaplor(1) for the layout language and exit statuses.",
};

// Why the arguments were refused, in the line before the usage text.
inline constexpr std::string_view kUnknownOption = "Unknown option : ";
inline constexpr std::string_view kTooManyNames = "Too many names : ";
inline constexpr std::string_view kNotAFileName = "Not a file name : ";
inline constexpr std::string_view kNoInputName = "No input name";
inline constexpr std::string_view kOptionsDoNotCombine = "Options do not combine : ";
// After an unknown long option one edit away from a known one.
inline constexpr std::string_view kDidYouMeanStart = " (did you mean ";
inline constexpr std::string_view kDidYouMeanEnd = "?)";
// Said on the standard error before the run goes on.
inline constexpr std::string_view kNameCut = "Name cut to 79 characters : ";
// An import's code that no layout can hold, and PATH:LINE.
inline constexpr std::string_view kCodeNotALayout = "Code cannot be written as a layout : ";

inline constexpr std::string_view kProgressStart = "KAPLOR: ";
inline constexpr std::string_view kProgressArrow = " ==> ";
// A diagnostic line begins so, after a BEL where that beeps.
inline constexpr std::string_view kDiagnosticStart = ">> Line ";
inline constexpr std::string_view kDiagnosticSeparator = " - ";

std::string_view DiagnosticMessage(DiagnosticCode code);
// No diagnostic's or warning's message is longer.
inline constexpr std::size_t kConsoleMessageMax = 96;
// A warning's text before its specifics; each begins with the prefix.
inline constexpr std::string_view kWarningPrefix = "warning: ";
std::string_view WarningMessage(WarningCode code);
// What a starter layout says of a field, after "warning: ".
std::string_view StarterProblemMessage(StarterProblem problem);
// What an import says of a line, after "warning: ".
std::string_view ImportProblemMessage(ImportProblem problem);

}  // namespace kaplor

#endif
