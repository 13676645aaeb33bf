#include "translate/translate_line.h"

#include <algorithm>
#include <optional>

#include "text/expand_tabs.h"
#include "text/find_bytes.h"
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

// Counting characters, a check points at the first byte of the line that
// is part of no character, and at the first character an editor shows
// wider or narrower than the one cell the screen gives it.
void CheckUtf8Edges(TranslationState& state) {
  const std::string_view line = state.Line.View();
  bool stray_found = false;
  bool width_found = state.Widths == nullptr;
  int column = 1;
  std::size_t at = 0;
  while (at < line.size() && !(stray_found && width_found)) {
    // ASCII stands for itself, one column a byte.
    const std::size_t ascii = FindHighByte(line.substr(at));
    column += static_cast<int>(std::min(ascii, line.size() - at));
    at += ascii;
    if (at >= line.size()) break;
    const std::size_t length = WellFormedLength(line.substr(at));
    if (length == 0 && !stray_found) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(line[at]);
      const char shown[] = {'0', 'x', kHex[byte >> 4], kHex[byte & 15]};
      state.Diagnostics->ReportWarning(WarningCode::kNotUtf8, column, {shown, 4});
      stray_found = true;
    }
    if (length >= 2 && !width_found) {
      const int columns = state.Widths->EditorColumns(CodePoint(line.substr(at, length)));
      if (columns == 2 || columns == 0) {
        state.Diagnostics->ReportWarning(WarningCode::kEditorWidth, column,
                                         line.substr(at, length));
        width_found = true;
      }
    }
    at += std::max<std::size_t>(length, 1);
    ++column;
  }
}

}  // namespace

void TranslateLine(TranslationState& state, std::string_view raw, bool lost_when_read,
                   LineSeen seen) {
  // A line without a byte from 0x80 up has as many characters as bytes:
  // it is counted in bytes, whatever the layout's rule.
  state.LineColumns = seen.HighByte ? state.Columns : ColumnRule::kBytes;
  const bool characters = state.LineColumns == ColumnRule::kCharacters;
  // A character that the reader's limit cut is dropped whole; a line that
  // ends at the limit ends in what it holds.
  constexpr auto kLimit = static_cast<std::size_t>(ShortString::kMaxLength);
  if (characters && (raw.size() > kLimit || (raw.size() == kLimit && lost_when_read))) {
    raw = raw.substr(0, ShortString::kMaxLength);
    raw = raw.substr(0, WithoutCutCharacter(raw));
  }
  // Whether tab expansion dropped text (more than blanks) at the limit.
  std::optional<bool> lost_by_tabs;
  if (seen.Tab && !seen.HighByte && !InLine(state, raw)) {
    // Expanded from raw into Line where its tabs are its only control
    // characters (long lines 69.3 to 66.7 instructions per byte,
    // bench/compare.sh).
    lost_by_tabs = ExpandPlainTabsAtLimit(raw, kTabWidth, state.Line);
  }
  if (!lost_by_tabs) {
    // A line read straight into Line needs no copy.
    if (raw.data() != state.Line.View().data() || raw.size() != state.Line.View().size()) {
      state.Line = raw;
    }
    if (state.Columns == ColumnRule::kBytes && seen.HighByte && !state.Utf8HintGiven &&
        (state.MakeWarnings || state.MakeCompileWarnings)) {
      HintAtUtf8(state, raw);
    }
    // The reader saw the tab: not looked for again (realistic 22.0 to
    // 21.8 instructions per byte, bench/compare.sh).
    lost_by_tabs = seen.Tab && ExpandTabsInPlace(state.Line, kTabWidth, state.LineColumns, true);
  }
  state.LineLength = state.Line.Size();
  // The views of the last line point at bytes that are gone.
  state.PendingText = {};
  state.VarName = {};
  state.Picture = {};
  if (characters) state.ExpandedLine = state.Line;
  if (characters && state.MakeWarnings) CheckUtf8Edges(state);
  ProcessLine(state, seen.FormFeed);
  // The output loses it: a plain run says so too.
  if ((state.MakeWarnings || state.MakeCompileWarnings) && (lost_when_read || *lost_by_tabs)) {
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
