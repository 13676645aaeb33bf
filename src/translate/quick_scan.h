// The screen-line scan's fast path, shared by its two callers: a line in
// Line, handed over to the full scan where it stops
// (quick_screen_line.h), and a plain line in the reader's bytes, taken
// whole or not at all (buffered_lines.h). Inline, so that each caller's
// loop keeps its own values in registers.
#ifndef KAPLOR_TRANSLATE_QUICK_SCAN_H
#define KAPLOR_TRANSLATE_QUICK_SCAN_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/char_class.h"
#include "text/copy_bytes.h"
#include "text/debug_check.h"
#include "text/find_bytes.h"
#include "text/text_helpers.h"
#include "text/text_sink.h"
#include "text/views.h"
#include "translate/fields.h"
#include "translate/layout_checks.h"
#include "translate/screen_line.h"
#include "translate/translation_state.h"
#include "xbase/string_literal.h"

namespace kaplor::quick_scan {

// The line being scanned and where its commands go. Counting bytes, a
// column is the byte's offset in the line: no column is kept.
struct QuickLine {
  const char* Begin;
  const char* End;
  // The end of the bytes after it (Line's storage, or the reader's
  // buffer), which the finders may load after what they search: at least
  // ShortString::kLoadPadding past End.
  const char* StorageEnd;
  // The output's window: commands composed from Out, kept at the end.
  char* Out;
  char* Limit;
  // false: the code goes nowhere (a check's), and is not composed.
  bool Writes;
};

// What the scan asks of the state at every item, read once: a local that
// the commands written through char pointers cannot alias, where the
// state's fields are read again after every store (realistic 18.8 to
// 18.7, short lines 48.9 to 48.3 instructions per byte, bench/compare.sh).
struct QuickRules {
  char Get;
  char Say;
  char Picture;
  bool Judge;
};

inline QuickRules RulesOf(const TranslationState& state) {
  return {state.CommandChars[GetChar], state.CommandChars[SayChar], state.CommandChars[PictureChar],
          state.MakeCompileWarnings};
}

// At least the most bytes the commands of pending text take: n / 60 + 1
// pieces of kPieceMax bytes at most, which n * ceil(kPieceMax / 60) +
// kPieceMax bounds without a division (short lines 42.2 to 42.1, long
// lines 76.4 to 76.1 instructions per byte, bench/compare.sh).
constexpr std::size_t TextRoom(std::size_t pending) {
  constexpr std::size_t kPieceMax =
      kCommandStartMax + StringLiteralBound(kSayPieceLength) + kLineEnd.size();
  constexpr std::size_t kPerByte = (kPieceMax + kSayPieceLength - 1) / kSayPieceLength;
  return pending * kPerByte + kPieceMax;
}
inline std::size_t TextRoom(std::string_view pending) { return TextRoom(pending.size()); }

inline std::int64_t ColumnOf(const QuickLine& line, const char* at) { return at - line.Begin; }

// What the finders may load from at on: 16 bytes at least, as the line's
// storage holds ShortString::kLoadPadding bytes past it (Line's and the
// reader's buffer, TranslateBufferedLines, do). The compiler told, so that
// the finders' and the loose copies' tests for 16 bytes go (long lines
// 62.0 to 61.5 instructions per byte in the scan of a line in Line,
// bench/compare.sh).
[[gnu::always_inline]] inline Loadable LoadableFrom(const QuickLine& line, const char* at) {
  constexpr auto kPadding = static_cast<std::size_t>(ShortString::kLoadPadding);
  KAPLOR_CHECK(at <= line.End && line.End + kPadding <= line.StorageEnd);
  const auto bytes = static_cast<std::size_t>(line.StorageEnd - at);
  if (bytes < kPadding) __builtin_unreachable();
  return {bytes};
}

inline std::string_view Between(const char* from, const char* to) {
  return {from, static_cast<std::size_t>(to - from)};
}

// The first marker or NUL of line after at, or its end: where the run of
// text at at ends, when its shape is not known.
inline const char* NextStop(const TranslationState& state, const QuickLine& line, const char* at) {
  return at + 1 + state.TextStops.Find(Between(at + 1, line.End), Between(at + 1, line.StorageEnd));
}

// Where the run of text at at ends when it is blanks up to a field's
// marker, or to the line's end, within 16 bytes, as between the fields of
// a row: found with one load where the run's shape takes three masks
// (long lines 65.5 to 64.2 instructions per byte, bench/compare.sh); else
// nullptr.
[[gnu::always_inline]] inline const char* BlanksUpToField(const QuickLine& line, const char* at,
                                                          const QuickRules& rules) {
#if defined(__SSE2__)
  KAPLOR_CHECK(LoadableFrom(line, at).Bytes >= 16);
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  unsigned others =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')))) ^ 0xFFFFu;
  const auto size = static_cast<std::size_t>(line.End - at);
  if (size < 16) others |= 1u << size;
  if (others == 0) return nullptr;
  const char* const end = at + std::countr_zero(others);
  if (end == line.End || *end == rules.Get || *end == rules.Say) return end;
#else
  (void)line;
  (void)at;
  (void)rules;
#endif
  return nullptr;
}

// A check's warning of a piece of text off the screen, as FlushText's.
inline void CheckPieceOnScreen(TranslationState& state, const QuickLine& line,
                               std::string_view piece) {
  if (!state.MakeWarnings) return;
  const std::int64_t col = ColumnOf(line, piece.data());
  CheckOnScreen(state, static_cast<int>(col + 1), col,
                col + static_cast<std::int64_t>(piece.size()) - 1);
}

// pending as FlushText writes it: pieces of at most kSayPieceLength bytes,
// the white space before each moved over, the blanks after it dropped.
// The window has TextRoom(pending); RowPrefix holds Row. Always inline,
// as the literal it writes (realistic 25.0 to 24.9, long lines 85.4 to
// 83.9 instructions per byte, bench/compare.sh). kWholeLine: a plain
// line's, which a check does not look at; kPlain: a line of a plain run,
// whose code is written and which no check looks at either. Not set for a
// whole line, whose Writes the compiler knows: folded so, its loop's
// registers came out worse (realistic 15.41 to 15.54, short lines 39.5
// to 40.0 instructions per byte, bench/compare.sh).
template <bool kWholeLine, bool kPlain = false>
[[gnu::always_inline]] inline void WriteText(TranslationState& state, QuickLine& line,
                                             std::string_view pending) {
  while (!pending.empty()) {
    std::size_t blanks = LeadingBlanks(pending);
    while (blanks < pending.size() && IsWhite(pending[blanks])) ++blanks;
    pending.remove_prefix(blanks);
    std::string_view piece = Cut(pending, 0, kSayPieceLength);
    pending.remove_prefix(piece.size());
    while (!piece.empty() && IsTrimmed(piece.back())) piece.remove_suffix(1);
    if (piece.empty()) continue;
    if (kPlain || line.Writes) {
      line.Out = PutCommandStart(state, line.Out, ColumnOf(line, piece.data()), " SAY ");
      line.Out = FormatStringLiteral(line.Out, piece);
      line.Out = PutBytes(line.Out, kLineEnd);
    }
    if constexpr (!kWholeLine && !kPlain) CheckPieceOnScreen(state, line, piece);
  }
}

// The run of text from pending to end, of shape: where the shape is known
// and plain and its text fits one piece, that piece, found already, its
// literal in double quotes as it stands; else as WriteText writes it. The
// window has TextRoom of it. kWholeLine and kPlain as for WriteText.
template <bool kWholeLine, bool kPlain = false>
[[gnu::always_inline]] inline void WriteRun(TranslationState& state, QuickLine& line,
                                            const char* pending, const char* end,
                                            const ByteFinder::RunShape& shape) {
  if (!shape.Known || !shape.Plain || shape.End - shape.TextBegin > kSayPieceLength) {
    WriteText<kWholeLine, kPlain>(state, line, Between(pending, end));
    return;
  }
  KAPLOR_CHECK(shape.End == static_cast<std::size_t>(end - pending));
  if (shape.TextBegin == shape.TextEnd) return;
  const std::string_view piece(pending + shape.TextBegin, shape.TextEnd - shape.TextBegin);
  if (kPlain || line.Writes) {
    line.Out = PutCommandStart(state, line.Out, ColumnOf(line, piece.data()), " SAY ");
    *line.Out++ = '"';
    if constexpr (kWholeLine) {
      line.Out = PutBytes(line.Out, piece);
    } else {
      line.Out = PutBytesLoosely(line.Out, piece, LoadableFrom(line, piece.data()).Bytes);
    }
    *line.Out++ = '"';
    line.Out = PutBytes(line.Out, kLineEnd);
  }
  if constexpr (!kWholeLine && !kPlain) CheckPieceOnScreen(state, line, piece);
}

// A field's picture clause, read as ReadPictureClause reads it.
struct QuickPicture {
  bool Readable = true;  // false: the scan would report it
  bool Present = false;
  std::string_view Text;
  const char* After = nullptr;
};
inline constexpr QuickPicture kUnreadable{false, false, {}, nullptr};

// Always inline, as WhiteSpaceFinder::FindNameEnd.
[[gnu::always_inline]] inline QuickPicture ReadQuickPicture(TranslationState& state,
                                                            const QuickRules& rules,
                                                            const QuickLine& line, const char* at) {
  QuickPicture picture;
  picture.After = at;
  if (at == line.End || *at != rules.Picture) return picture;
  const char c = at + 1 < line.End ? UpCase(at[1]) : '\0';
  if (c == kPictureQuote) {
    const char* const open = at + 2;
    const char* const close =
        open + kQuotedPictureEnds.FindNear(Between(open, line.End), LoadableFrom(line, open));
    if (close == line.End || *close != kPictureQuote) return kUnreadable;
    return {true, true, Between(open, close), close + 1};
  }
  const bool blank = c == ' ';
  if (!blank && !IsUpper(c)) return picture;
  const std::optional<std::string_view> value = SymbolPicture(state, blank ? kBlankSymbolName : c);
  if (!value) return kUnreadable;
  // The blank after the PictureChar stays in the line, as text.
  return {true, true, *value, at + (blank ? 1 : 2)};
}

// A field's command at out: "@ row,col GET|SAY name", its picture clause,
// the line's end. The window has room for it (FieldRoom); kLoose: and
// kLooseCopySlack bytes more, the name copied by PutBytesLoosely from
// var_loadable bytes.
template <bool kLoose>
[[gnu::always_inline]] inline char* PutField(const TranslationState& state, char* out,
                                             std::int64_t col, bool is_get, std::string_view var,
                                             Loadable var_loadable, const QuickPicture& picture) {
  out = PutCommandStart(state, out, col, is_get ? " GET " : " SAY ");
  if constexpr (kLoose) {
    out = PutBytesLoosely(out, var, var_loadable.Bytes);
  } else {
    out = PutBytes(out, var);
  }
  if (picture.Present) {
    out = PutBytes(out, kPictureClause);
    out = FormatStringLiteral(out, picture.Text);
  }
  return PutBytes(out, kLineEnd);
}
constexpr std::size_t FieldRoom(std::size_t var, std::size_t picture) {
  return kCommandStartMax + var + kPictureClause.size() + StringLiteralBound(picture) +
         kLineEnd.size();
}
inline std::size_t FieldRoom(std::string_view var, const QuickPicture& picture) {
  return FieldRoom(var.size(), picture.Text.size());
}

// The most room an item of a line takes, with the text before it: a name
// and a picture of 255 bytes, as much text. A window that has it needs no
// item's room worked out (long lines 63.5 to 62.0 for the scan of a line
// in Line; realistic 15.35 to 15.29, short lines 39.2 to 39.1 for a plain
// line's text, though for its fields too 15.47 and 39.6 instructions per
// byte, bench/compare.sh).
inline constexpr std::size_t kItemRoomMax =
    FieldRoom(ShortString::kMaxLength, ShortString::kMaxLength) +
    TextRoom(ShortString::kMaxLength) + kLooseCopySlack;

// Where the scan of a line stopped: at, after the text from pending
// (nullptr for none); Full: for want of room in the output's window.
struct QuickStop {
  const char* At;
  const char* Pending;
  bool Full;
};

// The scan of line from from, up to its end or the first item that asks
// for more: from the line's start, or where it stopped for want of room,
// the text from from.Pending not yet written. kPlain: the line's code is
// written (line.Writes) and no check looks at it (not MakeWarnings), as
// in a plain run, without asking at every item.
template <bool kPlain>
[[gnu::always_inline]] inline QuickStop ScanQuickly(TranslationState& state,
                                                    const QuickRules& rules, QuickLine& line,
                                                    const QuickStop& from) {
  KAPLOR_CHECK(!kPlain || (line.Writes && !state.MakeWarnings));
  const char get = rules.Get;
  const char say = rules.Say;
  const bool judge = rules.Judge;
  const bool writes = kPlain || line.Writes;
  const bool warns = !kPlain && state.MakeWarnings;
  // Every command of the line starts with its row.
  PrepareRowPrefix(state);
  // The text since the last field: from pending up to at, one run of it
  // (a marker that starts no field ends the fast path), of pending_shape;
  // where the scan goes on, of a shape not known.
  const char* pending = from.Pending;
  ByteFinder::RunShape pending_shape;
  const auto room = [&](std::size_t bytes) {
    return !writes || static_cast<std::size_t>(line.Limit - line.Out) >= bytes;
  };
  const char* at = from.At;
  for (;;) {
    if (at == line.End) {
      // The line's last text, when the window holds it.
      if (pending != nullptr) {
        if (!room(TextRoom(Between(pending, at)) + kLooseCopySlack)) return {at, pending, true};
        WriteRun<false, kPlain>(state, line, pending, at, pending_shape);
        pending = nullptr;
      }
      break;
    }
    const char c = *at;
    if (c == get || c == say) {
      const bool is_get = c == get;
      const char* const name = at + 1;
      bool plain = false;
      const char* const name_end =
          name +
          state.NameEnds.FindNameEnd(Between(name, line.End), LoadableFrom(line, name), plain);
      if (name_end == name) {
        // A marker without a name, reported as the full scan reports it,
        // stands as text: the run goes on past it, of a shape not known
        // (long lines, which end in one, 71.1 to 69.9 instructions per byte,
        // bench/compare.sh).
        state.Diagnostics->ReportDiagnostic(
            is_get ? DiagnosticCode::kNoNameForGet : DiagnosticCode::kNoNameForSay,
            LinePositionOf(state, static_cast<int>(line.End - at)), Between(at, line.End));
        if (pending == nullptr) pending = at;
        pending_shape.Known = false;
        at = NextStop(state, line, at);
        continue;
      }
      const QuickPicture picture = ReadQuickPicture(state, rules, line, name_end);
      if (!picture.Readable) break;
      const std::string_view var = Between(name, name_end);
      if (judge && NeedsJudging(var, plain, is_get) && VerdictOnName(state, var, is_get).Warning) {
        break;
      }
      const std::string_view before = Between(pending != nullptr ? pending : at, at);
      KAPLOR_CHECK(var.size() <= ShortString::kMaxLength &&
                   picture.Text.size() <= ShortString::kMaxLength &&
                   before.size() <= ShortString::kMaxLength);
      if (static_cast<std::size_t>(line.Limit - line.Out) < kItemRoomMax &&
          !room(FieldRoom(var, picture) + TextRoom(before) + kLooseCopySlack)) {
        return {at, pending, true};
      }
      if (pending != nullptr) WriteRun<false, kPlain>(state, line, pending, at, pending_shape);
      pending = nullptr;
      if (writes) {
        line.Out = PutField<true>(state, line.Out, ColumnOf(line, name), is_get, var,
                                  LoadableFrom(line, name), picture);
      }
      at = picture.After;
      if (warns) {
        // A check looks at the field as the scan leaves it: Line and Col
        // after it.
        state.Line.RemoveFront(static_cast<int>(at - state.Line.View().data()));
        state.Col = ColumnOf(line, at);
        state.VarName = var;
        state.VarNameIsPlain = plain;
        state.Picture = picture.Text;
        const int marker_column = LinePositionOf(state, static_cast<int>(line.End - (name - 1)));
        CheckField(state, {marker_column, ColumnOf(line, name), is_get, picture.Present});
      }
      continue;
    }
    // A NUL ends the scan, which warns of it; a field's marker is no NUL,
    // and is asked for first (long lines 60.03 to 59.76 instructions per byte,
    // bench/compare.sh).
    if (c == '\0') break;
    // Up to the next marker or NUL: text, which the next field or the end
    // of the line writes.
    KAPLOR_CHECK(pending == nullptr);
    pending = at;
    if constexpr (kPlain) {
      if (c == ' ') {
        if (const char* const end = BlanksUpToField(line, at, rules)) {
          const auto blanks = static_cast<std::size_t>(end - at);
          pending_shape = {true, blanks, blanks, blanks, true};
          at = end;
          continue;
        }
      }
    }
    pending_shape = state.TextStops.ShapeRun(Between(at, line.End), LoadableFrom(line, at));
    at = pending_shape.Known ? at + pending_shape.End : NextStop(state, line, at);
  }
  return {at, pending, false};
}

// A plain line's scan, taken whole or not at all: its commands written
// from out up to limit and out moved past them, true; or false, out
// unmoved and what lies past it to be dropped. storage holds text and
// ShortString::kLoadPadding bytes after it, and may be loaded. Where
// ScanQuickly would stop, it fails; as nothing of the line is kept then,
// each run of text is written as soon as it is found, not kept for the
// field after it (realistic 18.6 to 17.6, short lines 48.8 to 43.6
// instructions per byte, bench/compare.sh). Its fields are read as
// ScanQuickly reads them, written out in each: one helper for both
// measured worse (long lines 76.5 to 79.5).
[[gnu::always_inline]] inline bool ScanWholeLine(TranslationState& state, const QuickRules& rules,
                                                 std::string_view text, std::string_view storage,
                                                 char*& out, char* limit) {
  KAPLOR_CHECK(IsInside(text, storage));
  QuickLine line{
      text.data(), text.data() + text.size(), storage.data() + storage.size(), out, limit, true};
  KAPLOR_CHECK(!state.MakeWarnings && text.find('\0') == std::string_view::npos);
  const auto room = [&](std::size_t bytes) {
    return static_cast<std::size_t>(line.Limit - line.Out) >= bytes;
  };
  // Every command of the line starts with its row.
  PrepareRowPrefix(state);
  const char* at = line.Begin;
  while (at != line.End) {
    const char c = *at;
    if (c == rules.Get || c == rules.Say) {
      const bool is_get = c == rules.Get;
      const char* const name = at + 1;
      bool plain = false;
      const char* const name_end =
          name +
          state.NameEnds.FindNameEnd(Between(name, line.End), LoadableFrom(line, name), plain);
      if (name_end == name) return false;
      const QuickPicture picture = ReadQuickPicture(state, rules, line, name_end);
      if (!picture.Readable) return false;
      const std::string_view var = Between(name, name_end);
      if (rules.Judge && NeedsJudging(var, plain, is_get) &&
          VerdictOnName(state, var, is_get).Warning) {
        return false;
      }
      if (!room(FieldRoom(var, picture))) return false;
      line.Out = PutField<false>(state, line.Out, ColumnOf(line, name), is_get, var,
                                 LoadableFrom(line, name), picture);
      at = picture.After;
      continue;
    }
    // Up to the next marker: text.
    const ByteFinder::RunShape shape =
        state.TextStops.ShapeRun(Between(at, line.End), LoadableFrom(line, at));
    const char* const run_end = shape.Known ? at + shape.End : NextStop(state, line, at);
    KAPLOR_CHECK(run_end - at <= ShortString::kMaxLength);
    if (static_cast<std::size_t>(line.Limit - line.Out) < kItemRoomMax &&
        !room(TextRoom(Between(at, run_end)))) {
      return false;
    }
    WriteRun<true>(state, line, at, run_end, shape);
    at = run_end;
  }
  out = line.Out;
  return true;
}

}  // namespace kaplor::quick_scan

#endif
