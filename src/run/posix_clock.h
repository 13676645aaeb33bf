#ifndef KAPLOR_RUN_POSIX_CLOCK_H
#define KAPLOR_RUN_POSIX_CLOCK_H

#include "text/system_clock.h"

namespace kaplor {

// Local time, in the time zone the process runs in.
class PosixClock final : public SystemClock {
 public:
  ClockReading ReadClock() const override;
};

}  // namespace kaplor

#endif
