// Whether evaluating an expression may change something that another
// command sees: an assignment or an increment, a macro (which may hold
// either), or a call of a function that is not one of the runtime's
// whose value depends only on its arguments. The order of such commands
// is the order of their effects, and must stay as the code has it.
#ifndef KAPLOR_XBASE_SIDE_EFFECTS_H
#define KAPLOR_XBASE_SIDE_EFFECTS_H

#include <string_view>

namespace kaplor {

// Whether name (any case) is a function of the runtime whose value
// depends only on its arguments, and which changes nothing.
bool IsPureRuntimeFunction(std::string_view name);

// Whether evaluating expression may have a side effect; also true for
// what does not read as an expression.
bool MayHaveSideEffect(std::string_view expression);

}  // namespace kaplor

#endif
