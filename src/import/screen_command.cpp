#include "import/screen_command.h"

#include <algorithm>
#include <array>
#include <optional>

#include "import/line_split.h"
#include "text/char_class.h"
#include "xbase/code_reader.h"
#include "xbase/string_literal.h"
#include "xbase/xbase_lexer.h"

namespace kaplor {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The clause keywords of the @ commands. The first three are the ones the
// layout can draw.
constexpr std::array<std::string_view, 16> kKeywords = {
    "SAY",     "GET",     "PICTURE", "VALID", "WHEN", "RANGE",  "COLOR",  "SEND",
    "MESSAGE", "CAPTION", "TO",      "CLEAR", "BOX",  "PROMPT", "DOUBLE", "GUISEND",
};

// The keyword word names: itself, or a prefix of four letters or more.
std::optional<std::string_view> KeywordOf(std::string_view word) {
  for (std::string_view keyword : kKeywords) {
    if (word.size() > keyword.size()) continue;
    if (word.size() < keyword.size() && word.size() < 4) continue;
    if (SameIgnoringCase(word, keyword.substr(0, word.size()))) return keyword;
  }
  return std::nullopt;
}

struct Clause {
  std::string_view Keyword;
  std::string_view Argument;
};

// Splits code at the keywords that stand where an expression has ended:
// outside string literals and brackets, after blanks.
std::optional<std::vector<Clause>> SplitClauses(std::string_view code) {
  std::vector<Clause> clauses;
  std::size_t argument_start = 0;
  int depth = 0;
  for (CodeReader reader(code); !reader.AtEnd();) {
    const std::size_t i = reader.Position();
    const char c = code[i];
    const bool word_here = IsIdentifierStart(c) && (i == 0 || IsBlank(code[i - 1]));
    // A keyword counts at the start, or where an expression has ended: a
    // word right after a keyword, or after an operator, is an operand.
    if (word_here && depth == 0 && (clauses.empty() || reader.AfterOperand())) {
      std::size_t end = i;
      while (end < code.size() && IsIdentifierChar(code[end])) ++end;
      if (const std::optional<std::string_view> keyword = KeywordOf(code.substr(i, end - i))) {
        if (!clauses.empty()) {
          clauses.back().Argument = code.substr(argument_start, i - argument_start);
        }
        clauses.push_back({*keyword, {}});
        argument_start = end;
        reader.SkipWord(end - i);
        continue;
      }
    }
    // Code before the first keyword is no command the layout knows.
    if (clauses.empty() && !IsBlank(c)) return std::nullopt;
    if (!reader.Next().IsLiteral) {
      if (c == '(' || c == '[' || c == '{') ++depth;
      if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
    }
  }
  if (clauses.empty()) return std::nullopt;
  clauses.back().Argument = code.substr(argument_start);
  return clauses;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The expression with the blanks outside its string literals removed.
std::string WithoutBlanks(std::string_view expression) {
  std::string result;
  for (CodeReader reader(expression); !reader.AtEnd();) {
    const CodePiece piece = reader.Next();
    if (piece.IsLiteral || !IsBlank(piece.Text.front())) result += piece.Text;
  }
  return result;
}

bool TakeNumber(std::string_view& code, std::int64_t& value) {
  std::size_t digits = 0;
  value = 0;
  while (digits < code.size() && code[digits] >= '0' && code[digits] <= '9' && digits < 15) {
    value = value * 10 + (code[digits] - '0');
    ++digits;
  }
  if (digits == 0 || (digits < code.size() && code[digits] >= '0' && code[digits] <= '9')) {
    return false;
  }
  code.remove_prefix(digits);
  return true;
}

void SkipBlanks(std::string_view& code) {
  while (!code.empty() && IsBlank(code.front())) code.remove_prefix(1);
}

ScreenCommand Fails(ScreenCommand command, ImportProblem problem) {
  command.Problem = problem;
  command.Items.clear();
  return command;
}

// A field written without a picture ends its generated line: a ';' at its
// end would continue that line on the next command.
ScreenCommand WithoutTrailingSemicolon(ScreenCommand command) {
  for (const ScreenItem& item : command.Items) {
    if (item.ItemKind != ScreenItem::Kind::kText && !item.HasPicture && item.Text.ends_with(';')) {
      return Fails(std::move(command), ImportProblem::kFieldEndsInSemicolon);
    }
  }
  return command;
}

// A field's picture clause, when the next clause is one.
bool TakePicture(const std::vector<Clause>& clauses, std::size_t& next, ScreenItem& item,
                 ImportProblem& problem) {
  if (next >= clauses.size() || clauses[next].Keyword != "PICTURE") return true;
  const std::string_view argument = Trimmed(clauses[next].Argument);
  ++next;
  item.HasPicture = true;
  // A PICTURE with nothing after it is an empty picture.
  if (argument.empty()) return true;
  const std::optional<std::string> picture = ReadStringLiterals(argument);
  if (!picture) {
    problem = ImportProblem::kOtherClause;
    return false;
  }
  item.Picture = *picture;
  return true;
}

// The form the translation writes: " SAY " or " GET ", a name without
// blanks, then nothing or " PICTURE " and literals. Read so, any name comes
// back as it was written, however it reads as an expression.
bool ReadKaplorForm(std::string_view code, std::int64_t col, ScreenCommand& command) {
  const bool say = code.substr(0, 5) == " SAY ";
  if (!say && code.substr(0, 5) != " GET ") return false;
  code.remove_prefix(5);
  const std::size_t end = std::min(code.find(' '), code.size());
  // A name the translation writes ends at white space: a tab is no part.
  if (end == 0 || code.substr(0, end).find('\t') != std::string_view::npos) return false;
  ScreenItem item;
  item.Col = col;
  item.Text = std::string(code.substr(0, end));
  const std::string_view after = code.substr(end);
  if (!after.empty()) {
    constexpr std::string_view kPicture = " PICTURE ";
    if (after.substr(0, kPicture.size()) != kPicture) return false;
    const std::optional<std::string> picture = ReadStringLiterals(after.substr(kPicture.size()));
    if (!picture) return false;
    item.HasPicture = true;
    item.Picture = *picture;
  }
  item.ItemKind = say ? ScreenItem::Kind::kSayField : ScreenItem::Kind::kGetField;
  if (say && !item.HasPicture) {
    if (const std::optional<std::string> text = ReadStringLiterals(item.Text)) {
      item.ItemKind = ScreenItem::Kind::kText;
      item.Text = *text;
    }
  }
  command.Items.push_back(std::move(item));
  return true;
}

}  // namespace

std::size_t CodeOutsideComment(std::string_view code,
                               const std::function<void(std::size_t, bool)>& visit) {
  for (CodeReader reader(code); !reader.AtEnd();) {
    const std::size_t at = reader.Position();
    // After a clause's keyword a '[' opens a literal: SAY [a//b].
    if (IsIdentifierStart(code[at]) && (at == 0 || IsBlank(code[at - 1]))) {
      std::size_t end = at;
      while (end < code.size() && IsIdentifierChar(code[end])) ++end;
      if (KeywordOf(code.substr(at, end - at))) {
        for (std::size_t i = at; i < end; ++i) visit(i, false);
        reader.SkipWord(end - at);
        continue;
      }
    }
    const CodePiece piece = reader.Next();
    if (!piece.IsLiteral) {
      const std::string_view two = code.substr(at, 2);
      if (two == "//" || two == "&&") return at;
    }
    for (std::size_t i = 0; i < piece.Text.size(); ++i) visit(at + i, piece.IsLiteral);
  }
  return code.size();
}

bool HoldsComment(std::string_view code) {
  return CodeOutsideComment(code, [](std::size_t, bool) {}) < code.size();
}

bool ClearsTheScreen(std::string_view line) {
  std::string words;
  bool gap = false;
  for (const char c : line) {
    if (!IsIdentifierChar(c)) {
      gap = !words.empty();
      continue;
    }
    if (gap) words += ' ';
    gap = false;
    words += UpCase(c);
  }
  const bool comment = !CommentMarker(line).empty();
  return !comment &&
         (words == "CLEAR" || words == "CLEA" || words == "CLS" || words == "CLEAR SCREEN");
}

bool BeginsWithAt(std::string_view code) {
  SkipBlanks(code);
  return !code.empty() && code.front() == '@';
}

ScreenCommand ReadScreenCommand(std::string_view code, ColumnRule rule) {
  ScreenCommand command;
  SkipBlanks(code);
  if (code.empty() || code.front() != '@') return command;
  command.IsScreenCommand = true;
  code.remove_prefix(1);
  SkipBlanks(code);
  std::int64_t col = 0;
  if (!TakeNumber(code, command.Row)) return Fails(command, ImportProblem::kRowOrColumnNotANumber);
  SkipBlanks(code);
  if (code.empty() || code.front() != ',') {
    return Fails(command, ImportProblem::kRowOrColumnNotANumber);
  }
  code.remove_prefix(1);
  SkipBlanks(code);
  if (!TakeNumber(code, col) || (!code.empty() && !IsBlank(code.front()))) {
    return Fails(command, ImportProblem::kRowOrColumnNotANumber);
  }

  // A comment would join the field in the layout.
  if (HoldsComment(code)) return Fails(command, ImportProblem::kTrailingComment);
  if (ReadKaplorForm(code, col, command)) return WithoutTrailingSemicolon(std::move(command));
  const std::optional<std::vector<Clause>> clauses = SplitClauses(code);
  if (!clauses || (clauses->front().Keyword != "SAY" && clauses->front().Keyword != "GET")) {
    return Fails(command, ImportProblem::kNotSayOrGet);
  }
  std::size_t next = 0;
  ImportProblem problem = ImportProblem::kNone;
  if (clauses->front().Keyword == "SAY") {
    ScreenItem say;
    say.Col = col;
    const std::string_view expression = Trimmed((*clauses)[0].Argument);
    if (expression.empty()) return Fails(command, ImportProblem::kNotSayOrGet);
    ++next;
    if (!TakePicture(*clauses, next, say, problem)) return Fails(command, problem);
    const std::optional<std::string> text =
        say.HasPicture ? std::nullopt : ReadStringLiterals(expression);
    if (text) {
      say.ItemKind = ScreenItem::Kind::kText;
      say.Text = *text;
    } else {
      say.ItemKind = ScreenItem::Kind::kSayField;
      say.Text = WithoutBlanks(expression);
      if (!SameTokens(expression, say.Text)) {
        return Fails(command, ImportProblem::kExpressionNeedsBlanks);
      }
    }
    command.Items.push_back(say);
    if (next < clauses->size() && (*clauses)[next].Keyword == "GET") {
      if (say.ItemKind != ScreenItem::Kind::kText) {
        return Fails(command, ImportProblem::kSayExpressionThenGet);
      }
      // The GET follows the text and one blank.
      col += ColumnsOf(say.Text, rule) + 1;
    }
  }
  if (next < clauses->size() && (*clauses)[next].Keyword == "GET") {
    ScreenItem get;
    get.ItemKind = ScreenItem::Kind::kGetField;
    get.Col = col;
    const std::string_view variable = Trimmed((*clauses)[next].Argument);
    if (variable.empty()) return Fails(command, ImportProblem::kNotSayOrGet);
    get.Text = WithoutBlanks(variable);
    if (!SameTokens(variable, get.Text)) {
      return Fails(command, ImportProblem::kExpressionNeedsBlanks);
    }
    ++next;
    if (!TakePicture(*clauses, next, get, problem)) return Fails(command, problem);
    command.Items.push_back(get);
  }
  if (next < clauses->size()) return Fails(command, ImportProblem::kOtherClause);
  return WithoutTrailingSemicolon(std::move(command));
}

}  // namespace kaplor
