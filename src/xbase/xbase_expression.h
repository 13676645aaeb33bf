// Judging a field's name as xBase code, the way a Clipper-compatible
// compiler (Harbour, the judge) takes the command KAPLOR writes for it:
// "@ r,c SAY name" passes name to a call (DevOut), "@ r,c GET name" needs
// a variable it can assign to.
#ifndef KAPLOR_XBASE_XBASE_EXPRESSION_H
#define KAPLOR_XBASE_XBASE_EXPRESSION_H

#include <string_view>

namespace kaplor {

struct ExpressionJudgement {
  // The literals close, and the parentheses, brackets and braces outside
  // them pair up.
  bool Balanced = true;
  // One expression, as the compiler takes it for a SAY: names, calls,
  // ALIAS->name, subscripts, members, macros, literals, arrays, code
  // blocks, operators and assignments, and a reference @name.
  bool IsExpression = false;
  // As the compiler takes it for a GET: a name but NIL, ALIAS->name,
  // &name, a subscript, a member, such an expression in parentheses, an
  // assignment with ":=" to one, or IIF() of two of them.
  bool IsAssignable = false;
};

ExpressionJudgement JudgeExpression(std::string_view code);

// The judge's fast path, for a SAY: true when code is one of the common
// forms the compiler takes, read in one pass over its tokens: names,
// ALIAS->name, plain numbers and strings, calls with the number of
// arguments the compiler checks, IIF() of three with a condition that is
// no constant, parentheses, unary and binary operators between operands
// that are no constants (so nothing is folded). false says nothing: the
// judge decides. It takes nothing the judge reads its own way: brackets,
// braces, macros, members, comments, assignments, the compiler's own
// literals, .T., NIL.
bool QuickSayAccepts(std::string_view code);

// The literals of code close, and its brackets pair outside them.
bool IsBalanced(std::string_view code);

// Whether a comment begins in code: "//", "&&" or "/*" outside its
// literals. In a field's name the compiler then loses the rest of the
// command, its picture included, or reads on over the lines that follow.
bool CommentBeginsIn(std::string_view code);

// Whether rest, the line right after a field without a picture, reads as
// the field's expression going on: a blank, a binary operator (+ - * / $
// % ^), a blank, then a string literal or a function call. The blank
// ended the name, and the rest shows as text.
bool ContinuesExpression(std::string_view rest);

}  // namespace kaplor

#endif
