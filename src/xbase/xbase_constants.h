// The values a Clipper-compatible compiler (Harbour, the judge) computes
// as it compiles: literals, and operators on them where it folds them.
// Which it folds is what its verdicts show: arithmetic of numbers (but a
// division or remainder by zero), strings joined by '+', every comparison
// of two numbers or two logicals, "==" and '$' of strings, equality and
// inequality of NIL with any constant, .NOT. of a logical. Everything else
// is left to run time.
#ifndef KAPLOR_XBASE_XBASE_CONSTANTS_H
#define KAPLOR_XBASE_XBASE_CONSTANTS_H

#include <forward_list>
#include <optional>
#include <string>
#include <string_view>

namespace kaplor {

enum class ConstantType { kNone, kNumber, kString, kLogical, kNil, kArray, kBlock };

struct ConstantValue {
  ConstantType Type = ConstantType::kNone;
  double Number = 0;
  // Of a string, without its delimiters; in the code, or in the storage
  // given to FoldBinary.
  std::string_view Text;
  bool Truth = false;  // of a logical
};

// The value of a number token: decimal, or hexadecimal after "0x".
double NumberValue(std::string_view token);

// left op right where the compiler computes it; nothing where it does not.
// Strings joined are kept in storage.
std::optional<ConstantValue> FoldBinary(std::string_view op, const ConstantValue& left,
                                        const ConstantValue& right,
                                        std::forward_list<std::string>& storage);

}  // namespace kaplor

#endif
