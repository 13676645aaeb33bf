// The translation engine on screen lines, in-process: bytes and lines per
// second, for the line shapes that matter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "realistic_layout.h"
#include "translate/translate_line.h"
#include "translate/translation_state.h"

namespace kaplor {
namespace {

// Times the translation engine alone, with its output and diagnostics thrown away. Each benchmark
// passes one line shape to a shared routine, which prepares the lines and then translates the
// whole set once per iteration. Rates are totals over all iterations.
class NullDiagnostics final : public DiagnosticSink {
 public:
  void ReportDiagnostic(DiagnosticCode, int, std::string_view) override {}
};

void TranslateLines(benchmark::State& bench, const std::vector<std::string>& lines) {
  TranslationState state;
  ResetTranslation(state);
  DiscardSink sink;
  NullDiagnostics diagnostics;
  state.Output = &sink;
  state.Diagnostics = &diagnostics;
  std::vector<ShortString> layout;
  std::size_t bytes = 0;
  for (const std::string& line : lines) {
    // Converted before timing starts, so the loop does not measure it.
    layout.emplace_back(line);
    // The 2 counts the CR LF that ends a line in a layout file.
    bytes += line.size() + 2;
  }
  // The state is not reset between passes: what one leaves there carries into the next.
  for (auto _ : bench) {
    for (const ShortString& line : layout) {
      TranslateLine(state, line.View());
    }
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
  bench.SetItemsProcessed(static_cast<int64_t>(bench.iterations() * layout.size()));
}

void BM_RealisticForm(benchmark::State& bench) { TranslateLines(bench, bench::RealisticLines()); }
BENCHMARK(BM_RealisticForm);

void BM_TextOnly(benchmark::State& bench) {
  TranslateLines(bench, {std::string(70, 'A'), "   Name:    Street:    City:", "\tx\ty\tz"});
}
BENCHMARK(BM_TextOnly);

void BM_LongLinesFullOfMarkers(benchmark::State& bench) {
  std::string line;
  while (line.size() < 240) line += "<a!\"99\"\t>b!x c<d ";
  // 15 copies of 17 characters make exactly 255; another pattern could be cut here or padded with
  // NULs.
  line.resize(255);
  TranslateLines(bench, {"!x @!", line, line, line});
}
BENCHMARK(BM_LongLinesFullOfMarkers);

void BM_ShortLines(benchmark::State& bench) {
  TranslateLines(bench, {"!x @!", "Name: <cname", "Age: >nage!x", " <a <b", "Total"});
}
BENCHMARK(BM_ShortLines);

}  // namespace
}  // namespace kaplor

BENCHMARK_MAIN();
