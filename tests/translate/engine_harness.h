// Drives the translation engine in-process: layout lines in, generated
// text and diagnostics out.
#ifndef KAPLOR_TESTS_TRANSLATE_ENGINE_HARNESS_H
#define KAPLOR_TESTS_TRANSLATE_ENGINE_HARNESS_H

#include <cstdint>
#include <string>
#include <vector>

#include "run/layout_lines.h"
#include "run/line_reader.h"
#include "translate/translate_line.h"
#include "translate/translation_state.h"

namespace kaplor::testkit {

// Each diagnostic as "line N: code C: text".
class RecordedDiagnostics final : public DiagnosticSink {
 public:
  void ReportDiagnostic(DiagnosticCode code, int, std::string_view text) override {
    lines.push_back("line " + std::to_string(line_number) + ": code " +
                    std::to_string(static_cast<int>(code)) + ": " + std::string(text));
  }
  std::int64_t line_number = 0;
  std::vector<std::string> lines;
};

// Each warning and diagnostic as "LINE:COLUMN: kind code: text", line
// counted by the caller.
class LocatedReports final : public DiagnosticSink {
 public:
  void ReportDiagnostic(DiagnosticCode code, int column, std::string_view text) override {
    Add("diagnostic " + std::to_string(static_cast<int>(code)), column, text);
  }
  void ReportWarning(WarningCode code, int column, std::string_view text) override {
    Add("warning " + std::to_string(static_cast<int>(code)), column, text);
  }
  int line = 0;
  std::vector<std::string> reports;

 private:
  void Add(const std::string& kind, int column, std::string_view text) {
    reports.push_back(std::to_string(line) + ":" + std::to_string(column) + ": " + kind + ": " +
                      std::string(text));
  }
};

// A layout, the generated text, and the diagnostics it must raise.
struct LayoutCase {
  const char* name;
  std::vector<std::string> lines;
  std::string expected;
  std::vector<std::string> diagnostics = {};
};

struct Engine {
  Engine() {
    ResetTranslation(state);
    state.Output = &output;
    state.Diagnostics = &diagnostics;
  }

  // Reads layout bytes as the run driver does (line ends, the 255 cut,
  // tabs noted, plain lines where they stand) and returns all output so
  // far.
  const std::string& TranslateBytes(std::string_view layout) {
    MemoryInput input(layout);
    while (TranslateNextLines(state, input, diagnostics.line_number) == ReadResult::kLine) {
    }
    return output.Text();
  }

  // Feeds the lines as the run driver does and returns all output so far.
  const std::string& Translate(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      ++diagnostics.line_number;
      TranslateLine(state, line);
    }
    return output.Text();
  }

  TranslationState state;
  StringSink output;
  RecordedDiagnostics diagnostics;
};

// Each case in a fresh engine.
void RunLayoutCases(const std::vector<LayoutCase>& cases);

}  // namespace kaplor::testkit

#endif
