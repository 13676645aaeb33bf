// Layout lines built at random from the pieces of the layout language and
// the near misses around them (markers without names, open quotes,
// undefined symbols, tabs, NUL, form feeds, UTF-8 and stray high bytes),
// for tests that run two ways of the engine against each other.
#ifndef KAPLOR_TESTS_SUPPORT_LAYOUT_PIECES_H
#define KAPLOR_TESTS_SUPPORT_LAYOUT_PIECES_H

#include <random>
#include <string>

namespace kaplor::testkit {

// One line, without its end: up to 40 pieces, now and then a long run.
std::string RandomLayoutLine(std::mt19937& random);

}  // namespace kaplor::testkit

#endif
