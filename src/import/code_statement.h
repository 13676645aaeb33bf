// A line of code read as a statement, on the xBase lexer: its comment, the
// clauses of an @ command, and the few statements whose effect on the
// screen the import must know. Keywords are names in any case, a clause's
// keyword also by a prefix of four letters or more.
#ifndef KAPLOR_IMPORT_CODE_STATEMENT_H
#define KAPLOR_IMPORT_CODE_STATEMENT_H

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kaplor {

// The comment marker a line is only a comment of: "*" as its first token,
// or "//" or "&&" before any token; a view into line, empty for code.
std::string_view CommentMarker(std::string_view line);

// Where the comment of code ("//" or "&&" outside its literals) starts,
// code.size() for none; visit(at, in_literal) is told of each byte before
// it. A '[' after a clause's keyword opens a literal (SAY [a b]).
std::size_t CodeOutsideComment(std::string_view code,
                               const std::function<void(std::size_t, bool)>& visit);
// Whether code holds such a comment.
bool HoldsComment(std::string_view code);

// The clause keyword a name stands for: SAY, GET, PICTURE and the other
// clauses of the @ commands.
std::optional<std::string_view> KeywordOf(std::string_view name);

struct Clause {
  std::string_view Keyword;
  // Up to the next clause's keyword, blanks around it included.
  std::string_view Argument;
};

// code (what follows "@ ROW, COL") split at the keywords that stand where
// an expression has ended: outside literals and brackets, after blanks.
// Nothing where code does not begin with a keyword.
std::optional<std::vector<Clause>> SplitClauses(std::string_view code);

// Whether a line of code clears the screen: CLEAR, CLEA, CLS or CLEAR
// SCREEN alone, a comment after it allowed.
bool ClearsTheScreen(std::string_view line);

// Whether a line of code is READ, CLEAR or CLEA alone: a statement that
// leaves the cursor where the last command put it unused.
bool LeavesTheCursorUnused(std::string_view line);

// Whether code sets the colours: SET COLOR (or COLOUR), or SetColor().
bool SetsColours(std::string_view code);

// Whether an @ command has a COLOR clause.
bool HasColorClause(std::string_view code);

// Where the '@' of an @ command is, when it is the first token of code.
std::optional<std::size_t> AtOfCommand(std::string_view code);
inline bool BeginsWithAt(std::string_view code) { return AtOfCommand(code).has_value(); }

}  // namespace kaplor

#endif
