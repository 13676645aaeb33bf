#include "translate/quick_screen_line.h"

#include "text/debug_check.h"
#include "text/text_sink.h"
#include "translate/quick_scan.h"

namespace kaplor {

namespace {

// QuickScanScreenLine; kPlain: a plain run's line, whose code is written
// (WritesCode) and which no check looks at, each known at every item
// (long lines 66.7 to 65.5 instructions per byte, bench/compare.sh).
template <bool kPlain>
void ScanLineQuickly(TranslationState& state) {
  const std::string_view text = state.Line.View();
  TextSink& sink = *state.Output;
  const std::string_view storage = state.Line.Storage();
  quick_scan::QuickLine line{
      text.data(),         text.data() + text.size(), storage.data() + storage.size(),
      sink.WindowCursor(), sink.WindowLimit(),        state.WritesCode};
  const quick_scan::QuickRules rules = quick_scan::RulesOf(state);
  // A full window is written out and the scan goes on where it stopped,
  // while that makes room; else the full scan writes the rest (long lines
  // 69.9 to 69.5, realistic 15.7 to 15.5, short lines 40.0 to 39.5
  // instructions per byte, bench/compare.sh, the last two from the
  // inliner's choices elsewhere). One call of the scan, inline once: with
  // two the compiler took the run's finder out of line everywhere.
  quick_scan::QuickStop stop{line.Begin, nullptr, false};
  for (bool made_room = false;; made_room = true) {
    const quick_scan::QuickStop next = quick_scan::ScanQuickly<kPlain>(state, rules, line, stop);
    const bool stuck = made_room && next.Full && next.At == stop.At && next.Pending == stop.Pending;
    stop = next;
    if (!stop.Full || stuck) break;
    sink.KeepUpTo(line.Out);
    sink.MakeRoom();
    line.Out = sink.WindowCursor();
    line.Limit = sink.WindowLimit();
  }
  const char* const at = stop.At;
  const char* const pending = stop.Pending;
  // Where the scan goes on: at, after the text from pending.
  sink.KeepUpTo(line.Out);
  state.Line.RemoveFront(static_cast<int>(at - state.Line.View().data()));
  if (pending != nullptr) state.PendingText = quick_scan::Between(pending, at);
  state.Col = quick_scan::ColumnOf(line, pending != nullptr ? pending : at);
}

}  // namespace

void QuickScanScreenLine(TranslationState& state) {
  KAPLOR_CHECK(QuickScanFits(state) && state.Col == 0 && state.PendingText.empty());
  if (state.WritesCode && !state.MakeWarnings) {
    ScanLineQuickly<true>(state);
  } else {
    ScanLineQuickly<false>(state);
  }
}

}  // namespace kaplor
