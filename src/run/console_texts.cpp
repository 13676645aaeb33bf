#include "run/console_texts.h"

namespace kaplor {
namespace {

// Indexed by DiagnosticCode. "Unkwown" is the message users know.
constexpr std::array<std::string_view, 6> kDiagnosticMessages = {
    "No ending \" in picture string : ", "Unkwown symbol : ",
    "Symbol already defined : ",         "No name for GET command : ",
    "No name for SAY command : ",        "Conflicting command redefinition : ",
};

}  // namespace

std::string_view DiagnosticMessage(DiagnosticCode code) {
  return kDiagnosticMessages.at(static_cast<std::size_t>(code));
}

}  // namespace kaplor
