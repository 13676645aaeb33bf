#include "translate/translate_line.h"

#include "text/expand_tabs.h"
#include "text/utf8.h"
#include "translate/process_line.h"

namespace kaplor {
namespace {

// A layout drawn in UTF-8 but counted in bytes lands its text off the
// columns drawn: the first line that looks so says how to count it.
void HintAtUtf8(TranslationState& state, std::string_view raw) {
  std::size_t first = 0;
  // A line read straight into Line may be searched in its storage.
  const bool inside = InLine(state, raw);
  if (!LooksLikeUtf8(raw, first, inside ? state.Line.Storage() : std::string_view())) return;
  state.Utf8HintGiven = true;
  const int column = ExpandTabs(ShortString(raw.substr(0, first)), kTabWidth).Size() + 1;
  state.Diagnostics->ReportWarning(WarningCode::kUtf8Text, column, "");
}

}  // namespace

void TranslateLine(TranslationState& state, std::string_view raw, bool lost_when_read,
                   bool may_hold_tab) {
  const bool characters = state.Columns == ColumnRule::kCharacters;
  // A character that the reader's limit cut is dropped whole; a line that
  // ends at the limit ends in what it holds.
  constexpr auto kLimit = static_cast<std::size_t>(ShortString::kMaxLength);
  if (characters && (raw.size() > kLimit || (raw.size() == kLimit && lost_when_read))) {
    raw = raw.substr(0, ShortString::kMaxLength);
    raw = raw.substr(0, WithoutCutCharacter(raw));
  }
  // A line read straight into Line needs no copy.
  if (raw.data() != state.Line.View().data() || raw.size() != state.Line.View().size()) {
    state.Line = raw;
  }
  if (!characters && !state.Utf8HintGiven && (state.MakeWarnings || state.MakeCompileWarnings)) {
    HintAtUtf8(state, raw);
  }
  // Whether tab expansion dropped text (more than blanks) at the limit.
  const bool lost_by_tabs = may_hold_tab && ExpandTabsInPlace(state.Line, kTabWidth, state.Columns);
  state.LineLength = state.Line.Size();
  // The views of the last line point at bytes that are gone.
  state.PendingText = {};
  state.VarName = {};
  state.Picture = {};
  if (characters) state.ExpandedLine = state.Line;
  ProcessLine(state);
  if (state.MakeWarnings && (lost_when_read || lost_by_tabs)) {
    // Where the first lost character would have stood.
    const int past_line =
        LinePosition(state) + static_cast<int>(ColumnsOf(state, state.Line.View()));
    state.Diagnostics->ReportWarning(WarningCode::kTextLost, past_line,
                                     lost_when_read ? "in the file" : "by tab expansion");
  }
  // Only a check's report waits for the end of a line.
  if (state.MakeWarnings) state.Diagnostics->LineDone();
}

}  // namespace kaplor
