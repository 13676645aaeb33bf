// dBase III string literals for text the program writes itself (SAY text
// pieces and pictures). Text without a double quote is enclosed in double
// quotes unchanged. Otherwise apostrophes, then square brackets, are used if
// the text does not hold them; text holding '"', '\'' and ']' becomes
// several literals joined by " + ".
#ifndef KAPLOR_TEXT_STRING_LITERAL_H
#define KAPLOR_TEXT_STRING_LITERAL_H

#include <string_view>

#include "text/text_sink.h"

namespace kaplor {

void WriteStringLiteral(TextSink& out, std::string_view text);

}  // namespace kaplor

#endif
