// Per-line problems the translation finds. The engine only names them; the
// run driver words them and adds the line number.
#ifndef KAPLOR_TRANSLATE_DIAGNOSTICS_H
#define KAPLOR_TRANSLATE_DIAGNOSTICS_H

#include <string_view>

namespace kaplor {

enum class DiagnosticCode : int {
  kNoEndingQuote = 0,
  kUnknownSymbol = 1,
  kSymbolAlreadyDefined = 2,
  kNoNameForGet = 3,
  kNoNameForSay = 4,
  kConflictingRedefinition = 5,
};

class DiagnosticSink {
 public:
  virtual ~DiagnosticSink() = default;
  // text is what the raising step names: part of the line, or a picture.
  virtual void ReportDiagnostic(DiagnosticCode code, std::string_view text) = 0;
};

}  // namespace kaplor

#endif
