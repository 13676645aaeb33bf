// Cutting views without std::string_view::substr, whose bounds check
// throws: the compiler keeps it a call, and the scanners cut views in
// every item of a line (realistic 24.8 to 24.6, the check 46.1 to 45.7
// instructions per byte, bench/compare.sh). from must lie within the
// text: checked in the checked builds.
#ifndef KAPLOR_TEXT_VIEWS_H
#define KAPLOR_TEXT_VIEWS_H

#include <cstddef>
#include <string_view>

#include "text/debug_check.h"

namespace kaplor {

// text from from on, at most count bytes of it.
inline std::string_view Cut(std::string_view text, std::size_t from,
                            std::size_t count = std::string_view::npos) {
  KAPLOR_CHECK(from <= text.size());
  const std::size_t rest = text.size() - from;
  return {text.data() + from, count < rest ? count : rest};
}

}  // namespace kaplor

#endif
