#include "run/posix_clock.h"

#include <time.h>

namespace kaplor {
namespace {

struct LocalNow {
  tm fields{};
  long nanoseconds = 0;
};

LocalNow Now() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  LocalNow local;
  local.nanoseconds = now.tv_nsec;
  ::localtime_r(&now.tv_sec, &local.fields);
  return local;
}

}  // namespace

SystemDate PosixClock::GetSystemDate() const {
  const tm fields = Now().fields;
  return {static_cast<std::uint16_t>(fields.tm_year + 1900),
          static_cast<std::uint8_t>(fields.tm_mon + 1), static_cast<std::uint8_t>(fields.tm_mday)};
}

SystemTime PosixClock::GetSystemTime() const {
  const LocalNow now = Now();
  // A leap second shows as 59.
  const int second = now.fields.tm_sec > 59 ? 59 : now.fields.tm_sec;
  return {static_cast<std::uint8_t>(now.fields.tm_hour),
          static_cast<std::uint8_t>(now.fields.tm_min), static_cast<std::uint8_t>(second),
          static_cast<std::uint8_t>(now.nanoseconds / 10'000'000)};
}

}  // namespace kaplor
