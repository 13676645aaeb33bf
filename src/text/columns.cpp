#include "text/columns.h"

#include <algorithm>
#include <bit>
#include <string>

#include "text/char_class.h"
#include "text/find_bytes.h"
#include "text/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kaplor {

std::size_t CharacterLength(std::string_view text) {
  return std::max<std::size_t>(WellFormedLength(text), 1);
}

std::int64_t StrayContinuationBytes(std::string_view text) {
  std::int64_t stray = 0;
  for (std::size_t i = FindHighByte(text); i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = WellFormedLength(text.substr(i));
    if (length == 0 && IsContinuationByte(text[i])) ++stray;
    i += std::max<std::size_t>(length, 1);
  }
  return stray;
}

std::int64_t CharactersOf(std::string_view text) {
  // ASCII, as most names and texts are, a column a byte.
  std::size_t i = FindHighByte(text);
  auto columns = static_cast<std::int64_t>(i);
  for (; i < text.size(); ++columns) {
    i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : CharacterLength(text.substr(i));
  }
  return columns;
}

std::size_t BytesOfCharacters(std::string_view text, std::int64_t count) {
  std::size_t at = 0;
  for (std::int64_t columns = 0; columns < count && at < text.size(); ++columns) {
    at += CharacterLength(text.substr(at));
  }
  return at;
}

std::size_t CharacterBoundary(std::string_view text, std::size_t limit, ColumnRule rule) {
  if (rule == ColumnRule::kBytes || limit >= text.size())
    return limit < text.size() ? limit : text.size();
  // The byte at limit may continue a character: where that starts, when
  // it is one that reaches past limit.
  std::size_t lead = limit;
  while (lead > 0 && limit - lead < 3 && IsContinuationByte(text[lead])) --lead;
  return lead < limit && lead + WellFormedLength(text.substr(lead)) > limit ? lead : limit;
}

std::int64_t CharacterCounter::Add(char c) {
  const auto byte = static_cast<unsigned char>(c);
  const bool control = IsControl(c);
  if (expected_ > 0) {
    if (byte >= low_ && byte <= high_) {
      low_ = 0x80;
      high_ = 0xBF;
      ++pending_;
      if (--expected_ == 0) pending_ = 0;
      return 0;
    }
    // The character is broken: the bytes that continued it are stray.
    return Finish() + Start(byte, control);
  }
  return Start(byte, control);
}

std::int64_t CharacterCounter::Start(unsigned byte, bool control) {
  const LeadByte lead = LeadOf(byte);
  expected_ = lead.Length > 0 ? static_cast<int>(lead.Length) - 1 : 0;
  low_ = lead.Low;
  high_ = lead.High;
  return control ? 0 : 1;
}

namespace {

// For each rule and byte, 1 when tab expansion counts a column for it.
struct ExpansionTable {
  unsigned char Takes[2][256];
};

constexpr ExpansionTable MakeExpansionTable() {
  ExpansionTable table{};
  for (int rule = 0; rule < 2; ++rule) {
    for (int b = 0; b < 256; ++b) {
      const bool control = IsControl(static_cast<char>(b));
      const bool continuation = rule == 1 && IsContinuationByte(static_cast<char>(b));
      table.Takes[rule][b] = control || continuation ? 0 : 1;
    }
  }
  return table;
}

constexpr ExpansionTable kExpansion = MakeExpansionTable();

// The bytes a mask marks. Most masks are empty, and where the target has
// no popcount instruction std::popcount is a library call.
int MarkedBytes(unsigned mask) { return mask == 0 ? 0 : std::popcount(mask); }

}  // namespace

std::int64_t ExpansionColumnsPortable(std::string_view text, ColumnRule rule) {
  const unsigned char* takes = kExpansion.Takes[rule == ColumnRule::kCharacters ? 1 : 0];
  std::int64_t columns = 0;
  for (char c : text) columns += takes[static_cast<unsigned char>(c)];
  return rule == ColumnRule::kCharacters ? columns + StrayContinuationBytes(text) : columns;
}

std::int64_t ExpansionColumns(std::string_view text, ColumnRule rule) {
#if defined(__SSE2__)
  std::int64_t columns = 0;
  std::size_t i = 0;
  const __m128i top_bits = _mm_set1_epi8(static_cast<char>(0xC0));
  const __m128i continuation = _mm_set1_epi8(static_cast<char>(0x80));
  if (text.size() < 16) return ExpansionColumnsPortable(text, rule);
  // The bytes of 16 at at that take no column, as a bit mask.
  const auto none = [&](std::size_t at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    __m128i no = detail::ControlBytes(block);
    if (rule == ColumnRule::kCharacters) {
      no = _mm_or_si128(no, _mm_cmpeq_epi8(_mm_and_si128(block, top_bits), continuation));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(no));
  };
  for (; i + 16 <= text.size(); i += 16) columns += 16 - MarkedBytes(none(i));
  if (i < text.size()) {
    // The rest, fewer than 16: the last 16 again, without those counted.
    const std::size_t rest = text.size() - i;
    columns += static_cast<std::int64_t>(rest) - MarkedBytes(none(text.size() - 16) >> (16 - rest));
  }
  return rule == ColumnRule::kCharacters ? columns + StrayContinuationBytes(text) : columns;
#else
  return ExpansionColumnsPortable(text, rule);
#endif
}

std::size_t WithoutCutCharacter(std::string_view text) {
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 4 && IsContinuationByte(text[lead - 1])) --lead;
  if (lead == 0) return text.size();
  --lead;
  const unsigned char first = static_cast<unsigned char>(text[lead]);
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  if (text.size() - lead >= length) return text.size();
  // Cut short: dropped when the bytes that follow could have completed
  // it; a lead that no continuation makes well-formed is a byte of its
  // own.
  for (const char next : {'\x80', '\x90', '\xA0'}) {
    std::string completed(text.substr(lead));
    completed.resize(length, next);
    if (WellFormedLength(completed) == length) return lead;
  }
  return text.size();
}

}  // namespace kaplor
