#ifndef KAPLOR_TEXT_FIND_BYTES_H
#define KAPLOR_TEXT_FIND_BYTES_H

#include <string_view>

namespace kaplor {

// Index of the first byte of text that equals a, b or c; text.size() when
// there is none. Looks at 16 or 8 bytes at a time: the line reader and the
// screen-line scanner spend most of their time here.
std::size_t FindAnyOf(std::string_view text, char a, char b, char c);

}  // namespace kaplor

#endif
