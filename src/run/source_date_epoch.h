// SOURCE_DATE_EPOCH, the reproducible-builds convention: a moment in
// seconds since 1970-01-01 00:00 UTC that replaces the time of the run, so
// that a regenerated file is byte for byte the same.
#ifndef KAPLOR_RUN_SOURCE_DATE_EPOCH_H
#define KAPLOR_RUN_SOURCE_DATE_EPOCH_H

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/system_clock.h"

namespace kaplor {

// 9999-12-31 23:59:59 UTC, the last moment with a four-digit year.
inline constexpr std::int64_t kLastSourceDateEpoch = 253402300799;

// The moment in UTC; nothing for a value that is not a decimal integer
// from 0 to kLastSourceDateEpoch (an empty one included).
std::optional<ClockReading> ParseSourceDateEpoch(std::string_view value);

// seconds since 1970-01-01 00:00 UTC as a UTC date and time; seconds is 0
// to kLastSourceDateEpoch.
ClockReading UtcReading(std::int64_t seconds);

}  // namespace kaplor

#endif
