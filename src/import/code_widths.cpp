/*
 * Tells from the tokens of an expression how many cells its value takes, without evaluating
 * anything. Cells knows the few forms whose width can be read off, Width adds whether the value is
 * a number, and NoteCodeWidths stores the result under the variable's name. A value of another
 * form erases the entry, so that no width of an earlier value survives. Statements must therefore
 * be noted in the order of the code.
 */
#include "import/code_widths.h"

#include <optional>
#include <vector>

#include "text/char_class.h"
#include "text/text_helpers.h"
#include "xbase/xbase_lexer.h"

namespace kaplor {
namespace {

// The cells the runtime draws a number in without a picture, and a date
// in the default format.
constexpr std::int64_t kNumberCells = 10;
constexpr std::int64_t kDateCells = 8;

// Tokens up to the end or a comment. They are views into code, which must outlive them.
std::vector<XbaseToken> Tokens(std::string_view code) {
  std::vector<XbaseToken> tokens;
  StatementLexer lexer(code);
  for (XbaseToken token = lexer.Next();
       token.Kind != XbaseTokenKind::kEnd && token.Kind != XbaseTokenKind::kComment;
       token = lexer.Next()) {
    tokens.push_back(token);
  }
  return tokens;
}

// A plain literal's text: "...", '...' or [...].
std::optional<std::string_view> LiteralText(const XbaseToken& token) {
  if (token.Kind != XbaseTokenKind::kString || token.Text.size() < 2) return std::nullopt;
  const char open = token.Text.front();
  if (open != '"' && open != '\'' && open != '[') return std::nullopt;
  return token.Text.substr(1, token.Text.size() - 2);
}

std::optional<std::int64_t> Count(const std::vector<XbaseToken>& argument) {
  if (argument.size() != 1 || argument[0].Kind != XbaseTokenKind::kNumber) return std::nullopt;
  std::int64_t n = 0;
  for (const char c : argument[0].Text) {
    // Tested before the multiplication, so n stays at 1000009 or below and cannot overflow. A
    // sign, a point or a variable gives no count.
    if (!IsDigit(c) || n > 100000) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The width of a value of tokens [begin, end).
std::optional<std::int64_t> Cells(const std::vector<XbaseToken>& tokens, std::size_t begin,
                                  std::size_t end, ColumnRule rule) {
  if (end - begin == 1) {
    const XbaseToken& token = tokens[begin];
    if (token.Kind == XbaseTokenKind::kNumber) {
      // A number token that begins with 0d is a date: 0d20240131 takes 8 cells, 42 takes 10.
      return token.Text.size() > 1 && token.Text[0] == '0' && UpCase(token.Text[1]) == 'D'
                 ? kDateCells
                 : kNumberCells;
    }
    if (const auto text = LiteralText(token)) return ColumnsOf(*text, rule);
    return std::nullopt;
  }
  if (end - begin == 2 && tokens[begin].Is("-") &&
      tokens[begin + 1].Kind == XbaseTokenKind::kNumber) {
    return kNumberCells;
  }
  // A call: NAME ( ARGUMENTS ), the whole value.
  if (end - begin < 3 || tokens[begin].Kind != XbaseTokenKind::kName ||
      !tokens[begin + 1].Is("(") || !tokens[end - 1].Is(")")) {
    return std::nullopt;
  }
  // Starts with one argument, still empty: SPACE() has a single argument without tokens, for which
  // Count gives nothing.
  std::vector<std::vector<XbaseToken>> arguments(1);
  int depth = 0;
  for (std::size_t i = begin + 2; i + 1 < end; ++i) {
    const XbaseToken& token = tokens[i];
    if (token.Is("(") || token.Is("[") || token.Is("{")) ++depth;
    if (token.Is(")") || token.Is("]") || token.Is("}")) {
      // In F(a) + G(b) the first ')' brings the depth to -1: the brackets at the two ends are no
      // pair, and the value is more than one call.
      if (--depth < 0) return std::nullopt;  // the first ')' closed the call
    }
    // Only a comma outside inner brackets parts arguments: PadR(Str(n, 5), 20) has two, and its
    // width is the second, 20.
    if (depth == 0 && token.Is(",")) {
      arguments.emplace_back();
    } else {
      arguments.back().push_back(token);
    }
  }
  const std::string name = UpperCased(tokens[begin].Text);
  if (name == "SPACE" && arguments.size() == 1) return Count(arguments[0]);
  if ((name == "PADR" || name == "PADL" || name == "PADC") && arguments.size() >= 2) {
    return Count(arguments[1]);
  }
  if (name == "REPLICATE" && arguments.size() == 2 && arguments[0].size() == 1) {
    const auto text = LiteralText(arguments[0][0]);
    const auto count = Count(arguments[1]);
    // Columns of the text times the count: Replicate("ab", 3) takes 2 * 3 = 6 cells.
    if (text && count) return ColumnsOf(*text, rule) * *count;
  }
  if (name == "DATE" || name == "CTOD" || name == "STOD" || name == "HB_STOD") return kDateCells;
  return std::nullopt;
}

// A value's cells, and whether it is a number (which a picture may give
// cells after it).
std::optional<ValueKnown> Width(const std::vector<XbaseToken>& tokens, std::size_t begin,
                                std::size_t end, ColumnRule rule) {
  const std::optional<std::int64_t> cells = Cells(tokens, begin, end, rule);
  if (!cells) return std::nullopt;
  // A date literal is a number token as well; its 8 cells keep it from counting as a number here.
  const bool number = tokens[begin].Is("-") ||
                      (tokens[begin].Kind == XbaseTokenKind::kNumber && *cells == kNumberCells);
  return ValueKnown{*cells, number};
}

}  // namespace

std::optional<ValueKnown> ValueWidth(std::string_view expression, ColumnRule rule) {
  const std::vector<XbaseToken> tokens = Tokens(expression);
  // Width looks at the first token, so there must be one.
  if (tokens.empty()) return std::nullopt;
  return Width(tokens, 0, tokens.size(), rule);
}

void NoteCodeWidths(std::string_view statement, ColumnRule rule, CodeWidths& widths) {
  const std::vector<XbaseToken> tokens = Tokens(statement);
  std::size_t at = 0;
  bool declared = false;
  if (!tokens.empty() && tokens[0].Kind == XbaseTokenKind::kName) {
    const std::string first = UpperCased(tokens[0].Text);
    declared = first == "PRIVATE" || first == "PUBLIC" || first == "LOCAL" || first == "STATIC";
    // Steps over the declaring word to the first name of its list.
    if (declared) at = 1;
  }
  while (at + 1 < tokens.size() && tokens[at].Kind == XbaseTokenKind::kName) {
    const std::string name = UpperCased(tokens[at].Text);
    const XbaseToken& op = tokens[at + 1];
    // '=' assigns as a statement; in a declaration's list only ':=' does.
    const bool assigns = op.Is(":=") || (op.Is("=") && at == 0);
    if (!assigns) {
      if (declared && op.Is(",")) {
        // Declared without a value: NIL, no width.
        widths.erase(name);
        // Past the name and its comma. LOCAL a := Space(5), b, c := 7 notes 5 cells for a, forgets
        // b and notes 10 for c.
        at += 2;
        continue;
      }
      // x++, x += 1 and the like change a value's width as they may.
      if (op.Kind == XbaseTokenKind::kPunctuation && op.Text.size() >= 2 && op.Text.back() == '=') {
        widths.erase(name);
      }
      if (op.Is("++") || op.Is("--")) widths.erase(name);
      return;
    }
    // The value: up to a ',' outside brackets, or the end.
    std::size_t end = at + 2;
    int depth = 0;
    // Commas inside brackets belong to the value, as in PadR(x, 20).
    while (end < tokens.size() && !(depth == 0 && tokens[end].Is(","))) {
      if (tokens[end].Is("(") || tokens[end].Is("[") || tokens[end].Is("{")) ++depth;
      if (tokens[end].Is(")") || tokens[end].Is("]") || tokens[end].Is("}")) --depth;
      ++end;
    }
    // An assignment with nothing after its operator has no tokens to measure and counts as
    // unknown.
    const std::optional<ValueKnown> width =
        end > at + 2 ? Width(tokens, at + 2, end, rule) : std::nullopt;
    if (width) {
      widths[name] = *width;
    } else {
      widths.erase(name);
    }
    // Outside a declaration a statement is read for one assignment only; a list goes on after the
    // comma.
    if (!declared || end == tokens.size()) return;
    at = end + 1;
  }
  // The last name of a list, when it has no value: the loop needs a token after the name, so for
  // LOCAL a, b it stops before b.
  if (declared && at < tokens.size() && tokens[at].Kind == XbaseTokenKind::kName) {
    widths.erase(UpperCased(tokens[at].Text));
  }
}

}  // namespace kaplor
