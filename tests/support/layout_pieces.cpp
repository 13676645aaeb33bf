/*
 * Strings randomly drawn fragments together into one line, so that markers, quotes, names and odd
 * bytes meet in many orders. The draws come from the caller's engine and advance it.
 */
#include "support/layout_pieces.h"

#include <vector>

namespace kaplor::testkit {

std::string RandomLayoutLine(std::mt19937& random) {
  static const std::vector<std::string> kPieces = {
      " ",
      "    ",
      "Name:",
      "x",
      "&",
      "AT&T",
      "\"",
      "'",
      "<",
      ">",
      "!",
      "<a",
      ">a",
      "<name",
      ">total",
      "!\"99\"",
      "!\"@!",
      "!a",
      "!A",
      "!b",
      "!q",
      "! ",
      "<a+b",
      ">a+b",
      "<NIL",
      ">NIL",
      ">iif(a,b,c)",
      ">f(",
      ">a//b",
      "\t",
      "\xC3\xA9",
      "\x80",
      "<a!",
      "!\"",
      "\"x\"",
      "-----",
      "<<a",
      ">>b",
      "!!",
      "\f",
      std::string(1, '\0'),
  };
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::uniform_int_distribution<int> count(0, 40);
  std::string line;
  // A skipped piece still uses up its turn, so a line can hold fewer than the number drawn.
  for (int n = count(random); n > 0; --n) {
    const std::string& chosen = kPieces[piece(random)];
    // NUL and form feed now and then only.
    if ((chosen[0] == '\0' || chosen[0] == '\f') && piece(random) % 4 != 0) continue;
    line += chosen;
  }
  // One line in 41 gets a run of 60 to 300 letters: 60 + 0 * 6 up to 60 + 40 * 6.
  if (count(random) == 0)
    line += std::string(60 + static_cast<std::size_t>(count(random)) * 6, 'w');
  return line;
}

}  // namespace kaplor::testkit
