#include "translate/translate_line.h"

#include "text/expand_tabs.h"
#include "translate/process_line.h"

namespace kaplor {

LineFacts TranslateLine(TranslationState& state, std::string_view raw) {
  state.Line = raw;
  LineFacts facts;
  facts.CutByTabs = ExpandTabsInPlace(state.Line, kTabWidth);
  ProcessLine(state);
  return facts;
}

}  // namespace kaplor
