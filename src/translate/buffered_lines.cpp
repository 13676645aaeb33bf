#include "translate/buffered_lines.h"

#include <bit>
#include <optional>

#include "text/char_class.h"
#include "text/copy_bytes.h"
#include "text/expand_tabs.h"
#include "text/find_bytes.h"
#include "text/text_sink.h"
#include "text/views.h"
#include "translate/directives.h"
#include "translate/process_line.h"
#include "translate/quick_scan.h"

namespace kaplor {
namespace {

using quick_scan::Between;

constexpr char kCtrlZ = 26;

// A line found in the bytes: its text, the bytes of its end, and what the
// reader would have noted of it.
struct FoundLine {
  std::string_view Text;
  std::size_t EndLength = 0;
  std::size_t Tabs = 0;
  bool FormFeed = false;
  bool HighByte = false;
  // A control character but a tab or form feed.
  bool OtherControl = false;
  // Any of the three: the line is no plain one, asked once (realistic
  // 17.5 to 17.3 instructions per byte, bench/compare.sh).
  bool NotPlain = false;
};

// What the stop at is to the line: true at its end, else noted.
[[gnu::always_inline]] inline bool EndsLine(const char* at, FoundLine& found) {
  const char c = *at;
  if (c == '\n' || c == '\r' || c == kCtrlZ) return true;
  if (c == '\t') {
    ++found.Tabs;
    return false;
  }
  if (static_cast<unsigned char>(c) >= 0x80) {
    found.HighByte = true;
  } else if (c == '\f') {
    found.FormFeed = true;
  } else {
    found.OtherControl = true;
  }
  found.NotPlain = true;
  return false;
}

// The line at at, as the reader's one pass finds it, its stops 16 bytes at
// a time (long lines, a tab every 17 bytes, 77.5 to 76.4 instructions per
// byte, bench/compare.sh); false where the reader's own way must take it.
[[gnu::always_inline]] inline bool FindLine(const char* at, const char* end, FoundLine& found) {
  const char* stop = nullptr;
  const char* block = at;
  for (; stop == nullptr && end - block >= 16; block += 16) {
    // Past the first high byte only control characters stop it.
    for (unsigned stops = ControlBytesAt(block, !found.HighByte); stops != 0; stops &= stops - 1) {
      const char* const here = block + std::countr_zero(stops);
      if (EndsLine(here, found)) {
        stop = here;
        break;
      }
    }
  }
  // The buffer's last bytes, fewer than 16.
  for (const char* here = block; stop == nullptr && here != end; ++here) {
    if ((IsControl(*here) || static_cast<unsigned char>(*here) >= 0x80) && EndsLine(here, found)) {
      stop = here;
    }
  }
  // The byte after a CR says whether an LF belongs to it.
  if (stop == nullptr || end - stop < 2 || *stop == kCtrlZ) return false;
  found.Text = Between(at, stop);
  found.EndLength = *stop == '\r' && stop[1] == '\n' ? 2 : 1;
  return found.Text.size() <= static_cast<std::size_t>(ShortString::kMaxLength);
}

// A plain line, written from out up to limit as TranslateLine writes it:
// true, out moved past it; or false, out unmoved and what lies past it to
// be dropped.
[[gnu::always_inline]] inline bool TakePlainLine(TranslationState& state,
                                                 const quick_scan::QuickRules& rules,
                                                 const FoundLine& found, std::string_view bytes,
                                                 char*& out, char* limit) {
  std::string_view text = found.Text;
  std::string_view storage = bytes;
  if (found.Tabs != 0) {
    // Expanded into Line, as TranslateLine does. A line that may lose text
    // so, each tab taking up to kTabWidth columns, takes the long way,
    // which warns of the loss: it is not expanded twice.
    if (text.size() + found.Tabs * (kTabWidth - 1) >
        static_cast<std::size_t>(ShortString::kMaxLength)) {
      return false;
    }
    ExpandPlainTabs(text, kTabWidth, state.Line);
    text = state.Line.View();
    storage = state.Line.Storage();
  }
  const char first = text.empty() ? '\0' : text[0];
  const LineStart start = state.LineStarts[static_cast<unsigned char>(first)];
  if (start == LineStart::kScreen) {
    if (!quick_scan::ScanWholeLine(state, rules, text, storage, out, limit)) return false;
    ++state.Row;
    return true;
  }
  if (start == LineStart::kOther) return false;
  const std::string_view line = start == LineStart::kComment
                                    ? text
                                    : EmbeddedCommand(text, state.CommandChars[EmbedCloseChar]);
  if (static_cast<std::size_t>(limit - out) < line.size() + kLineEnd.size()) return false;
  out = PutBytes(out, line);
  out = PutBytes(out, kLineEnd);
  return true;
}

}  // namespace

BufferedLines TranslateBufferedLines(TranslationState& state, std::string_view bytes,
                                     std::int64_t& line_no) {
  KAPLOR_CHECK(BufferedLinesFit(state));
  // Where the lines stand: bytes, and what may be loaded after them.
  const std::string_view storage(bytes.data(), bytes.size() + ShortString::kLoadPadding);
  const quick_scan::QuickRules rules = quick_scan::RulesOf(state);
  TextSink& sink = *state.Output;
  char* out = sink.WindowCursor();
  char* const limit = sink.WindowLimit();
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  BufferedLines lines;
  for (;;) {
    FoundLine found;
    if (!FindLine(at, end, found)) break;
    const std::size_t length = found.Text.size() + found.EndLength;
    if (found.NotPlain || !TakePlainLine(state, rules, found, storage, out, limit)) {
      lines.Other = {true, found.Text, {found.Tabs != 0, found.FormFeed, found.HighByte}, length};
      break;
    }
    at += length;
    ++line_no;
  }
  sink.KeepUpTo(out);
  lines.Taken = static_cast<std::size_t>(at - bytes.data());
  return lines;
}

namespace {

// A line that begins with the PictureChar, without control characters or
// bytes from 0x80 up: where it defines a symbol, defined, line_no counted
// for it, true; else false.
bool DefinePlainSymbolLine(TranslationState& state, std::string_view text, std::int64_t& line_no) {
  KAPLOR_CHECK(!text.empty() && text[0] == state.CommandChars[PictureChar]);
  const std::optional<SymbolDefinition> definition = ReadSymbolDefinition(text);
  if (!definition) return false;
  // Its diagnostic names the line.
  ++line_no;
  ApplySymbolDefinition(state, *definition, text);
  return true;
}

}  // namespace

std::size_t TranslateSymbolLineAt(TranslationState& state, std::string_view bytes,
                                  std::int64_t& line_no) {
  KAPLOR_CHECK(!bytes.empty() && bytes[0] == state.CommandChars[PictureChar]);
  FoundLine found;
  if (!FindLine(bytes.data(), bytes.data() + bytes.size(), found) || found.NotPlain ||
      found.Tabs != 0) {
    return 0;
  }
  return DefinePlainSymbolLine(state, found.Text, line_no) ? found.Text.size() + found.EndLength
                                                           : 0;
}

bool TranslateSymbolLine(TranslationState& state, const BufferedLines::Line& line,
                         std::string_view bytes, std::int64_t& line_no) {
  // A byte from 0x80 up may hint at UTF-8 first; the reader's other
  // notes are of control characters.
  const std::string_view text = line.Text;
  return !line.Seen.HighByte && !text.empty() && text[0] == state.CommandChars[PictureChar] &&
         FindControlByte(text, bytes) == text.size() && DefinePlainSymbolLine(state, text, line_no);
}

}  // namespace kaplor
