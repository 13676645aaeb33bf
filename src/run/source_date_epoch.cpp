#include "run/source_date_epoch.h"

namespace kaplor {

std::optional<ClockReading> ParseSourceDateEpoch(std::string_view value) {
  if (value.empty()) return std::nullopt;
  std::int64_t seconds = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    seconds = seconds * 10 + (c - '0');
    // Checked at every digit, so no value of any length can overflow.
    if (seconds > kLastSourceDateEpoch) return std::nullopt;
  }
  return UtcReading(seconds);
}

ClockReading UtcReading(std::int64_t seconds) {
  const std::int64_t days = seconds / 86400;
  const std::int64_t in_day = seconds % 86400;
  // Days since 1970-01-01 to a proleptic Gregorian date, counted in
  // 400-year eras from 0000-03-01 (so the leap day ends a year).
  const std::int64_t z = days + 719468;
  const std::int64_t era = z / 146097;
  const std::int64_t day_of_era = z - era * 146097;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t month_index = (5 * day_of_year + 2) / 153;
  const std::int64_t day = day_of_year - (153 * month_index + 2) / 5 + 1;
  const std::int64_t month = month_index < 10 ? month_index + 3 : month_index - 9;
  const std::int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return {{static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month),
           static_cast<std::uint8_t>(day)},
          {static_cast<std::uint8_t>(in_day / 3600), static_cast<std::uint8_t>(in_day / 60 % 60),
           static_cast<std::uint8_t>(in_day % 60), 0}};
}

}  // namespace kaplor
