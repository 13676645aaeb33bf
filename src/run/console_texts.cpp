#include "run/console_texts.h"

namespace kaplor {
namespace {

// Indexed by DiagnosticCode. "Unkwown" is the message users know.
constexpr std::array<std::string_view, 6> kDiagnosticMessages = {
    "No ending \" in picture string : ", "Unkwown symbol : ",
    "Symbol already defined : ",         "No name for GET command : ",
    "No name for SAY command : ",        "Conflicting command redefinition : ",
};

// Indexed by WarningCode.
constexpr std::array<std::string_view, 6> kWarningMessages = {
    "warning: outside the 25 x 80 screen : ",
    "warning: GET of a value that cannot be assigned to : ",
    "warning: unbalanced quotes or brackets in field name, a blank ends it : ",
    "warning: text past 255 characters is lost : ",
    "warning: picture wider than the room before the next text : ",
    "warning: comment line without '*' is no comment for dBase III : ",
};

}  // namespace

std::string_view WarningMessage(WarningCode code) {
  return kWarningMessages.at(static_cast<std::size_t>(code));
}

std::string_view DiagnosticMessage(DiagnosticCode code) {
  return kDiagnosticMessages.at(static_cast<std::size_t>(code));
}

}  // namespace kaplor
