// The translation state: one instance per run, reset once at start-up.
#ifndef KAPLOR_TRANSLATE_TRANSLATION_STATE_H
#define KAPLOR_TRANSLATE_TRANSLATION_STATE_H

#include <array>
#include <cstdint>
#include <string_view>

#include "text/columns.h"
#include "text/debug_check.h"
#include "text/find_bytes.h"
#include "text/short_string.h"
#include "text/text_sink.h"
#include "translate/character_widths.h"
#include "translate/diagnostics.h"
#include "translate/judged_names.h"
#include "translate/known_fields.h"
#include "translate/layout_language.h"
#include "translate/screen_sink.h"

namespace kaplor {

// What a line that begins with a byte is: a screen line, a comment, an
// embedded command, or another (a symbol's definition, a change of a
// command character), by the command characters, which are distinct. One
// load where four of them would be asked for (realistic 15.27 to 14.95,
// short lines 38.9 to 37.2 instructions per byte, bench/compare.sh).
enum class LineStart : std::uint8_t { kScreen, kComment, kEmbedded, kOther };
constexpr std::array<LineStart, 256> LineStartsOf(const std::array<char, kCommandRoles>& chars) {
  std::array<LineStart, 256> starts{};
  starts[static_cast<unsigned char>(chars[CommentChar])] = LineStart::kComment;
  starts[static_cast<unsigned char>(chars[EmbedOpenChar])] = LineStart::kEmbedded;
  starts[static_cast<unsigned char>(chars[PictureChar])] = LineStart::kOther;
  starts[static_cast<unsigned char>(chars[ChangeChar])] = LineStart::kOther;
  return starts;
}

struct TranslationState {
  std::array<char, kCommandRoles> CommandChars = kDefaultCommandChars;
  // Empty means undefined; a defined value is a picture with its quotes.
  std::array<ShortString, kSymbolCount> SymbolTable;
  // The current input line, consumed from the front while it is scanned.
  // Its bytes stay where they are meanwhile (ShortString::RemoveFront
  // moves none): the views below point into them, a picture also into a
  // symbol's value. TranslateLine clears them when a line starts.
  ShortString Line;
  // The text read since the last field, which the scan has not written.
  std::string_view PendingText;
  // Screen row of the current screen line and the column at which the
  // first character of PendingText stands. Wide enough never to wrap.
  std::int64_t Row = 0;
  std::int64_t Col = 0;
  // The field being written: its name, its picture without the quotes
  // (empty for none, or for an undefined symbol), and the columns the
  // picture clause took in the line.
  std::string_view VarName;
  std::string_view Picture;
  int PictLen = 0;
  // Whether VarName is a plain name (IsPlainName), found with its end.
  bool VarNameIsPlain = false;

  // Row as every command of the current screen line prints it ("@ 12,"),
  // formatted once for the line; 32 bytes, so that it is copied whole.
  std::int64_t RowPrefixFor = -1;
  char RowPrefix[32] = {};
  int RowPrefixLength = 0;
  // What ends a field's name: white space, NUL and the PictureChar.
  WhiteSpaceFinder NameEnds{kDefaultCommandChars[PictureChar]};
  // What ends a run of screen text: NUL and the markers (NUL twice: the
  // finder takes four bytes).
  ByteFinder TextStops{'\0', '<', '>', '\0'};
  // What a line is by its first byte (LineStartsOf), for the plain lines
  // read where they stand.
  std::array<LineStart, 256> LineStarts = LineStartsOf(kDefaultCommandChars);

  // Warnings are made only when asked for (a check of the layout)...
  bool MakeWarnings = false;
  // ... but for those after which the code does not compile or loses what
  // the layout shows (a comment in a field, a NUL, text past the limit),
  // and the hint that a layout counted in bytes is UTF-8, which a plain
  // run makes too.
  bool MakeCompileWarnings = false;
  // The hint is given once a run.
  bool Utf8HintGiven = false;
  // Columns count bytes, or characters of a layout drawn in UTF-8.
  ColumnRule Columns = ColumnRule::kBytes;
  // The rule of the line being translated: bytes for one without a byte
  // from 0x80 up, which counts the same either way.
  ColumnRule LineColumns = ColumnRule::kBytes;
  // Length of Line as it was handed to the engine: since Line is only ever
  // consumed from the front, where its head stood follows from it. When
  // columns count characters, ExpandedLine keeps the line to count them in.
  int LineLength = 0;
  ShortString ExpandedLine;

  TextSink* Output = nullptr;
  // false where the code goes nowhere, as a check's: the scan's fast path
  // then composes none (the check 42.7 to 38.0 instructions per byte,
  // bench/compare.sh).
  bool WritesCode = true;
  DiagnosticSink* Diagnostics = nullptr;
  // Where a preview of the screen is painted, when one is.
  ScreenSink* Screen = nullptr;
  // The fields of the tables beside the layout, when any are named.
  const KnownFields* Known = nullptr;
  // How an editor shows characters, for a check of a UTF-8 layout.
  const CharacterWidths* Widths = nullptr;
  // The verdicts on the field names judged so far.
  JudgedNames Judged;
};

// The 1-based column, in the tab-expanded line, of the head of Line; of
// where the head stood when Line held remaining characters.
int LinePositionOf(const TranslationState& state, int remaining);
inline int LinePosition(const TranslationState& state) {
  return LinePositionOf(state, state.Line.Size());
}

// Whether view lies in the line's storage, or, a picture, also in a
// symbol's: what the views must, as the checks of the scan ask.
inline bool InLine(const TranslationState& state, std::string_view view) {
  return IsInside(view, state.Line.Storage());
}
bool InLineOrSymbol(const TranslationState& state, std::string_view view);

// The columns text of the line takes.
inline std::int64_t ColumnsOf(const TranslationState& state, std::string_view text) {
  return ColumnsOf(text, state.LineColumns);
}

void ResetTranslation(TranslationState& state);
// After a change of CommandChars: the tables that follow them.
void CommandCharsChanged(TranslationState& state);

// Deletes the first character of Line and returns the new first one, NUL
// at the end.
inline char NextLineChar(TranslationState& state) {
  state.Line.RemoveFront(1);
  return state.Line.Empty() ? '\0' : state.Line[0];
}

// The index of the symbol named name in SymbolTable.
inline std::size_t SymbolIndex(char name) {
  return static_cast<unsigned char>(name - kBlankSymbolName);
}
ShortString& Symbol(TranslationState& state, char name);

}  // namespace kaplor

#endif
