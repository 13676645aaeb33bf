#include "xbase/side_effects.h"

#include <algorithm>
#include <array>

#include "text/char_class.h"
#include "xbase/xbase_lexer.h"

namespace kaplor {
namespace {

// In upper case and sorted. Their values depend on their arguments alone
// (and on settings such as SET DATE, which a screen command cannot
// change); Date(), Time(), RecNo() and the like read a state that changes
// and are not here, nor is Type(), which evaluates a macro.
constexpr std::array<std::string_view, 52> kPureFunctions = {
    "ABS",   "ALLTRIM", "ASC",     "AT",        "CDOW",    "CHR",     "CMONTH",    "CTOD",
    "DAY",   "DESCEND", "DOW",     "DTOC",      "DTOS",    "EMPTY",   "HB_NTOS",   "IF",
    "IIF",   "INT",     "ISALPHA", "ISDIGIT",   "ISLOWER", "ISUPPER", "LEFT",      "LEN",
    "LOG",   "LOWER",   "LTRIM",   "MAX",       "MIN",     "MOD",     "MONTH",     "PADC",
    "PADL",  "PADR",    "RAT",     "REPLICATE", "RIGHT",   "ROUND",   "RTRIM",     "SPACE",
    "SQRT",  "STR",     "STRTRAN", "STRZERO",   "STUFF",   "SUBSTR",  "TRANSFORM", "TRIM",
    "UPPER", "VAL",     "VALTYPE", "YEAR",
};

static_assert(std::is_sorted(kPureFunctions.begin(), kPureFunctions.end()));

// The assignments and increments.
constexpr std::array<std::string_view, 10> kChangingOperators = {
    ":=", "+=", "-=", "*=", "/=", "%=", "^=", "**=", "++", "--",
};

}  // namespace

bool IsPureRuntimeFunction(std::string_view name) {
  if (name.size() > 12) return false;
  char upper[12];
  for (std::size_t i = 0; i < name.size(); ++i) upper[i] = UpCase(name[i]);
  return std::binary_search(kPureFunctions.begin(), kPureFunctions.end(),
                            std::string_view(upper, name.size()));
}

bool MayHaveSideEffect(std::string_view expression) {
  XbaseLexer lexer(expression);
  // The token before, and whether it is a member's name (after ':' or
  // '::'): a method, whatever its name, may change its object.
  XbaseToken before;
  bool member = false;
  for (XbaseToken token = lexer.Next(); token.Kind != XbaseTokenKind::kEnd; token = lexer.Next()) {
    if (token.Kind == XbaseTokenKind::kMacro || token.Kind == XbaseTokenKind::kMacroParen ||
        token.Kind == XbaseTokenKind::kError) {
      return true;
    }
    if (std::any_of(kChangingOperators.begin(), kChangingOperators.end(),
                    [&](std::string_view op) { return token.Is(op); })) {
      return true;
    }
    if (token.Is("(") && before.Kind == XbaseTokenKind::kName &&
        (member || !IsPureRuntimeFunction(before.Text))) {
      return true;
    }
    member = token.Kind == XbaseTokenKind::kName && (before.Is(":") || before.Is("::"));
    before = token;
  }
  return false;
}

}  // namespace kaplor
