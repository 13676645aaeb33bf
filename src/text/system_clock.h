// The current date and time, as the operating system tells it. The program
// asks the real clock, or a fixed moment when the environment gives one;
// tests give a fixed one.
#ifndef KAPLOR_TEXT_SYSTEM_CLOCK_H
#define KAPLOR_TEXT_SYSTEM_CLOCK_H

#include <cstdint>

namespace kaplor {

struct SystemDate {
  std::uint16_t Year;  // with its century
  std::uint8_t Month;  // 1 to 12
  std::uint8_t Day;    // 1 to 31
};

struct SystemTime {
  std::uint8_t Hour;        // 0 to 23
  std::uint8_t Minute;      // 0 to 59
  std::uint8_t Second;      // 0 to 59
  std::uint8_t Hundredths;  // 0 to 99
};

// Date and time from one reading of the clock, so that a reading at
// midnight cannot pair the new day with the old time.
struct ClockReading {
  SystemDate Date;
  SystemTime Time;
};

class SystemClock {
 public:
  virtual ~SystemClock() = default;
  virtual ClockReading ReadClock() const = 0;
};

class FixedClock final : public SystemClock {
 public:
  explicit FixedClock(ClockReading reading) : reading_(reading) {}
  ClockReading ReadClock() const override { return reading_; }

 private:
  ClockReading reading_;
};

}  // namespace kaplor

#endif
