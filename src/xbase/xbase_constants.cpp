/*
 * Evaluates constants: NumberValue() turns a token into a double, and FoldBinary() picks the
 * operation by the types of its two operands, then by the operator. An empty optional means the
 * operator is not folded. The only state kept between calls is the caller's storage, which owns
 * the joined strings.
 */
#include "xbase/xbase_constants.h"

#include <cmath>

#include "text/char_class.h"

namespace kaplor {
namespace {

using enum ConstantType;

ConstantValue Logical(bool truth) {
  ConstantValue value;
  value.Type = kLogical;
  value.Truth = truth;
  return value;
}

ConstantValue Number(double number) {
  ConstantValue value;
  value.Type = kNumber;
  value.Number = number;
  return value;
}

bool IsComparison(std::string_view op) {
  return op == "=" || op == "==" || op == "!=" || op == "<>" || op == "#" || op == "<" ||
         op == ">" || op == "<=" || op == ">=";
}

// a op b of two numbers, or of two logicals as 0 and 1.
bool Compare(std::string_view op, double a, double b) {
  if (op == "=" || op == "==") return a == b;
  if (op == "<") return a < b;
  if (op == ">") return a > b;
  if (op == "<=") return a <= b;
  if (op == ">=") return a >= b;
  // What is left is "!=", "<>" or "#", since FoldBinary() asks IsComparison() before it calls
  // this.
  return a != b;
}

}  // namespace

double NumberValue(std::string_view token) {
  double value = 0;
  if (token.size() > 2 && token[0] == '0' && UpCase(token[1]) == 'X') {
    for (const char c : token.substr(2)) {
      const char up = UpCase(c);
      value = value * 16 + (up >= 'A' ? up - 'A' + 10 : up - '0');
    }
    return value;
  }
  // Stays 0 until the point, as 0 times 10 is 0, then grows tenfold with each decimal: "12.50" is
  // 1250 over 100, so 12.5.
  double scale = 0;
  for (const char c : token) {
    if (c == '.') {
      scale = 1;
      continue;
    }
    value = value * 10 + (c - '0');
    scale *= 10;
  }
  return scale > 0 ? value / scale : value;
}

std::optional<ConstantValue> FoldBinary(std::string_view op, const ConstantValue& left,
                                        const ConstantValue& right,
                                        std::forward_list<std::string>& storage) {
  if (left.Type == kNone || right.Type == kNone) return std::nullopt;
  if (left.Type == kNumber && right.Type == kNumber) {
    const double a = left.Number;
    const double b = right.Number;
    if (op == "+") return Number(a + b);
    if (op == "-") return Number(a - b);
    if (op == "*") return Number(a * b);
    // Must come before both operations, which would otherwise yield an infinity or a NaN as a
    // constant.
    if ((op == "/" || op == "%") && b == 0) return std::nullopt;
    if (op == "/") return Number(a / b);
    // The remainder takes the sign of the left operand: -7 % 3 is -1.
    if (op == "%") return Number(std::fmod(a, b));
    if (op == "^" || op == "**") return Number(std::pow(a, b));
    if (IsComparison(op)) return Logical(Compare(op, a, b));
    return std::nullopt;
  }
  if (left.Type == kLogical && right.Type == kLogical && IsComparison(op)) {
    return Logical(Compare(op, left.Truth ? 1 : 0, right.Truth ? 1 : 0));
  }
  if (left.Type == kString && right.Type == kString) {
    if (op == "+") {
      ConstantValue joined;
      joined.Type = kString;
      // A list node does not move when others are added, so the views in earlier results stay
      // valid, but only as long as storage lives.
      storage.emplace_front(left.Text);
      storage.front() += right.Text;
      joined.Text = storage.front();
      return joined;
    }
    if (op == "==") return Logical(left.Text == right.Text);
    if (op == "$") return Logical(right.Text.find(left.Text) != std::string_view::npos);
    return std::nullopt;
  }
  // Against NIL any constant is known equal or not.
  if ((left.Type == kNil || right.Type == kNil) && left.Type != kNone && right.Type != kNone) {
    // NIL == 5 gives false and NIL <> 5 true; other operators fall through to nothing.
    const bool both = left.Type == kNil && right.Type == kNil;
    if (op == "==" || op == "=") return Logical(both);
    if (op == "!=" || op == "<>" || op == "#") return Logical(!both);
  }
  return std::nullopt;
}

}  // namespace kaplor
