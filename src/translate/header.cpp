#include "translate/header.h"

#include <algorithm>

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

bool MarksGeneratedFile(std::string_view line) {
  return !line.empty() && line.front() == '*' && line.find(kHeaderMark) != std::string_view::npos;
}

}  // namespace kaplor
