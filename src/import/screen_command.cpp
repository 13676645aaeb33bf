#include "import/screen_command.h"

#include <algorithm>
#include <array>
#include <optional>

#include "import/code_statement.h"
#include "text/char_class.h"
#include "xbase/code_reader.h"
#include "xbase/string_literal.h"
#include "xbase/xbase_lexer.h"

namespace kaplor {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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

// A row or column: decimal digits alone, 15 at most.
std::optional<std::int64_t> NumberOf(const XbaseToken& token) {
  if (token.Kind != XbaseTokenKind::kNumber || token.Text.size() > 15) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : token.Text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

ScreenCommand Fails(ScreenCommand command, ImportProblem problem) {
  command.Problem = problem;
  command.Items.clear();
  return command;
}

// What the text of a SAY's literals would lose as layout text, whose
// literals KAPLOR writes its own way: an '&' before a name, which the
// runtime may expand inside a literal; a bracket literal holding a quote,
// "//", "&&" or "/*", which the compiler's preprocessor reads by what
// stands inside it.
ImportProblem LiteralProblem(std::string_view code) {
  for (CodeReader reader(code); !reader.AtEnd();) {
    const CodePiece piece = reader.Next();
    if (!piece.IsLiteral) continue;
    const std::string_view inside = piece.Inside();
    for (std::size_t at = inside.find('&'); at != std::string_view::npos;
         at = inside.find('&', at + 1)) {
      if (at + 1 < inside.size() && IsIdentifierStart(inside[at + 1])) {
        return ImportProblem::kTextHoldsMacro;
      }
    }
    if (piece.Text.front() != '[') continue;
    for (const std::string_view read_otherwise : {"\"", "'", "//", "&&", "/*"}) {
      if (inside.find(read_otherwise) != std::string_view::npos) {
        return ImportProblem::kBracketTextReadOtherwise;
      }
    }
  }
  return ImportProblem::kNone;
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
      if (const ImportProblem problem = LiteralProblem(item.Text);
          problem != ImportProblem::kNone) {
        command = Fails(std::move(command), problem);
        return true;
      }
      item.ItemKind = ScreenItem::Kind::kText;
      item.Text = *text;
    }
  }
  command.Items.push_back(std::move(item));
  return true;
}

}  // namespace

ScreenCommand ReadScreenCommand(std::string_view code, ColumnRule rule) {
  ScreenCommand command;
  StatementLexer lexer(code);
  if (!lexer.Next().Is("@")) return command;
  command.IsScreenCommand = true;
  const std::optional<std::int64_t> row = NumberOf(lexer.Next());
  if (!row || !lexer.Next().Is(",")) return Fails(command, ImportProblem::kRowOrColumnNotANumber);
  command.Row = *row;
  const XbaseToken col_token = lexer.Next();
  std::optional<std::int64_t> col = NumberOf(col_token);
  // The clauses begin after a blank.
  if (col) code.remove_prefix(col_token.Text.data() + col_token.Text.size() - code.data());
  if (!col || (!code.empty() && !IsBlank(code.front()))) {
    return Fails(command, ImportProblem::kRowOrColumnNotANumber);
  }

  // A comment would join the field in the layout.
  if (HoldsComment(code)) return Fails(command, ImportProblem::kTrailingComment);
  if (ReadKaplorForm(code, *col, command)) return WithoutTrailingSemicolon(std::move(command));
  const std::optional<std::vector<Clause>> clauses = SplitClauses(code);
  if (!clauses || (clauses->front().Keyword != "SAY" && clauses->front().Keyword != "GET")) {
    return Fails(command, ImportProblem::kNotSayOrGet);
  }
  std::size_t next = 0;
  ImportProblem problem = ImportProblem::kNone;
  if (clauses->front().Keyword == "SAY") {
    ScreenItem say;
    say.Col = *col;
    const std::string_view expression = Trimmed((*clauses)[0].Argument);
    if (expression.empty()) return Fails(command, ImportProblem::kNotSayOrGet);
    ++next;
    if (!TakePicture(*clauses, next, say, problem)) return Fails(command, problem);
    const std::optional<std::string> text =
        say.HasPicture ? std::nullopt : ReadStringLiterals(expression);
    if (text) {
      if (const ImportProblem problem = LiteralProblem(expression);
          problem != ImportProblem::kNone) {
        return Fails(command, problem);
      }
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
      *col += ColumnsOf(say.Text, rule) + 1;
    }
  }
  if (next < clauses->size() && (*clauses)[next].Keyword == "GET") {
    ScreenItem get;
    get.ItemKind = ScreenItem::Kind::kGetField;
    get.Col = *col;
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
