#ifndef KAPLOR_TEXT_NUMBER_FORMAT_H
#define KAPLOR_TEXT_NUMBER_FORMAT_H

#include <cstdint>
#include <string_view>

#include "text/text_sink.h"

namespace kaplor {

// Decimal, right-aligned in a field of width characters; wider values are
// written in full. Row, column and line numbers are printed this way.
void WriteRightAligned(TextSink& out, std::int64_t value, int width);

}  // namespace kaplor

#endif
