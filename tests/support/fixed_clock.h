/*
 * Stands in for SystemClock and answers with the date and time it was built with, so what is
 * derived from them stays repeatable.
 */
#ifndef KAPLOR_TESTS_SUPPORT_FIXED_CLOCK_H
#define KAPLOR_TESTS_SUPPORT_FIXED_CLOCK_H

#include "text/system_clock.h"

namespace kaplor::testkit {

class FixedClock final : public SystemClock {
 public:
  FixedClock(SystemDate date, SystemTime time) : date_(date), time_(time) {}
  SystemDate GetSystemDate() const override { return date_; }
  SystemTime GetSystemTime() const override { return time_; }

 private:
  SystemDate date_;
  SystemTime time_;
};

}  // namespace kaplor::testkit

#endif
