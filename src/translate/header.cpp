/*
 * Writes the comment line that opens an output and recognises it when it is read back. WriteHeader
 * and ReadHeaderLine share only kHeaderMark; each spells out the rest of the layout itself, so a
 * change to one must be made in the other.
 */
#include "translate/header.h"

#include <algorithm>

#include "text/char_class.h"
#include "text/number_format.h"
#include "text/text_helpers.h"

namespace kaplor {

ShortString BareFileName(const ShortString& file_name) {
  ShortString name = file_name;
  // Everything up to the first ':', whatever comes before it, is the drive
  // here; opening a file drops only a letter and ':' (posix_names.h).
  const int drive_end = FirstPos(name, ':');
  if (drive_end > 0) Delete(name, 1, drive_end);
  // Both separators mark directories: '/' is one on this file system.
  const int directory_end = std::max(LastPos(name, '\\'), LastPos(name, '/'));
  // Positions count from 1 and 0 means not found, so the larger is the last separator of either
  // kind: "\OUT/A.PRG" gives 5 and leaves "A.PRG".
  if (directory_end > 0) Delete(name, 1, directory_end);
  return name;
}

void WriteHeader(TextSink& out, const ShortString& out_file_name, const SystemClock& clock) {
  const ClockReading now = clock.ReadClock();
  const SystemTime& time = now.Time;
  const SystemDate& date = now.Date;

  out.Write("* ");
  out.Write(BareFileName(out_file_name).View());
  out.Write(kHeaderMark);
  WriteRightAligned(out, date.Year, 0);
  out.Write('-');
  out.Write(TwoDigits(date.Month).View());
  out.Write('-');
  out.Write(TwoDigits(date.Day).View());
  out.Write(' ');
  out.Write(TwoDigits(time.Hour).View());
  out.Write(':');
  out.Write(TwoDigits(time.Minute).View());
  out.Write(']');
  out.EndLine();
}

HeaderForm ReadHeaderLine(std::string_view line) {
  if (line.substr(0, 1) != "*") return HeaderForm::kNone;
  const std::size_t open = line.find(kHeaderMark);
  if (open == std::string_view::npos) return HeaderForm::kNone;
  // An open of 2 means no name stands between "* " and the mark.
  if (line.substr(0, 2) != "* " || open <= 2) return HeaderForm::kMarked;
  const std::string_view stamp = line.substr(open + kHeaderMark.size());
  const std::size_t dash = stamp.find('-');
  // After the year come exactly 13 characters: "2026-04-07 09:05]" has dash 4 and size 17. This
  // also keeps form[i - dash] in range.
  if (dash == std::string_view::npos || dash == 0 || stamp.size() != dash + 13) {
    return HeaderForm::kMarked;
  }
  const std::string_view form = "-dd-dd dd:dd]";
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    const char c = stamp[i];
    const char want = i < dash ? 'd' : form[i - dash];
    if (want == 'd' ? !IsDigit(c) : c != want) return HeaderForm::kMarked;
  }
  return HeaderForm::kExact;
}

}  // namespace kaplor
