#include "translate/process_line.h"

#include "text/text_helpers.h"
#include "translate/directives.h"
#include "translate/screen_line.h"

namespace kaplor {

namespace {

// A tab-expanded line of one form feed and blanks: a page break.
bool IsPageBreak(std::string_view line) {
  int feeds = 0;
  for (const char c : line) {
    if (c == kFormFeed) {
      ++feeds;
    } else if (c != ' ') {
      return false;
    }
  }
  return feeds == 1;
}

}  // namespace

void ProcessLine(TranslationState& state, bool may_hold_form_feed) {
  // The next page: its first screen line is row 0 again. It writes
  // nothing; the layout writes the READ and CLEAR between pages itself.
  if (may_hold_form_feed && IsPageBreak(state.Line.View())) {
    state.Row = 0;
    if (state.Screen != nullptr) state.Screen->PageBreak();
    return;
  }
  const char c = CharAt(state.Line, 1);
  const auto& chars = state.CommandChars;
  // The command characters are punctuation, so an empty line (NUL) is
  // never one of them.
  if (c == chars[CommentChar]) {
    state.Output->WriteLine(state.Line.View());
    // Copied as it stands: only '*' makes it a comment for a compiler.
    if (state.MakeWarnings && c != '*') {
      state.Diagnostics->ReportWarning(WarningCode::kNotAComment, 1,
                                       LeftPart(state.Line, 1).View());
    }
  } else if (c == chars[EmbedOpenChar]) {
    state.Output->WriteLine(EmbeddedCommand(state.Line.View(), chars[EmbedCloseChar]));
  } else if (c == chars[PictureChar]) {
    DefineSymbol(state);
  } else if (c == chars[ChangeChar]) {
    ChangeCommandChar(state);
  } else {
    ScanScreenLine(state);
  }
}

}  // namespace kaplor
