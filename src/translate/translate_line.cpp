#include "translate/translate_line.h"

#include "text/expand_tabs.h"
#include "translate/process_line.h"

namespace kaplor {

LineFacts TranslateLine(TranslationState& state, std::string_view raw, bool lost_when_read) {
  state.Line = raw;
  LineFacts facts;
  facts.TextLostByTabs = ExpandTabsInPlace(state.Line, kTabWidth);
  state.LineLength = state.Line.Size();
  ProcessLine(state);
  if (state.MakeWarnings && (lost_when_read || facts.TextLostByTabs)) {
    // Where the first lost character would have stood.
    state.Diagnostics->ReportWarning(WarningCode::kTextLost, ShortString::kMaxLength + 1,
                                     lost_when_read ? "in the file" : "by tab expansion");
  }
  state.Diagnostics->LineDone();
  return facts;
}

}  // namespace kaplor
