// KAPLOR_CHECK(condition): a precondition a fast path rests on, checked in
// debug builds and in the sanitizer and fuzz builds (which define
// KAPLOR_CHECKS), and compiled away in a release build. A broken one stops
// the program with the file, the line and the condition: it is a fault of
// the program, never of its input.
#ifndef KAPLOR_TEXT_DEBUG_CHECK_H
#define KAPLOR_TEXT_DEBUG_CHECK_H

#include <cstdint>
#include <string_view>

#if !defined(NDEBUG) && !defined(KAPLOR_CHECKS)
#define KAPLOR_CHECKS 1
#endif

namespace kaplor {

// Whether the checks are compiled in: the tests of the checks need them.
#if defined(KAPLOR_CHECKS)
inline constexpr bool kChecksOn = true;
#else
inline constexpr bool kChecksOn = false;
#endif

[[noreturn]] void CheckFailed(const char* file, int line, const char* condition);

// Whether inner lies inside outer, as a view into a buffer must; an empty
// view reads nothing and lies anywhere.
inline bool IsInside(std::string_view inner, std::string_view outer) {
  if (inner.empty()) return true;
  const auto begin = reinterpret_cast<std::uintptr_t>(inner.data());
  const auto outer_begin = reinterpret_cast<std::uintptr_t>(outer.data());
  return begin >= outer_begin && begin + inner.size() <= outer_begin + outer.size();
}

}  // namespace kaplor

#if defined(KAPLOR_CHECKS)
#define KAPLOR_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::kaplor::CheckFailed(__FILE__, __LINE__, #condition))
#else
#define KAPLOR_CHECK(condition) static_cast<void>(0)
#endif

#endif
