#include "text/expand_tabs.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "text/char_class.h"
#include "text/columns.h"
#include "text/copy_bytes.h"
#include "text/find_bytes.h"
#include "text/text_helpers.h"
#include "text/views.h"

namespace kaplor {

namespace {

constexpr char kSixteenBlanks[] = "                ";

// Expands text, which holds a tab, into result; true when text was lost at
// the limit (blanks, of a tab or not, are no text).
bool Expand(std::string_view text, int width, ColumnRule rule, ShortString& result_string) {
  // 16 bytes to spare: a tab's blanks are put as 16 at once.
  char result[ShortString::kMaxLength + 16];
  std::size_t length = 0;
  bool lost = false;
  // What would pass 255 characters is dropped; the column keeps counting.
  const auto room = [&](std::size_t count) {
    return std::min(count, static_cast<std::size_t>(ShortString::kMaxLength) - length);
  };
  long column = 0;
  while (!text.empty()) {
    // Up to the next tab, CR or BS. Every byte of the run takes a column
    // but a control character and, counting characters, a continuation
    // byte. Other control characters stay in the run: a cut takes the
    // continuation bytes after one for part of its character.
    std::size_t special = 0;
    std::size_t no_column = 0;
    for (;;) {
      special += FindControlByte(Cut(text, special));
      if (special == text.size()) break;
      const char c = text[special];
      if (c == '\t' || c == '\r' || c == '\b') break;
      ++no_column;
      ++special;
    }
    const std::string_view run = Cut(text, 0, special);
    std::size_t kept = room(run.size());
    if (kept < run.size() && rule == ColumnRule::kCharacters) {
      // A character the limit would cut is dropped whole, and nothing
      // after it is kept.
      kept = CharacterBoundary(run, kept, rule);
      std::memcpy(result + length, run.data(), kept);
      length += kept;
      lost = lost || HoldsText(text.substr(kept));
      break;
    }
    if (kept < run.size() && HoldsText(run.substr(kept))) lost = true;
    CopyBytes(result + length, run.data(), kept);
    length += kept;
    column += rule == ColumnRule::kBytes ? static_cast<long>(run.size() - no_column)
                                         : static_cast<long>(ExpansionColumns(run, rule));
    if (special == text.size()) break;
    const char c = text[special];
    if (c == '\t') {
      // At least one blank, up to the next tab stop.
      const long blanks = BlanksOfTab(column, width);
      const std::size_t kept_blanks = room(static_cast<std::size_t>(blanks));
      if (kept_blanks <= 16) {
        std::memcpy(result + length, kSixteenBlanks, 16);
      } else {
        std::memset(result + length, ' ', kept_blanks);
      }
      length += kept_blanks;
      column += blanks;
    } else {
      if (room(1) == 1) {
        result[length++] = c;
      } else {
        lost = true;
      }
      column = ColumnAfterControl(c, column);
    }
    text.remove_prefix(special + 1);
  }
  result_string = std::string_view(result, length);
  return lost;
}

// Without a tab the column bookkeeping cannot change the line.
bool HoldsTab(const ShortString& s) { return s.View().find('\t') != std::string_view::npos; }

}  // namespace

void TabExpansion::Add(char c) {
  // A tab, CR or BS ends the run of text the reader counts.
  if (rule_ == ColumnRule::kCharacters && (c == '\t' || c == '\r' || c == '\b')) {
    column_ += static_cast<long>(characters_.Finish());
  }
  if (c == '\t') {
    const long blanks = BlanksOfTab(column_, width_);
    bytes_ += static_cast<std::size_t>(blanks);
    column_ += blanks;
    return;
  }
  ++bytes_;
  if (c == '\r' || c == '\b') {
    column_ = ColumnAfterControl(c, column_);
  } else if (rule_ == ColumnRule::kCharacters) {
    column_ += static_cast<long>(characters_.Add(c));
  } else if (!IsControl(c)) {
    ++column_;
  }
}

bool ExpandTabsInPlace(ShortString& s, int width, ColumnRule rule, bool known_tab) {
  if (width <= 0 || !(known_tab || HoldsTab(s))) return false;
  return Expand(s.View(), width, rule, s);
}

void ExpandPlainTabs(std::string_view text, int width, ShortString& s) {
  KAPLOR_CHECK(width > 0 && width <= 16 && [&] {
    std::size_t tabs = 0;
    for (const char c : text) {
      if (static_cast<unsigned char>(c) >= 0x80 || (IsControl(c) && c != '\t')) return false;
      tabs += c == '\t' ? 1 : 0;
    }
    return text.size() + tabs * static_cast<std::size_t>(width - 1) <=
           static_cast<std::size_t>(ShortString::kMaxLength);
  }());
  // Written where s keeps its value: no copy (realistic 17.3 to 17.0
  // instructions per byte, bench/compare.sh).
  KAPLOR_CHECK(s.Capacity() == ShortString::kMaxLength &&
               (text.empty() || !IsInside(text, s.Storage())));
  char* const result = s.Overwrite();
  std::size_t length = 0;
  for (;;) {
    // Its one control character is the tab.
    const std::size_t run = FindControlByte(text);
    CopyBytes(result + length, text.data(), run);
    length += run;
    if (run == text.size()) break;
    const auto blanks = static_cast<std::size_t>(BlanksOfTab(static_cast<long>(length), width));
    // A tab's blanks as 16 at once where s has the room.
    if (length + 16 <= static_cast<std::size_t>(ShortString::kMaxLength)) {
      std::memcpy(result + length, kSixteenBlanks, 16);
    } else {
      std::memset(result + length, ' ', blanks);
    }
    length += blanks;
    text.remove_prefix(run + 1);
  }
  s.SetWritten(length);
}

std::optional<bool> ExpandPlainTabsAtLimit(std::string_view text, int width, ShortString& s) {
  KAPLOR_CHECK(width > 0 && width <= 16 && std::none_of(text.begin(), text.end(), [](char c) {
                 return static_cast<unsigned char>(c) >= 0x80;
               }));
  KAPLOR_CHECK(s.Capacity() == ShortString::kMaxLength &&
               (text.empty() || !IsInside(text, s.Storage())));
  constexpr auto kMax = static_cast<std::size_t>(ShortString::kMaxLength);
  const auto tab_width = static_cast<std::size_t>(width);
  char* const result = s.Overwrite();
  std::size_t length = 0;
  // The run of text not yet put.
  const char* from = text.data();
  const char* const end = from + text.size();
  // The run up to at put, or what the limit keeps of it and true.
  const auto put_run = [&](const char* at) {
    const auto run = static_cast<std::size_t>(at - from);
    const bool full = run >= kMax - length;
    const std::size_t kept = full ? kMax - length : run;
    CopyBytes(result + length, from, kept);
    length += kept;
    from += kept;
    return full;
  };
  // The control characters a block of 16 at a time, each found once,
  // where a search from each tab would load the bytes after it again.
  for (const char* block = from; block < end; block += 16) {
    unsigned controls = 0;
    if (end - block >= 16) {
      controls = ControlBytesAt(block, false);
    } else if (text.size() >= 16) {
      controls = ControlBytesAt(end - 16, false) >> (16 - (end - block));
    } else {
      for (const char* at = block; at != end; ++at) {
        if (IsControl(*at)) controls |= 1u << (at - block);
      }
    }
    for (; controls != 0; controls &= controls - 1) {
      const char* const tab = block + std::countr_zero(controls);
      if (*tab != '\t') return std::nullopt;
      if (put_run(tab)) break;
      // At least one blank, up to the next tab stop; what would pass the
      // limit is dropped, blanks no text.
      from = tab + 1;
      const std::size_t blanks = tab_width - length % tab_width;
      if (blanks >= kMax - length) {
        std::memset(result + length, ' ', kMax - length);
        length = kMax;
        break;
      }
      // Its blanks as 16 at once where s has the room, as ExpandPlainTabs.
      if (length + 16 <= kMax) {
        std::memcpy(result + length, kSixteenBlanks, 16);
      } else {
        std::memset(result + length, ' ', blanks);
      }
      length += blanks;
    }
    if (length == kMax) break;
  }
  if (length < kMax) (void)put_run(end);
  s.SetWritten(length);
  // What the limit dropped of the text, but a tab's blanks.
  return HoldsText(std::string_view(from, static_cast<std::size_t>(end - from)));
}

ShortString ExpandTabs(const ShortString& s, int width) {
  ShortString result(s.View());
  (void)ExpandTabsInPlace(result, width);
  return result;
}

}  // namespace kaplor
