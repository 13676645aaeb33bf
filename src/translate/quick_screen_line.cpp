#include "translate/quick_screen_line.h"

#include "text/debug_check.h"
#include "text/text_sink.h"
#include "translate/quick_scan.h"

namespace kaplor {

void QuickScanScreenLine(TranslationState& state) {
  KAPLOR_CHECK(QuickScanFits(state) && state.Col == 0 && state.PendingText.empty());
  const std::string_view text = state.Line.View();
  TextSink& sink = *state.Output;
  const std::string_view storage = state.Line.Storage();
  quick_scan::QuickLine line{
      text.data(),         text.data() + text.size(), storage.data() + storage.size(),
      sink.WindowCursor(), sink.WindowLimit(),        state.WritesCode};
  const auto [at, pending] = quick_scan::ScanQuickly(state, quick_scan::RulesOf(state), line);
  // Where the scan goes on: at, after the text from pending.
  sink.KeepUpTo(line.Out);
  state.Line.RemoveFront(static_cast<int>(at - state.Line.View().data()));
  if (pending != nullptr) state.PendingText = quick_scan::Between(pending, at);
  state.Col = quick_scan::ColumnOf(line, pending != nullptr ? pending : at);
}

}  // namespace kaplor
