// Properties that must hold for any input, checked by the fuzz targets and,
// on the kept corpus and every past finding, by the test suite.
#ifndef KAPLOR_FUZZ_CHECKS_H
#define KAPLOR_FUZZ_CHECKS_H

#include <cstddef>
#include <string>
#include <string_view>

#include "text/columns.h"
#include "translate/diagnostics.h"

namespace kaplor::fuzz {

// Diagnostics a check does not look at.
class NoDiagnostics final : public DiagnosticSink {
 public:
  void ReportDiagnostic(DiagnosticCode, int, std::string_view) override {}
};

// Inputs beyond this are cut: longer ones find nothing new, only slower.
inline constexpr std::size_t kMaxInput = 1 << 16;

// A whole conversion of bytes as a layout. Empty when every property holds,
// otherwise what broke.
std::string CheckTranslation(std::string_view bytes);

// Layout to code, code imported to a layout, and code again: the same code
// but where the import cannot keep it. The layout drawn, when asked.
std::string CheckRoundTrip(std::string_view layout, ColumnRule rule,
                           std::string* imported = nullptr);

// Any bytes as screen code to import: the layout, turned back into code,
// draws what the code draws where a model can tell (code without a NUL,
// which no compiler reads).
std::string CheckImport(std::string_view bytes);

// The tokenizer on bytes as a command tail, and on bytes split at NUL into
// process arguments.
std::string CheckCommandTail(std::string_view bytes);

// Any bytes as the head of a table: read or refused, and what is read is
// a table's fields.
std::string CheckTableHeader(std::string_view bytes);

bool IsValidUtf8(std::string_view text);
// Any bytes made valid UTF-8: what starts no well-formed sequence becomes
// the Latin-1 character of its byte.
std::string MakeValidUtf8(std::string_view bytes);

}  // namespace kaplor::fuzz

#endif
