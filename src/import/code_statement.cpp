/*
 * Answers questions about a line or a joined statement by walking its tokens, so that a keyword or
 * a comment marker inside a literal is not taken for code. CodeOutsideComment and SplitClauses
 * also tell the lexer when a clause's keyword has passed, because a '[' there opens a literal and
 * not an index. Markers and clause arguments are views into the text passed in, which must outlive
 * them.
 */
#include "import/code_statement.h"

#include <array>
#include <initializer_list>

#include "text/char_class.h"
#include "xbase/xbase_lexer.h"

namespace kaplor {
namespace {

using enum XbaseTokenKind;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The clause keywords of the @ commands. The first three are the ones the
// layout can draw.
constexpr std::array<std::string_view, 16> kKeywords = {
    "SAY",     "GET",     "PICTURE", "VALID", "WHEN", "RANGE",  "COLOR",  "SEND",
    "MESSAGE", "CAPTION", "TO",      "CLEAR", "BOX",  "PROMPT", "DOUBLE", "GUISEND",
};

std::size_t Offset(std::string_view code, const XbaseToken& token) {
  // The token must have been read from this very code: the offset is the distance between two
  // pointers into the same text.
  return static_cast<std::size_t>(token.Text.data() - code.data());
}

// A name that stands as a word: at the start of code or after a blank.
bool IsWord(std::string_view code, const XbaseToken& token) {
  if (token.Kind != kName) return false;
  const std::size_t at = Offset(code, token);
  return at == 0 || IsBlank(code[at - 1]);
}

// The names of a line made of names alone, a comment after them allowed;
// nothing where it holds any other token.
std::optional<std::vector<std::string_view>> NamesAlone(std::string_view line) {
  std::vector<std::string_view> names;
  StatementLexer lexer(line);
  for (XbaseToken token = lexer.Next(); token.Kind != kEnd; token = lexer.Next()) {
    if (token.Kind == kComment) break;
    if (token.Kind != kName) return std::nullopt;
    names.push_back(token.Text);
  }
  return names;
}

bool NamesAre(const std::vector<std::string_view>& names,
              std::initializer_list<std::string_view> words) {
  // Equal counts first, so that the walk through words below cannot run past its end.
  if (names.size() != words.size()) return false;
  const std::string_view* word = words.begin();
  for (const std::string_view name : names) {
    if (!SameIgnoringCase(name, *word++)) return false;
  }
  return true;
}

}  // namespace

std::string_view CommentMarker(std::string_view line) {
  StatementLexer lexer(line);
  const XbaseToken first = lexer.Next();
  if (first.Kind != kComment) return {};
  // A '*' marks with one character, "//" and "&&" with two.
  return first.Text.substr(0, first.Text.front() == '*' ? 1 : 2);
}

std::size_t CodeOutsideComment(std::string_view code,
                               const std::function<void(std::size_t, bool)>& visit) {
  StatementLexer lexer(code, false);
  std::size_t visited = 0;
  for (;;) {
    const XbaseToken token = lexer.Next();
    // Each byte is visited once and in order. For SAY [a] && x the bytes 0 to 3 are told as code,
    // 4 to 6 as a literal, 7 as code, and 8 is returned.
    const std::size_t at = token.Kind == kEnd ? code.size() : Offset(code, token);
    // Blanks, and /* */ comments, between tokens.
    for (; visited < at; ++visited) visit(visited, false);
    if (token.Kind == kEnd) return code.size();
    if (token.Kind == kComment) return at;
    // A literal that does not close is one too.
    const bool literal =
        token.Kind == kString ||
        (token.Kind == kError &&
         (token.Text.front() == '"' || token.Text.front() == '\'' || token.Text.front() == '['));
    for (; visited < at + token.Text.size(); ++visited) visit(visited, literal);
    // Must come before the next token is read, or the '[' of SAY [a b] would be read as an index.
    if (IsWord(code, token) && KeywordOf(token.Text)) lexer.AfterKeyword();
  }
}

bool HoldsComment(std::string_view code) {
  return CodeOutsideComment(code, [](std::size_t, bool) {}) < code.size();
}

std::optional<std::string_view> KeywordOf(std::string_view name) {
  for (std::string_view keyword : kKeywords) {
    if (name.size() > keyword.size()) continue;
    // A shortened keyword needs four letters: PICT stands for PICTURE, PIC for nothing. SAY, GET,
    // TO and BOX are shorter than that and match only whole.
    if (name.size() < keyword.size() && name.size() < 4) continue;
    if (SameIgnoringCase(name, keyword.substr(0, name.size()))) return keyword;
  }
  return std::nullopt;
}

std::optional<std::vector<Clause>> SplitClauses(std::string_view code) {
  std::vector<Clause> clauses;
  std::size_t argument_start = 0;
  int depth = 0;
  StatementLexer lexer(code, false);
  for (;;) {
    // A keyword counts at the start, or where an expression has ended: a
    // word right after a keyword, or after an operator, is an operand.
    const bool after_operand = lexer.AfterOperand();
    const XbaseToken token = lexer.Next();
    if (token.Kind == kEnd || token.Kind == kComment) break;
    // In SAY a GET b the name a ends an expression, so GET begins a clause and SAY's argument is "
    // a " with its blanks. In SAY get the second word follows a keyword directly and stays an
    // operand.
    if (IsWord(code, token) && depth == 0 && (clauses.empty() || after_operand)) {
      if (const std::optional<std::string_view> keyword = KeywordOf(token.Text)) {
        const std::size_t at = Offset(code, token);
        if (!clauses.empty()) {
          clauses.back().Argument = code.substr(argument_start, at - argument_start);
        }
        // The argument stays empty until the next keyword, or the end of the code, shows where it
        // stops.
        clauses.push_back({*keyword, {}});
        argument_start = at + token.Text.size();
        lexer.AfterKeyword();
        continue;
      }
    }
    // Code before the first keyword is no command the layout knows.
    if (clauses.empty()) return std::nullopt;
    if (token.Is("(") || token.Is("[") || token.Is("{")) ++depth;
    // A closing bracket without an opening one is ignored: a depth below zero would hide every
    // keyword after it.
    if ((token.Is(")") || token.Is("]") || token.Is("}")) && depth > 0) --depth;
  }
  if (clauses.empty()) return std::nullopt;
  // The last argument runs to the end of the code, so a comment after it is included.
  clauses.back().Argument = code.substr(argument_start);
  return clauses;
}

bool ClearsTheScreen(std::string_view line) {
  const std::optional<std::vector<std::string_view>> names = NamesAlone(line);
  // The whole list of names must match, so CLEAR GETS does not count as clearing the screen.
  return names && (NamesAre(*names, {"CLEAR"}) || NamesAre(*names, {"CLEA"}) ||
                   NamesAre(*names, {"CLS"}) || NamesAre(*names, {"CLEAR", "SCREEN"}));
}

bool LeavesTheCursorUnused(std::string_view line) {
  const std::optional<std::vector<std::string_view>> names = NamesAlone(line);
  return names &&
         (NamesAre(*names, {"READ"}) || NamesAre(*names, {"CLEAR"}) || NamesAre(*names, {"CLEA"}));
}

bool SetsColours(std::string_view code) {
  StatementLexer lexer(code);
  bool after_set = false;
  for (XbaseToken token = lexer.Next(); token.Kind != kEnd; token = lexer.Next()) {
    const bool name = token.Kind == kName;
    if (name && after_set &&
        (SameIgnoringCase(token.Text, "COLOR") || SameIgnoringCase(token.Text, "COLOUR"))) {
      return true;
    }
    if (name && SameIgnoringCase(token.Text, "SETCOLOR")) return true;
    // Remembers only the token just read: COLOR counts directly after SET, not further on in the
    // statement.
    after_set = name && SameIgnoringCase(token.Text, "SET");
  }
  return false;
}

bool HasColorClause(std::string_view code) {
  StatementLexer lexer(code);
  for (XbaseToken token = lexer.Next(); token.Kind != kEnd; token = lexer.Next()) {
    if (token.Kind == kName && SameIgnoringCase(token.Text, "COLOR")) return true;
  }
  return false;
}

std::optional<std::size_t> AtOfCommand(std::string_view code) {
  StatementLexer lexer(code);
  const XbaseToken first = lexer.Next();
  if (!first.Is("@")) return std::nullopt;
  // Blanks before the '@' count, so the offset is 2 for a line indented by two blanks.
  return Offset(code, first);
}

}  // namespace kaplor
