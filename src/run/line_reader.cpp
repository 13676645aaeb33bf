#include "run/line_reader.h"

#include <algorithm>
#include <cstring>

#include "text/find_bytes.h"
#include "text/text_helpers.h"

namespace kaplor {
namespace {

constexpr char kCtrlZ = 26;

}  // namespace

void LineReader::Restart() {
  error_ = 0;
  at_end_ = false;
  ended_at_ctrl_z_ = false;
  ctrl_z_started_line_ = false;
  lost_ = false;
  next_ = filled_ = 0;
}

bool LineReader::Fill() {
  next_ = filled_ = 0;
  const long got = ReadSome(buffer_, kBufferSize);
  if (got <= 0) return false;
  filled_ = static_cast<int>(got);
  return true;
}

bool LineReader::DropByteOrderMark() {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  // Reads may be short: the mark's bytes are gathered first.
  while (next_ == 0 && filled_ < static_cast<int>(kMark.size())) {
    const long got = ReadSome(buffer_ + filled_, kBufferSize - filled_);
    if (got <= 0) break;
    filled_ += static_cast<int>(got);
  }
  if (next_ != 0 ||
      std::string_view(buffer_, static_cast<std::size_t>(filled_)).substr(0, 3) != kMark) {
    return false;
  }
  next_ = static_cast<int>(kMark.size());
  return true;
}

int LineReader::Peek() {
  if (next_ == filled_ && !Fill()) return -1;
  return static_cast<unsigned char>(buffer_[next_]);
}

template <typename Line, typename Keep>
ReadResult LineReader::ReadInto(Line& line, Keep keep) {
  lost_ = false;
  tab_ = false;
  form_feed_ = true;
  high_byte_ = true;
  ended_in_lf_ = false;
  if (at_end_) return ReadResult::kEnd;
  // Most lines stand whole in the buffer, ended by LF or CR LF with the
  // byte after the CR there too: one piece, no refill. Every byte the
  // reader stops at is a control character, and lines hold few others:
  // those are looked for, tabs noted on the way.
  if (next_ < filled_) {
    const char* start = buffer_ + next_;
    const char* stop = buffer_ + filled_;
    const char* at = start;
    // The engine looks for a tab, a form feed and UTF-8 on the lines that
    // hold one: noted in the one pass, the first high byte too, after
    // which control characters alone stop it (realistic 28.9 to 27.9
    // instructions per byte, bench/compare.sh).
    bool tab = false;
    bool form_feed = false;
    bool high = false;
    for (;;) {
      const std::string_view rest(at, static_cast<std::size_t>(stop - at));
      at += high ? FindControlByte(rest) : FindControlOrHighByte(rest);
      if (at == stop || *at == '\n' || *at == '\r' || *at == kCtrlZ) break;
      if (static_cast<unsigned char>(*at) >= 0x80) {
        high = true;
      } else {
        tab = tab || *at == '\t';
        form_feed = form_feed || *at == '\f';
      }
      ++at;
    }
    if (at + 1 < stop && (*at == '\n' || *at == '\r')) {
      const std::string_view text(start, static_cast<std::size_t>(at - start));
      tab_ = tab;
      form_feed_ = form_feed;
      high_byte_ = high;
      ended_in_lf_ = *at == '\n';
      keep(line, text);
      next_ = static_cast<int>(at - buffer_) + (*at == '\r' && at[1] == '\n' ? 2 : 1);
      return ReadResult::kLine;
    }
  }
  int c = Peek();
  if (c < 0) return error_ != 0 ? ReadResult::kFailed : ReadResult::kEnd;
  if (c == kCtrlZ) {
    ++next_;
    StopAtCtrlZ(true);
    return ReadResult::kEnd;
  }
  for (;;) {
    // Take the run of text up to the next break, or tab, in one piece:
    // noting the tabs on the way spares the engine a search for them.
    const char* start = buffer_ + next_;
    const char* stop = buffer_ + filled_;
    const char* at =
        start + breaks_.Find(std::string_view(start, static_cast<std::size_t>(stop - start)));
    const bool tab = at != stop && *at == '\t';
    if (tab) {
      tab_ = true;
      ++at;
    }
    keep(line, std::string_view(start, static_cast<std::size_t>(at - start)));
    next_ = static_cast<int>(at - buffer_);
    if (at == stop || tab) {
      if (Peek() < 0) return error_ != 0 ? ReadResult::kFailed : ReadResult::kLine;
      continue;
    }
    const char end = *at;
    ++next_;
    ended_in_lf_ = end == '\n';
    if (end == kCtrlZ) {
      StopAtCtrlZ(false);
    } else if (end == '\r') {
      c = Peek();
      if (c < 0 && error_ != 0) return ReadResult::kFailed;
      if (c == '\n') ++next_;
    }
    return ReadResult::kLine;
  }
}

void LineReader::StopAtCtrlZ(bool started_line) {
  at_end_ = true;
  ended_at_ctrl_z_ = true;
  ctrl_z_started_line_ = started_line;
}

bool LineReader::TextAfterCtrlZ() {
  if (!ended_at_ctrl_z_) return false;
  for (int c; (c = Peek()) >= 0; ++next_) {
    if (c != '\r' && c != '\n' && c != kCtrlZ) return true;
  }
  return false;
}

ReadResult LineReader::ReadLine(ShortString& line) {
  line.Clear();
  return ReadInto(line, [this](ShortString& into, std::string_view run) {
    // What passes the line's capacity is dropped by Append.
    const std::size_t room = static_cast<std::size_t>(into.Capacity() - into.Size());
    into.Append(run);
    if (run.size() > room && !lost_) lost_ = HoldsText(run.substr(room));
  });
}

ReadResult LineReader::ReadWholeLine(std::string& line) {
  line.clear();
  return ReadInto(line, [](std::string& into, std::string_view run) { into.append(run); });
}

long MemoryInput::ReadSome(char* buffer, int size) {
  const std::size_t count = std::min<std::size_t>(bytes_.size(), std::min(size, chunk_));
  std::memcpy(buffer, bytes_.data(), count);
  bytes_.remove_prefix(count);
  return static_cast<long>(count);
}

}  // namespace kaplor
