#include "xbase/xbase_expression.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <forward_list>
#include <string>

#include "text/char_class.h"
#include "text/short_string.h"
#include "xbase/own_literals.h"
#include "xbase/xbase_constants.h"
#include "xbase/xbase_lexer.h"

namespace kaplor {
namespace {

using enum XbaseTokenKind;

// What an operand is, as far as the compiler's checks go.
enum class Form {
  kVariable,      // assignable: a name, a field, a subscript, a member
  kAssignment,    // x := y, assignable too
  kValue,         // anything else that can be subscripted
  kCall,          // a call: no alias, no reference to it but by @
  kConstant,      // a number, string, logical, NIL or code block
  kArray,         // an array literal
  kComplexMacro,  // &(expr): assigned to by :=, ++ and --, not by a GET
  kReference,     // @name: only as a whole argument
};

struct Operand {
  Form form = Form::kValue;
  // The value the compiler computes for it as it compiles, if any.
  ConstantValue folded;
  // What stands at its top for the check of an array index: a literal of
  // that type (a unary '+' before it counts for nothing), or .AND., .OR.
  // and .NOT.
  ConstantType literal = ConstantType::kNone;
  bool logical_operator = false;
  // A name alone, or in parentheses: "x := x + 1" becomes "x += 1".
  std::string_view name;
  // At its top an arithmetic operator whose left operand is that name.
  std::string_view arithmetic_on;
  // A name called without arguments, which may be passed by reference.
  bool bare_call = false;
};

bool Assignable(Form form) {
  return form == Form::kVariable || form == Form::kAssignment || form == Form::kComplexMacro;
}

constexpr std::array<std::string_view, 7> kArithmetic = {"+", "-", "*", "/", "%", "^", "**"};
constexpr std::array<std::string_view, 8> kAssignments = {
    ":=", "+=", "-=", "*=", "/=", "%=", "^=", "**="};

bool IsOneOf(const XbaseToken& token, const auto& list) {
  if (token.Kind != kPunctuation) return false;
  for (const std::string_view p : list) {
    if (token.Is(p)) return true;
  }
  return false;
}
bool IsLogicalOperator(const XbaseToken& token) { return token.Is(".AND.") || token.Is(".OR."); }
// IIF() and IF(), which the compiler reads as its own.
bool IsIif(std::string_view name) {
  return SameIgnoringCase(name, "IIF") || SameIgnoringCase(name, "IF");
}
// How tightly token binds as a binary operator, loosest first: .OR.,
// .AND., (.NOT.,) the comparisons and '$', + and -, * / %, ^ and **; 0 for
// any other token. By its first character: every token asks it.
constexpr int kNotBinding = 3;
int Binding(const XbaseToken& token) {
  if (token.Kind != kPunctuation) return 0;
  const std::string_view text = token.Text;
  const bool alone = text.size() == 1;
  switch (text.front()) {
    case '.':
      return token.Is(".OR.") ? 1 : token.Is(".AND.") ? 2 : 0;
    case '=':
      // "=" and "=="; "=>" parts a hash's key from its value.
      return token.Is("=>") ? 0 : 4;
    case '#':
    case '$':
      return alone ? 4 : 0;
    case '<':
    case '>':
      return alone || text[1] == '=' || text[1] == '>' ? 4 : 0;
    case '!':
      return token.Is("!=") ? 4 : 0;
    case '+':
    case '-':
      return alone ? 5 : 0;
    case '/':
    case '%':
      return alone ? 6 : 0;
    case '*':
      return alone ? 6 : token.Is("**") ? 7 : 0;
    case '^':
      return alone ? 7 : 0;
    default:
      return 0;
  }
}

bool IsAssignment(const XbaseToken& token) { return IsOneOf(token, kAssignments); }

// The standard functions whose number of arguments the compiler checks.
struct Arity {
  std::string_view Name;
  int Least;
  int Most;  // -1: no limit
};
constexpr Arity kArities[] = {
    {"AADD", 2, 2},     {"ABS", 1, 1},     {"ASC", 1, 1},       {"AT", 2, 2},
    {"BOF", 0, 0},      {"BREAK", 0, 1},   {"CDOW", 1, 1},      {"CHR", 1, 1},
    {"CMONTH", 1, 1},   {"COL", 0, 0},     {"CTOD", 1, 1},      {"DATE", 0, 0},
    {"DAY", 1, 1},      {"DELETED", 0, 0}, {"DEVPOS", 2, 2},    {"DOW", 1, 1},
    {"DTOC", 1, 1},     {"DTOS", 1, 1},    {"EMPTY", 1, 1},     {"EOF", 0, 0},
    {"EVAL", 1, -1},    {"EXP", 1, 1},     {"FCOUNT", 0, 0},    {"FIELD", 1, 1},
    {"FILE", 1, 1},     {"FOUND", 0, 0},   {"INKEY", 0, 2},     {"INT", 1, 1},
    {"LASTREC", 0, 0},  {"LEFT", 2, 2},    {"LEN", 1, 1},       {"LOG", 1, 1},
    {"LOWER", 1, 1},    {"LTRIM", 1, 1},   {"MAX", 2, 2},       {"MIN", 2, 2},
    {"MONTH", 1, 1},    {"PCOL", 0, 0},    {"PCOUNT", 0, 0},    {"PROW", 0, 0},
    {"RECCOUNT", 0, 0}, {"RECNO", 0, 0},   {"REPLICATE", 2, 2}, {"ROUND", 2, 2},
    {"ROW", 0, 0},      {"RTRIM", 1, 1},   {"SECONDS", 0, 0},   {"SELECT", 0, 1},
    {"SETPOS", 2, 2},   {"SPACE", 1, 1},   {"SQRT", 1, 1},      {"STR", 1, 3},
    {"SUBSTR", 2, 3},   {"TIME", 0, 0},    {"TRANSFORM", 2, 2}, {"TRIM", 1, 1},
    {"TYPE", 1, 1},     {"UPPER", 1, 1},   {"VAL", 1, 1},       {"VALTYPE", 1, 1},
    {"WORD", 1, 1},     {"YEAR", 1, 1},
};

bool ArgumentsFit(std::string_view name, int count) {
  for (const Arity& arity : kArities) {
    if (SameIgnoringCase(name, arity.Name)) {
      return count >= arity.Least && (arity.Most < 0 || count <= arity.Most);
    }
  }
  return true;
}

// A recursive descent over the tokens that only judges: it fails at the
// first thing the compiler refuses. Nesting is bounded by the name's
// length; deeper than kMaxDepth it fails.
class Judge {
 public:
  explicit Judge(std::string_view code) : lexer_(code) { Advance(); }

  // The whole code as a SAY's expression.
  Operand Whole() {
    const Operand operand = Expression(true);
    if (token_.Kind != kEnd) Fail();
    return operand;
  }
  bool Failed() const { return failed_ || late_failed_; }

 private:
  static constexpr int kMaxDepth = 200;

  // The binding of a binary operator is worked out once for each token.
  void Advance() {
    token_ = lexer_.Next();
    binding_ = Binding(token_);
  }
  void Fail() {
    failed_ = true;
    token_ = {kError, {}};
  }
  // A check the compiler makes once it has read the whole expression: an
  // assignment to what is no variable, a standard function's number of
  // arguments, IIF()'s condition. It skips them in a code block that is
  // not the last of a list in parentheses, which it drops unused.
  void LateFail() { late_failed_ = true; }
  bool Accept(std::string_view punctuation) {
    if (!token_.Is(punctuation)) return false;
    Advance();
    return true;
  }
  void Expect(std::string_view punctuation) {
    if (!Accept(punctuation)) Fail();
  }
  static Operand Of(Form form) {
    Operand operand;
    operand.form = form;
    return operand;
  }

  // An expression, or with reference_allowed (a whole argument) @name.
  Operand Expression(bool reference_allowed) {
    if (++depth_ > kMaxDepth) Fail();
    Operand operand;
    if (reference_allowed && Accept("@")) {
      const Operand referred = Postfix();
      // Of a call, only a name's without arguments: @f(), not @f(x).
      const bool referable =
          referred.form == Form::kVariable || (referred.form == Form::kCall && referred.bare_call);
      if (!referable || aliased_ || parenthesized_) Fail();
      operand = Of(Form::kReference);
    } else {
      operand = Binary(kLowest, true);
    }
    --depth_;
    return operand;
  }

  // The loosest binding of a binary operator.
  static constexpr int kLowest = 1;

  // Operands joined by binary operators that bind at least as tightly as
  // least; the first operand may be assigned to when may_assign.
  Operand Binary(int least, bool may_assign) {
    Operand left = Unary(may_assign);
    while (!failed_ && binding_ != 0 && binding_ >= least) {
      const XbaseToken op = token_;
      const int binding = binding_;
      Advance();
      const Operand right = Binary(binding + 1, false);
      left = Combine(op, left, right);
    }
    return left;
  }

  // What the compiler makes of left op right: numbers with numbers and
  // strings joined are computed, and a logical constant that decides
  // nothing drops out (.F. .OR. x is x), after the check of an index.
  Operand Combine(const XbaseToken& op, const Operand& left, const Operand& right) {
    Operand result = Of(Form::kValue);
    if (IsLogicalOperator(op)) {
      // .F. .OR. x and .T. .AND. x are x; .T. .OR. x and .F. .AND. x
      // the constant, on either side.
      const bool neutral = op.Is(".AND.");
      const auto is = [](const Operand& operand, bool truth) {
        return operand.folded.Type == ConstantType::kLogical && operand.folded.Truth == truth;
      };
      if (is(left, neutral)) {
        result = right;
      } else if (is(right, neutral)) {
        result = left;
      } else if (is(left, !neutral)) {
        result = left;
      } else if (is(right, !neutral)) {
        result = right;
      }
      result.literal = ConstantType::kNone;
      result.logical_operator = true;
      result.name = result.arithmetic_on = {};
      return result;
    }
    if (const std::optional<ConstantValue> folded =
            FoldBinary(op.Text, left.folded, right.folded, strings_)) {
      result.folded = *folded;
    }
    if (IsOneOf(op, kArithmetic)) result.arithmetic_on = left.name;
    return result;
  }

  // A prefix operator or none, then an operand. The first operand of an
  // expression may be assigned to, and so may any after a prefix
  // operator but '+', which the compiler drops: a - -b := c is
  // a - (-(b := c)), a - +b := c is a - b := c.
  Operand Unary(bool may_assign) {
    // A unary '+' changes nothing: +a is a for the compiler.
    if (Accept("+")) return Unary(may_assign);
    if (Accept("-")) {
      const Operand inner = Unary(true);
      Operand operand = Of(Form::kValue);
      if (inner.folded.Type == ConstantType::kNumber) {
        operand.folded = inner.folded;
        operand.folded.Number = -operand.folded.Number;
      }
      return operand;
    }
    if (Accept("!") || Accept(".NOT.")) {
      // It takes the comparisons and what binds tighter.
      const Operand inner = Binary(kNotBinding + 1, true);
      Operand operand = Of(Form::kValue);
      operand.logical_operator = true;
      if (inner.folded.Type == ConstantType::kLogical) {
        operand.folded = inner.folded;
        operand.folded.Truth = !operand.folded.Truth;
      }
      return operand;
    }
    if (Accept("++") || Accept("--")) {
      while (Accept("+")) {
      }
      if (!Assignable(Postfix().form)) LateFail();
      return Of(Form::kValue);
    }
    Operand operand = Postfix();
    if (IsAssignment(token_)) {
      bool plain = token_.Is(":=");
      if (!may_assign) Fail();
      if (!Assignable(operand.form)) LateFail();
      Advance();
      const Operand value = Expression(false);
      // x := x + y is compiled as x += y, which is no variable.
      if (!operand.name.empty() && SameIgnoringCase(value.arithmetic_on, operand.name))
        plain = false;
      operand = Of(plain ? Form::kAssignment : Form::kValue);
    }
    return operand;
  }

  // An operand with its subscripts, members and postfix ++ or --.
  Operand Postfix() {
    aliased_ = false;
    parenthesized_ = false;
    Operand operand = Primary();
    for (;;) {
      if (failed_) return operand;
      if (Accept("[")) {
        // A bracket literal as the first index the preprocessor reads by
        // what stands inside it: no quote there.
        if (token_.Kind == kString && token_.Text.front() == '[' &&
            token_.Text.find_first_of("\"'") != std::string_view::npos) {
          Fail();
        }
        // A literal has no elements, but an array; the compiler sees that
        // of one in parentheses only at constant indexes.
        const bool array = operand.folded.Type == ConstantType::kArray;
        const bool literal = operand.form == Form::kConstant && !array;
        const bool parenthesized = parenthesized_;
        const bool constant = Indexes();
        if (literal && (!parenthesized || constant)) Fail();
        // An element of an array literal at constant indexes the compiler
        // takes out as it compiles: a value, no variable.
        operand = Of(array && constant ? Form::kValue : Form::kVariable);
        aliased_ = parenthesized_ = false;
      } else if (Accept(":")) {
        operand = Message();
        aliased_ = parenthesized_ = false;
      } else if (token_.Is("++") || token_.Is("--")) {
        if (!Assignable(operand.form)) LateFail();
        Advance();
        return Of(Form::kValue);
      } else if (token_.Is("(") || token_.Is("->")) {
        // Only a name or a macro is called, only a name, a macro, a
        // number or parentheses take an alias.
        Fail();
      } else {
        return operand;
      }
    }
  }

  static Operand Literal(ConstantType type) {
    Operand operand = Of(Form::kConstant);
    operand.folded.Type = operand.literal = type;
    return operand;
  }

  Operand Primary() {
    const XbaseToken token = token_;
    switch (token.Kind) {
      case kNumber: {
        Advance();
        // A date, which the compiler does not compute with.
        if (IsDateNumber(token.Text)) return Literal(ConstantType::kNone);
        if (token_.Is("->")) return Alias();
        Operand operand = Literal(ConstantType::kNumber);
        operand.folded.Number = NumberValue(token.Text);
        return operand;
      }
      case kString: {
        Advance();
        // e"...", d"...", t"...": constants the compiler joins with none.
        if (IsIdentifierStart(token.Text.front())) return Literal(ConstantType::kNone);
        Operand operand = Literal(ConstantType::kString);
        operand.folded.Text = token.Text.substr(1, token.Text.size() - 2);
        return operand;
      }
      case kLogical: {
        Advance();
        Operand operand = Literal(ConstantType::kLogical);
        const char value = UpCase(token.Text[1]);
        operand.folded.Truth = value == 'T' || value == 'Y';
        return operand;
      }
      case kNil:
        Advance();
        return Literal(ConstantType::kNil);
      case kName:
        Advance();
        if (Accept("(")) {
          if (IsIif(token.Text)) return Iif();
          const int count = Arguments();
          if (!ArgumentsFit(token.Text, count)) LateFail();
          Operand call = Of(Form::kCall);
          call.bare_call = count == 0;
          return call;
        }
        if (token_.Is("->")) {
          // FIELD-> takes a field, no expression list.
          return Alias(false, SameIgnoringCase(token.Text, "FIELD") ||
                                  SameIgnoringCase(token.Text, "_FIELD"));
        }
        {
          Operand operand = Of(Form::kVariable);
          operand.name = token.Text;
          return operand;
        }
      case kMacro:
        Advance();
        if (Accept("(")) {
          Arguments();
          return Of(Form::kCall);
        }
        if (token_.Is("->")) return Alias();
        return Of(Form::kVariable);
      case kMacroParen:
        Advance();
        Expect("(");
        Expression(false);
        Expect(")");
        if (Accept("(")) {
          Arguments();
          return Of(Form::kCall);
        }
        return Of(Form::kComplexMacro);
      default:
        break;
    }
    if (Accept("(")) {
      int count = 0;
      Operand inside;
      do {
        const bool late_before = late_failed_;
        inside = Expression(false);
        ++count;
        if (inside.folded.Type == ConstantType::kBlock && token_.Is(",")) {
          late_failed_ = late_before;
        }
      } while (!failed_ && Accept(","));
      Expect(")");
      if (token_.Is("->")) return Alias(true);
      parenthesized_ = true;
      if (count > 1) return Of(Form::kValue);
      // One expression in parentheses is still what it was, but for an
      // assignment, which is a value there, and for the index check.
      Operand operand = inside;
      if (operand.form == Form::kAssignment) operand.form = Form::kValue;
      operand.literal = ConstantType::kNone;
      operand.logical_operator = false;
      operand.arithmetic_on = {};
      return operand;
    }
    if (Accept("{")) {
      if (Accept("|")) return Block();
      if (Accept("=>")) {
        Expect("}");
        return Literal(ConstantType::kArray);
      }
      Elements();
      return Literal(ConstantType::kArray);
    }
    if (Accept("::")) return Message();
    Fail();
    return Of(Form::kValue);
  }

  // A message after ':' or "::": a name, a macro or &(expr), sent or
  // called. The compiler takes no IIF or IF call for one, no QSELF()
  // without arguments, and no NIL at all.
  Operand Message() {
    bool qself = false;
    if (token_.Kind == kMacroParen) {
      Advance();
      Expect("(");
      Expression(false);
      Expect(")");
    } else if (token_.Kind == kName || token_.Kind == kMacro) {
      const XbaseToken name = token_;
      Advance();
      if (name.Kind == kName && token_.Is("(") && IsIif(name.Text)) Fail();
      qself = name.Kind == kName && SameIgnoringCase(name.Text, "QSELF");
    } else {
      Fail();
      return Of(Form::kValue);
    }
    if (!Accept("(")) return Of(Form::kVariable);
    if (Arguments() == 0 && qself) Fail();
    return Of(Form::kCall);
  }

  // After ALIAS: "->" and a field, a macro or an expression list. A
  // macro after an alias in parentheses is a complex macro.
  Operand Alias(bool parenthesized = false, bool field = false) {
    Advance();
    aliased_ = true;
    if (field && token_.Is("(")) Fail();
    if (token_.Kind == kName || token_.Kind == kMacro) {
      const bool macro = token_.Kind == kMacro;
      Advance();
      return Of(macro && parenthesized ? Form::kComplexMacro : Form::kVariable);
    }
    if (Accept("(")) {
      do {
        Expression(false);
      } while (!failed_ && Accept(","));
      Expect(")");
      return Of(Form::kValue);
    }
    Fail();
    return Of(Form::kValue);
  }

  // A subscript's indexes after its '[': none empty, none a logical, NIL,
  // array or code block literal or a logical operator. Whether all are
  // numbers the compiler computes.
  bool Indexes() {
    bool constant = true;
    do {
      const Operand index = Expression(false);
      const ConstantType literal = index.literal;
      if (index.logical_operator || literal == ConstantType::kLogical ||
          literal == ConstantType::kNil || literal == ConstantType::kArray ||
          literal == ConstantType::kBlock) {
        Fail();
      }
      constant = constant && index.folded.Type == ConstantType::kNumber;
    } while (!failed_ && Accept(","));
    Expect("]");
    return constant;
  }

  // A call's arguments after its '(': any of them may be empty or @name.
  // Their number, an empty list none.
  int Arguments() {
    if (Accept(")")) return 0;
    int count = 0;
    do {
      if (!token_.Is(",") && !token_.Is(")")) Expression(true);
      ++count;
    } while (!failed_ && Accept(","));
    Expect(")");
    return count;
  }

  // IIF(c, a, b) after its '(': a condition that is no other constant
  // than a logical, and two values, either empty or @name; assignable
  // when both are.
  Operand Iif() {
    const ConstantValue condition = Expression(false).folded;
    const ConstantType type = condition.Type;
    if (type != ConstantType::kNone && type != ConstantType::kLogical) LateFail();
    const auto branch = [&] {
      return token_.Is(",") || token_.Is(")") ? Of(Form::kValue) : Expression(true);
    };
    Expect(",");
    const Operand a = branch();
    Expect(",");
    const Operand b = branch();
    Expect(")");
    // A constant condition leaves the branch it chooses, which counts as
    // in parentheses.
    if (type == ConstantType::kLogical) {
      parenthesized_ = true;
      return condition.Truth ? a : b;
    }
    const bool assignable = Assignable(a.form) && Assignable(b.form);
    return Of(assignable ? Form::kVariable : Form::kValue);
  }

  // An array literal's elements after its '{': any may be empty or @name;
  // or a hash literal's pairs, KEY => VALUE, none empty.
  void Elements() {
    if (Accept("}")) return;
    bool hash = false;
    bool first = true;
    do {
      if (hash) {
        Expression(false);
        Expect("=>");
        Expression(false);
      } else if (!token_.Is(",") && !token_.Is("}")) {
        Expression(true);
        // A first element followed by "=>" makes a hash literal.
        if (first && Accept("=>")) {
          hash = true;
          Expression(false);
        }
      }
      first = false;
    } while (!failed_ && Accept(","));
    Expect("}");
  }

  // A code block after "{|": names, '|', then one expression or more.
  Operand Block() {
    if (!Accept("|")) {
      do {
        if (token_.Kind != kName) {
          Fail();
          return Literal(ConstantType::kBlock);
        }
        Advance();
      } while (Accept(","));
      Expect("|");
    }
    do {
      Expression(false);
    } while (!failed_ && Accept(","));
    Expect("}");
    return Literal(ConstantType::kBlock);
  }

  XbaseLexer lexer_;
  XbaseToken token_;
  int binding_ = 0;
  bool failed_ = false;
  bool late_failed_ = false;
  // The strings the compiler joins as it compiles.
  std::forward_list<std::string> strings_;
  // The last Postfix() was a field of an alias, or an expression in
  // parentheses: no reference to it.
  bool aliased_ = false;
  bool parenthesized_ = false;
  int depth_ = 0;
};

char Closer(char opener) {
  switch (opener) {
    case '(':
      return ')';
    case '[':
      return ']';
    default:
      return '}';
  }
}

}  // namespace

bool IsBalanced(std::string_view code) {
  // A name is one line at most: no bracket nests deeper than that.
  std::array<char, ShortString::kMaxLength + 1> open;
  std::size_t depth = 0;
  for (CodeReader reader(code); !reader.AtEnd();) {
    const CodePiece piece = reader.Next();
    if (piece.IsLiteral) {
      if (!piece.IsClosed) return false;
      continue;
    }
    const char c = piece.Text.front();
    if (c == '(' || c == '[' || c == '{') {
      if (depth == open.size()) return false;
      open[depth++] = c;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth == 0 || Closer(open[depth - 1]) != c) return false;
      --depth;
    }
  }
  return depth == 0;
}

namespace {

// The unary operators the fast path takes before an operand.
bool IsPlainUnary(const XbaseToken& token) {
  return token.Is("-") || token.Is("+") || token.Is("!") || token.Is(".NOT.");
}

// A string in double quotes or apostrophes holding no '&', and a decimal
// number: literals the compiler reads as they stand.
bool IsPlainLiteral(const XbaseToken& token) {
  if (token.Kind == kString) {
    const char open = token.Text.front();
    return (open == '"' || open == '\'') && token.Text.find('&') == std::string_view::npos;
  }
  if (token.Kind != kNumber) return false;
  return std::all_of(token.Text.begin(), token.Text.end(),
                     [](char c) { return IsDigit(c) || c == '.'; });
}

}  // namespace

bool QuickSayAccepts(std::string_view code) {
  // The lexer skips /* */ and ends at "//": the judge reads comments.
  for (std::size_t at = code.find('/'); at != std::string_view::npos; at = code.find('/', at + 1)) {
    if (at + 1 < code.size() && (code[at + 1] == '/' || code[at + 1] == '*')) return false;
  }
  // What stands before an operand to come: a unary operator, or a binary
  // one and whether its left operand is a lone constant. A constant there
  // would be folded with it, which the judge decides.
  struct Before {
    bool Unary = false;
    bool Binary = false;
    bool LeftConstant = false;
  };
  // An open parenthesis: a call's (its name, its arguments so far, whether
  // the first is a lone constant) or a group's, and what stood before it.
  struct Open {
    std::string_view Call;  // empty for a group
    Before Outside;
    int Arguments = 0;
    bool FirstConstant = false;
    // The argument or group so far is one constant and nothing else.
    bool OnlyConstant = true;
  };
  constexpr std::size_t kMaxOpen = 16;
  std::array<Open, kMaxOpen> open;
  std::size_t depth = 0;
  Before before;
  bool after_operand = false;
  bool constant = false;  // the last operand is a lone constant
  const auto operand = [&](bool is_constant) {
    if (is_constant && (before.Unary || (before.Binary && before.LeftConstant))) return false;
    if (depth > 0 && (!is_constant || before.Binary)) open[depth - 1].OnlyConstant = false;
    before = Before();
    constant = is_constant;
    after_operand = true;
    return true;
  };
  const auto push = [&](std::string_view call) {
    if (depth == kMaxOpen) return false;
    open[depth++] = Open{call, before, 0, false, true};
    before = Before();
    return true;
  };
  XbaseLexer lexer(code);
  XbaseToken token = lexer.Next();
  for (;;) {
    if (!after_operand) {
      if (token.Kind == kName) {
        const std::string_view name = token.Text;
        token = lexer.Next();
        if (token.Is("(")) {
          if (!push(name)) return false;
          token = lexer.Next();
          if (!token.Is(")")) continue;
          // f(): no arguments.
          const Open call = open[--depth];
          if (IsIif(name) || !ArgumentsFit(name, 0)) return false;
          before = call.Outside;
          if (!operand(false)) return false;
          token = lexer.Next();
          continue;
        }
        if (IsIif(name) || SameIgnoringCase(name, "NIL") || SameIgnoringCase(name, "QSELF")) {
          return false;
        }
        if (token.Is("->")) {
          token = lexer.Next();
          if (token.Kind != kName) return false;
          token = lexer.Next();
        }
        if (!operand(false)) return false;
        continue;
      }
      if (IsPlainLiteral(token)) {
        if (!operand(true)) return false;
        token = lexer.Next();
        continue;
      }
      if (token.Is("(")) {
        if (!push({})) return false;
        token = lexer.Next();
        continue;
      }
      if (IsPlainUnary(token) && !before.Unary) {
        before.Unary = true;
        token = lexer.Next();
        continue;
      }
      return false;
    }
    // After an operand.
    if (token.Kind == kEnd) return depth == 0;
    // The judge's own binary operators: every one joins two operands.
    if (Binding(token) != 0) {
      before.Binary = true;
      before.LeftConstant = constant;
      after_operand = false;
      token = lexer.Next();
      continue;
    }
    if (depth == 0) return false;
    Open& inner = open[depth - 1];
    if (token.Is(",")) {
      if (inner.Call.empty()) return false;
      if (inner.Arguments == 0) inner.FirstConstant = inner.OnlyConstant;
      ++inner.Arguments;
      inner.OnlyConstant = true;
      after_operand = false;
      token = lexer.Next();
      // An empty argument: the judge's.
      if (token.Is(",") || token.Is(")")) return false;
      continue;
    }
    if (!token.Is(")")) return false;
    bool result_constant = false;
    if (inner.Call.empty()) {
      result_constant = inner.OnlyConstant;
    } else {
      if (inner.Arguments == 0) inner.FirstConstant = inner.OnlyConstant;
      const int count = inner.Arguments + 1;
      if (IsIif(inner.Call) ? count != 3 || inner.FirstConstant
                            : !ArgumentsFit(inner.Call, count)) {
        return false;
      }
    }
    before = inner.Outside;
    --depth;
    if (!operand(result_constant)) return false;
    token = lexer.Next();
  }
}

ExpressionJudgement JudgeExpression(std::string_view code) {
  ExpressionJudgement judgement;
  judgement.Balanced = IsBalanced(code);
  Judge judge(code);
  const Form form = judge.Whole().form;
  // Right after SAY or GET the preprocessor reads a '[' by itself: "[[a]"
  // is no literal there.
  judgement.IsExpression = !judge.Failed() && !code.starts_with("[[");
  // A GET takes no complex macro &(expr).
  judgement.IsAssignable =
      judgement.IsExpression && Assignable(form) && form != Form::kComplexMacro;
  return judgement;
}

bool CommentBeginsIn(std::string_view code) {
  // Most names hold no '/' or '&': nothing to read then.
  if (std::none_of(code.begin(), code.end(), [](char c) { return c == '/' || c == '&'; })) {
    return false;
  }
  // A bracket literal right after SAY or GET the preprocessor reads by what
  // stands inside it: "//" and "/*" begin comments there.
  if (code.starts_with("[")) {
    const std::string_view inside = code.substr(1, code.find(']') - 1);
    if (inside.find("//") != std::string_view::npos ||
        inside.find("/*") != std::string_view::npos) {
      return true;
    }
  }
  for (CodeReader reader(code); !reader.AtEnd();) {
    const std::size_t at = reader.Position();
    if (reader.Next().IsLiteral || at + 1 >= code.size()) continue;
    const char c = code[at];
    const char next = code[at + 1];
    if ((c == '/' && (next == '/' || next == '*')) || (c == '&' && next == '&')) return true;
  }
  return false;
}

bool ContinuesExpression(std::string_view rest) {
  constexpr std::string_view kOperators = "+-*/$%^";
  if (rest.size() < 4 || rest[0] != ' ' || kOperators.find(rest[1]) == std::string_view::npos ||
      rest[2] != ' ') {
    return false;
  }
  XbaseLexer lexer(rest.substr(3));
  const XbaseToken first = lexer.Next();
  if (first.Kind == kString) return true;
  return first.Kind == kName && lexer.Next().Is("(");
}

}  // namespace kaplor
