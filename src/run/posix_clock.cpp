/*
 * Takes one reading of the system's real-time clock and splits it into local date and time fields,
 * down to hundredths of a second.
 */
#include "run/posix_clock.h"

#include <time.h>

namespace kaplor {

ClockReading PosixClock::ReadClock() const {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  // A leap second shows as 59.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  // tm counts years from 1900 and months from 0; 987,654,321 ns gives 98 hundredths.
  return {{static_cast<std::uint16_t>(local.tm_year + 1900),
           static_cast<std::uint8_t>(local.tm_mon + 1), static_cast<std::uint8_t>(local.tm_mday)},
          {static_cast<std::uint8_t>(local.tm_hour), static_cast<std::uint8_t>(local.tm_min),
           static_cast<std::uint8_t>(second), static_cast<std::uint8_t>(now.tv_nsec / 10'000'000)}};
}

}  // namespace kaplor
