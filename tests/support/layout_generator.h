// Realistic screen layouts from a seed: labels with both kinds of quotes,
// GET fields of variables, ALIAS->names and array elements, SAY fields of
// variables and function calls, inline and symbol pictures, comments and
// embedded commands. Drawn to fit a 25 x 80 screen, so most come out clean
// under a check.
#ifndef KAPLOR_TESTS_SUPPORT_LAYOUT_GENERATOR_H
#define KAPLOR_TESTS_SUPPORT_LAYOUT_GENERATOR_H

#include <string>

namespace kaplor::testkit {

// The layout's bytes, lines ended by CR LF.
std::string GenerateLayout(unsigned seed);

}  // namespace kaplor::testkit

#endif
