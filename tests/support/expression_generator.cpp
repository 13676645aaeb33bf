/*
 * Builds random expressions by recursion, with all choices drawn from the caller's engine.
 * GenerateExpression draws a depth from 0 to 3; AddExpression, AddOperand and AddVariable then
 * append to one shared token list and call each other, passing a lower depth for nested
 * expressions until just leaves are left. NearMiss edits the finished list when asked, and the
 * join functions turn a list into text. JoinWithBlanks draws from the engine as well, so a call to
 * it changes the expressions generated after it.
 */
#include "support/expression_generator.h"

#include <array>
#include <string_view>

namespace kaplor::testkit {
namespace {

class Generator {
 public:
  explicit Generator(std::mt19937& random) : random_(random) {}

  Tokens Expression(int depth) {
    Tokens tokens;
    AddExpression(tokens, depth);
    return tokens;
  }

  // Makes one change to the finished list, in place. The result may still read as valid: "5" added
  // after "a" gives "a5", a plain name, once joined without blanks.
  void NearMiss(Tokens& tokens) {
    static constexpr std::array<std::string_view, 6> kTrailing = {",", ".", ";", "%", "+", "*"};
    static constexpr std::array<std::string_view, 6> kLeading = {"*", "/", "=", "$", "%", "->"};
    switch (Pick(8)) {
      case 0:
      case 1:
        tokens.emplace_back(kTrailing[Pick(kTrailing.size())]);
        break;
      case 2:
        // insert takes a std::string, and the conversion from string_view is explicit, so it is
        // written out here; emplace_back constructs the string itself.
        tokens.insert(tokens.begin(), std::string(kLeading[Pick(kLeading.size())]));
        break;
      case 3:
        // A box edge drawn against the name.
        tokens.emplace_back(Pick(2) == 0 ? "\xb3" : "\xc4");
        break;
      case 4:
        // The generated expression is discarded; the lone "&" is the whole result.
        tokens = {"&"};
        break;
      case 5: {
        // A closing bracket dropped, or one too many.
        for (std::size_t i = tokens.size(); i-- > 0;) {
          // Compares whole tokens from the end, so the last closing bracket goes: "f ( a ) + 5"
          // becomes "f ( a + 5". The literal "[z]" is one token and does not match.
          if (tokens[i] == ")" || tokens[i] == "]" || tokens[i] == "}") {
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
            return;
          }
        }
        // Reached when the list holds no closing token, so this bracket has no partner.
        tokens.emplace_back(Pick(2) == 0 ? ")" : "]");
        break;
      }
      case 6:
        // A literal that does not close.
        tokens.emplace_back(Pick(2) == 0 ? "\"x" : "'x");
        break;
      default:
        // Two operands side by side.
        AddOperand(tokens, 0);
        break;
    }
  }

 private:
  // A number from 0 to n - 1, both ends included. n must be at least 1, since 0 - 1 wraps to the
  // largest size_t.
  std::size_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  void AddName(Tokens& tokens) {
    static constexpr std::array<std::string_view, 6> kNames = {"a",  "nfree", "x1",
                                                               "_v", "cname", "o"};
    tokens.emplace_back(kNames[Pick(kNames.size())]);
  }

  // Something a GET can assign to, mostly.
  void AddVariable(Tokens& tokens, int depth) {
    // At depth 0 the draw stops at case 2, so the subscript in case 4 never passes a negative
    // depth on.
    switch (Pick(depth > 0 ? 7 : 3)) {
      case 0:
      case 1:
        AddName(tokens);
        break;
      case 2:
        tokens.emplace_back("&m");
        break;
      case 3:
        AddName(tokens);
        tokens.emplace_back("->");
        AddName(tokens);
        break;
      case 4:
        AddName(tokens);
        tokens.emplace_back("[");
        AddExpression(tokens, depth - 1);
        tokens.emplace_back("]");
        break;
      case 5:
        AddName(tokens);
        tokens.emplace_back(":");
        AddName(tokens);
        break;
      default:
        tokens.insert(tokens.end(), {"::", "b"});
        break;
    }
  }

  // Appends count arguments in parentheses. Callers have a depth above 0, which keeps depth - 1
  // from going negative.
  void AddArguments(Tokens& tokens, int depth, std::size_t count) {
    tokens.emplace_back("(");
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) tokens.emplace_back(",");
      if (Pick(6) == 0) {
        tokens.emplace_back("@");
        AddName(tokens);
      } else if (Pick(8) != 0) {
        // When the draw is 0 the argument stays empty and just its comma stands: three arguments
        // with the middle one empty give "(a,,5)".
        AddExpression(tokens, depth - 1);
      }
    }
    tokens.emplace_back(")");
  }

  void AddOperand(Tokens& tokens, int depth) {
    static constexpr std::array<std::string_view, 12> kConstants = {
        "5", "1.5", ".5", "0x1F", "\"x\"", "'y'", "[z]", ".T.", ".f.", "NIL", "nil", "10"};
    // The first six cases are the ones that need no nested expression, so at depth 0 the choice
    // ends there. A new case that recurses belongs after them, with the count of 16 raised.
    const std::size_t choices = depth > 0 ? 16 : 6;
    switch (Pick(choices)) {
      case 0:
      case 1:
      case 2:
        AddVariable(tokens, depth);
        break;
      case 3:
      case 4:
        tokens.emplace_back(kConstants[Pick(kConstants.size())]);
        break;
      case 5:
        tokens.emplace_back("&m.");
        break;
      case 6:
        tokens.emplace_back(Pick(2) == 0 ? "f" : "date");
        AddArguments(tokens, depth, Pick(3));
        break;
      case 7:
        tokens.emplace_back(Pick(2) == 0 ? "iif" : "IF");
        // One call in four gets two arguments instead of three.
        AddArguments(tokens, depth, Pick(4) == 0 ? 2 : 3);
        break;
      case 8:
        tokens.insert(tokens.end(), {"(", "calias", ")", "->"});
        AddName(tokens);
        break;
      case 9:
        tokens.emplace_back("(");
        AddExpression(tokens, depth - 1);
        if (Pick(4) == 0) {
          tokens.emplace_back(",");
          AddExpression(tokens, depth - 1);
        }
        tokens.emplace_back(")");
        break;
      case 10:
        tokens.emplace_back("{");
        // n is drawn once, before the loop; a draw in the condition would change the limit on each
        // round. 0 gives the empty array "{}".
        for (std::size_t i = 0, n = Pick(3); i < n; ++i) {
          if (i > 0) tokens.emplace_back(",");
          AddExpression(tokens, depth - 1);
        }
        tokens.emplace_back("}");
        break;
      case 11:
        tokens.insert(tokens.end(), {"{", "|"});
        if (Pick(2) == 0) tokens.emplace_back("x");
        tokens.emplace_back("|");
        AddExpression(tokens, depth - 1);
        tokens.emplace_back("}");
        break;
      case 12:
        AddName(tokens);
        tokens.emplace_back(":");
        AddName(tokens);
        AddArguments(tokens, depth, Pick(2));
        break;
      case 13:
        // "&(" is a single token so that JoinWithBlanks cannot put a blank after the "&".
        tokens.insert(tokens.end(), {"&(", "cvar", ")"});
        break;
      case 14:
        // Subscripts of variables and calls only: the compiler evaluates
        // those of literals as it compiles.
        if (Pick(2) == 0) {
          // With the depth lowered, an operand of depth 1 subscripts a bare name or "&m".
          AddVariable(tokens, depth - 1);
        } else {
          tokens.emplace_back("f");
          AddArguments(tokens, depth, Pick(2));
        }
        tokens.emplace_back("[");
        AddExpression(tokens, depth - 1);
        tokens.emplace_back("]");
        break;
      default:
        AddVariable(tokens, depth);
        tokens.emplace_back(Pick(2) == 0 ? "++" : "--");
        break;
    }
  }

  void AddExpression(Tokens& tokens, int depth) {
    // "-" and "+" are listed twice, so each comes up in 2 of 20 draws, the others in 1.
    static constexpr std::array<std::string_view, 20> kBinary = {
        "+",  "-", "*", "/", "%",  "^",  "**",    "$",    "=", "==",
        "<>", "#", "<", ">", "<=", ">=", ".AND.", ".or.", "-", "+"};
    static constexpr std::array<std::string_view, 5> kUnary = {"-", "+", ".NOT.", "++", "--"};
    static constexpr std::array<std::string_view, 4> kAssignments = {":=", "+=", "-=", ":="};
    // Depth 0 goes straight to the default, a plain operand. Above it, 0 and 5 both land there, so
    // a third of the draws are operands and a third binary.
    switch (depth > 0 ? Pick(6) : 0) {
      case 1:
        tokens.emplace_back(kUnary[Pick(kUnary.size())]);
        AddOperand(tokens, depth - 1);
        break;
      case 2:
      case 3:
        AddOperand(tokens, depth - 1);
        tokens.emplace_back(kBinary[Pick(kBinary.size())]);
        // A sign after an operator: "a - -b", which needs its blank.
        if (Pick(4) == 0) tokens.emplace_back(Pick(2) == 0 ? "-" : "+");
        // The right side is a whole expression, so operators can chain without parentheses, as in
        // "a + b * c".
        AddExpression(tokens, depth - 1);
        break;
      case 4:
        AddVariable(tokens, depth - 1);
        tokens.emplace_back(kAssignments[Pick(kAssignments.size())]);
        AddExpression(tokens, depth - 1);
        break;
      default:
        // The depth is passed on unchanged here. The recursion still ends, because AddOperand
        // lowers it before it comes back to AddExpression.
        AddOperand(tokens, depth);
        break;
    }
  }

  std::mt19937& random_;
};

}  // namespace

Tokens GenerateExpression(std::mt19937& random, bool near_misses) {
  Generator generator(random);
  Tokens tokens = generator.Expression(std::uniform_int_distribution<int>(0, 3)(random));
  // Runs after the expression is complete, so from the same engine state both settings of
  // near_misses start from the same expression.
  if (near_misses) generator.NearMiss(tokens);
  return tokens;
}

// Neighbouring tokens can fuse: "a", "-", "-", "b" become "a--b".
std::string JoinTokens(const Tokens& tokens) {
  std::string joined;
  for (const std::string& token : tokens) joined += token;
  return joined;
}

std::string JoinWithBlanks(const Tokens& tokens, std::mt19937& random) {
  std::string joined;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // Blanks go between tokens, not at the ends. 0 is a possible draw, so tokens can still touch.
    if (i > 0) joined.append(std::uniform_int_distribution<std::size_t>(0, 2)(random), ' ');
    joined += tokens[i];
  }
  return joined;
}

}  // namespace kaplor::testkit
