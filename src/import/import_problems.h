// What the import finds it cannot draw exactly, or must say. Each problem
// is reported with the code's line and the column where its command starts;
// the run driver words them.
#ifndef KAPLOR_IMPORT_IMPORT_PROBLEMS_H
#define KAPLOR_IMPORT_IMPORT_PROBLEMS_H

#include <cstddef>
#include <cstdint>

namespace kaplor {

enum class ImportProblem : int {
  kNone = 0,
  // An '@' command the layout cannot draw: kept as an embedded command.
  kNotSayOrGet,
  kRowOrColumnNotANumber,
  kOtherClause,
  kFieldAtColumnZero,
  kCellsTaken,
  kNameHoldsWhiteSpace,
  kPictureHoldsQuoteNulOrTab,
  kTextHoldsNulOrWhiteSpace,
  kTextBeginsWithStar,
  kSayExpressionThenGet,
  kTooManySymbols,
  kLineTooLong,
  kTextEmpty,
  kNoFreeCommandChar,
  kRowTooFar,
  kExpressionNeedsBlanks,
  kTrailingComment,
  kCursorMoves,
  kBlanksShow,
  kContinuesPastTheEnd,
  kFieldEndsInSemicolon,
  kTextHoldsMacro,
  kBracketTextReadOtherwise,
  kFieldCoversText,
  // Placed, but said: a field of unknown width drawn after a text to its
  // right.
  kFieldMayCoverText,
  // Other lines.
  kTabInLiteral,
  kCopiedLineTooLong,
  kCtrlZBeforeEnd,
  // Counting bytes: the first line whose bytes from 0x80 up are UTF-8.
  kUtf8Text,
};
// One past the last problem: the size of a table indexed by them.
inline constexpr std::size_t kImportProblems =
    static_cast<std::size_t>(ImportProblem::kUtf8Text) + 1;

class ImportProblemSink {
 public:
  virtual ~ImportProblemSink() = default;
  // line: of the code, from 1; column: 1-based, where the command starts.
  virtual void ReportImportProblem(ImportProblem problem, std::int64_t line, int column) = 0;
};

}  // namespace kaplor

#endif
