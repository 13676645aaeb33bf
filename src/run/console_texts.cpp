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

std::string_view FinalErrorMessage(RunError error) {
  switch (error) {
    case RunError::kInputNotFound:
      return "File not found : ";
    case RunError::kOutputNotOpened:
      return "Can't open output : ";
    case RunError::kOutputIsInput:
      return "Output would overwrite input : ";
    case RunError::kNone:
    case RunError::kUsage:
      break;
  }
  return {};
}

}  // namespace kaplor
