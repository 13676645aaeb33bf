// The current local date and time, as the operating system tells it. The
// program asks the real clock; tests give a fixed one.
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

class SystemClock {
 public:
  virtual ~SystemClock() = default;
  virtual SystemDate GetSystemDate() const = 0;
  virtual SystemTime GetSystemTime() const = 0;
};

}  // namespace kaplor

#endif
