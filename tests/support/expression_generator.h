// xBase expressions from a seed, as lists of tokens, for the tests that
// hold the expression reader against a real compiler: operands of every
// kind (names, numbers, literals in the three delimiters, .T., NIL,
// macros, calls, IIF(), aliases, subscripts, members, arrays, code
// blocks, parentheses), unary, binary and postfix operators and
// assignments, and near-misses that a user types (a trailing ',' '.' ';'
// '%', an operator at either end, a byte from 0x80 up glued to a name, '&'
// alone, an unclosed bracket or literal).
//
// Never generated: '!' (the layout's picture character ends a name), a
// blank inside a token, comments, a ';' inside, and subscripts of array
// literals, which the compiler evaluates as it compiles.
#ifndef KAPLOR_TESTS_SUPPORT_EXPRESSION_GENERATOR_H
#define KAPLOR_TESTS_SUPPORT_EXPRESSION_GENERATOR_H

#include <random>
#include <string>
#include <vector>

namespace kaplor::testkit {

using Tokens = std::vector<std::string>;

// An expression, mostly one the compiler takes; a near-miss with
// near_misses.
Tokens GenerateExpression(std::mt19937& random, bool near_misses);

// The tokens joined: without blanks as a field's name in a layout, or
// with 0 to 2 blanks between them as hand-written code.
std::string JoinTokens(const Tokens& tokens);
std::string JoinWithBlanks(const Tokens& tokens, std::mt19937& random);

}  // namespace kaplor::testkit

#endif
