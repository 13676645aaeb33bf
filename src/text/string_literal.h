// dBase III string literals for text the program writes itself (SAY text
// pieces and pictures). Text without a double quote is enclosed in double
// quotes unchanged. Otherwise apostrophes are used if the text holds none,
// else square brackets if it holds no ']' and at most one apostrophe; any
// other text becomes several literals joined by " + ".
#ifndef KAPLOR_TEXT_STRING_LITERAL_H
#define KAPLOR_TEXT_STRING_LITERAL_H

#include <string_view>

#include "text/text_sink.h"

namespace kaplor {

void WriteStringLiteral(TextSink& out, std::string_view text);

}  // namespace kaplor

#endif
