/*
 * Keeps the wording of diagnostics, warnings, import notes and starter-layout notes in constant
 * tables, and turns a code into its text by using the code's numeric value as the index. Table
 * order is therefore part of the contract with the enums: a new enumerator needs its string at the
 * same position. The compile-time checks compare table sizes and message lengths, but two swapped
 * strings would still compile. The returned views refer to string literals, so they stay valid for
 * the whole run and nobody frees them.
 */
#include "run/console_texts.h"

#include <algorithm>
#include <iterator>

namespace kaplor {
namespace {

// Indexed by DiagnosticCode.
constexpr std::string_view kDiagnosticMessages[] = {
    "No ending \" in picture string : ", "Unknown symbol : ",
    "Symbol already defined : ",         "No name for GET command : ",
    "No name for SAY command : ",        "Conflicting command redefinition : ",
};

// Indexed by WarningCode.
constexpr std::string_view kWarningMessages[] = {
    "warning: outside the 25 x 80 screen : ",
    "warning: GET of a value that cannot be assigned to : ",
    "warning: unbalanced quotes or brackets in field name, a blank ends it : ",
    "warning: text past 255 characters is lost : ",
    "warning: picture wider than the room before the next text : ",
    "warning: comment line without '*' is no comment for dBase III : ",
    "warning: UTF-8 text, columns counted in bytes (--utf8 counts characters)",
    "warning: field name is not an xBase expression : ",
    "warning: a blank ended the field, what follows shows as text : ",
    "warning: field wider than the room before the next text : ",
    "warning: template narrower than the field, input is cut : ",
    "warning: template wider than the field : ",
    "warning: template decimals differ from the field's : ",
    "warning: not UTF-8 : ",
    "warning: the screen gives this character one cell, an editor shows it otherwise : ",
    "warning: a comment begins in the field, the rest of the command is lost : ",
    "warning: a NUL byte ends the line, the rest is lost",
    "warning: the output's name is a function of the runtime : ",
};
// The table is declared without a bound, so its size is the number of strings written. A forgotten
// string then breaks the build here; with an explicit bound the gap would be filled by an empty
// view and go unnoticed.
static_assert(std::size(kDiagnosticMessages) == kDiagnosticCodes);
static_assert(std::size(kWarningMessages) == kWarningCodes);
// Holds every warning to the two promises of the header: it starts with the common prefix and fits
// kConsoleMessageMax. The limit covers the fixed text alone, not the specifics that follow a
// trailing " : ". The message about a character's one cell, for instance, takes 82 of the 96
// characters.
static_assert(std::all_of(std::begin(kWarningMessages), std::end(kWarningMessages),
                          [](std::string_view m) {
                            return m.starts_with(kWarningPrefix) && m.size() <= kConsoleMessageMax;
                          }));
// Diagnostics carry no "warning: " prefix, so only their length is checked.
static_assert(std::all_of(std::begin(kDiagnosticMessages), std::end(kDiagnosticMessages),
                          [](std::string_view m) { return m.size() <= kConsoleMessageMax; }));

// Indexed by ImportProblem. The fallbacks say why the line stays code.
constexpr std::string_view kImportMessages[] = {
    "",
    "kept as code: no SAY or GET command",
    "kept as code: its row or column is no number",
    "kept as code: it has a clause other than PICTURE",
    "kept as code: its field stands at column 0, with no room for the marker",
    "kept as code: its cells are taken",
    "kept as code: its field name holds white space",
    "kept as code: its picture holds a double quote, a NUL or a TAB",
    "kept as code: its text holds a NUL, or white space other than blanks",
    "kept as code: its text at column 0 begins with '*'",
    "kept as code: a SAY of an expression is followed by a GET",
    "kept as code: its picture would be the 28th that needs a symbol",
    "kept as code: its layout line would pass 255 characters",
    "kept as code: its text is empty or blank",
    "kept as code: no punctuation is free for the command character it needs",
    "kept as code: its row lies beyond what a layout holds",
    "kept as code: its field's expression needs its blanks",
    "kept as code: it ends in a comment",
    "kept as code: what runs after it uses the cursor it leaves, which the layout moves",
    "kept as code: blank cells show here, which the layout would leave or paint",
    "kept as code: it ends in a ';' with no line after it to go on",
    "kept as code: its field ends in a ';', which would continue the generated line",
    "kept as code: its text holds an '&' before a name, which the runtime may expand",
    "kept as code: its bracket literal holds a quote or a comment's start",
    "kept as code: its field covers a text or field that the code draws before it",
    "a wider value of this field would cover the text after it, which the code draws before it",
    "a TAB inside a literal becomes blanks in the layout",
    "the line is longer than 255 characters: the layout cuts it",
    "a Ctrl-Z ends the code: what follows it is not read",
    "UTF-8 text, columns counted in bytes (--utf8 counts characters)",
};
// The count includes the empty string at index 0, which keeps the other messages aligned with
// their enumerators.
static_assert(std::size(kImportMessages) == kImportProblems);

// Indexed by StarterProblem.
constexpr std::string_view kStarterMessages[] = {
    "a memo field is not edited by GET, a comment names it : ",
    "a GET cannot take this field's name, a comment names it : ",
    "a number's picture would pass column 79 or the line, it gets none : ",
};

}  // namespace

// The text lacks the "warning: " prefix and ends in " : ", ready for the field's name to be
// appended.
std::string_view StarterProblemMessage(StarterProblem problem) {
  return kStarterMessages[static_cast<std::size_t>(problem)];
}

// Indexes 1 to 24 begin with "kept as code" and give the reason a line was not converted; from 25
// on the texts are notes of another kind. None carries the "warning: " prefix.
std::string_view ImportProblemMessage(ImportProblem problem) {
  return kImportMessages[static_cast<std::size_t>(problem)];
}

// Unlike the starter and import texts, this one already contains "warning: ", so adding the prefix
// again would double it.
std::string_view WarningMessage(WarningCode code) {
  return kWarningMessages[static_cast<std::size_t>(code)];
}

std::string_view DiagnosticMessage(DiagnosticCode code) {
  // The index is not range-checked: code must be a real enumerator, not a count or an arbitrary
  // cast number.
  return kDiagnosticMessages[static_cast<std::size_t>(code)];
}

}  // namespace kaplor
