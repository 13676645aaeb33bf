// Per-line problems the translation finds. The engine only names them and
// says where they start; the run driver words them and adds the line
// number.
#ifndef KAPLOR_TRANSLATE_DIAGNOSTICS_H
#define KAPLOR_TRANSLATE_DIAGNOSTICS_H

#include <cstddef>
#include <string_view>

namespace kaplor {

enum class DiagnosticCode : int {
  kNoEndingQuote = 0,
  kUnknownSymbol = 1,
  kSymbolAlreadyDefined = 2,
  kNoNameForGet = 3,
  kNoNameForSay = 4,
  kConflictingRedefinition = 5,
};
// One past the last code: the size of a table indexed by them.
inline constexpr std::size_t kDiagnosticCodes =
    static_cast<std::size_t>(DiagnosticCode::kConflictingRedefinition) + 1;

// What a check of the layout finds besides the diagnostics: code that
// compiles or draws other than the layout shows. Made only when the
// translation state asks for them.
enum class WarningCode : int {
  // A command beyond row 24 or column 79.
  kOutsideScreen = 0,
  // A GET of a function call or an expression.
  kNotAssignable = 1,
  // A field name cut short at a blank: its quotes or brackets do not pair.
  kUnbalancedName = 2,
  // Text past the 255-character limit of a line.
  kTextLost = 3,
  // A field whose picture is wider than the room before the next item.
  kRunsIntoNext = 4,
  // A comment line that a compiler does not take for a comment.
  kNotAComment = 5,
  // Without --utf8: a line whose bytes from 0x80 up all form UTF-8
  // characters, once a run.
  kUtf8Text = 6,
  // A field whose name the compiler does not take for an expression.
  kNotAnExpression = 7,
  // A field, a blank, then what reads as its expression going on.
  kExpressionGoesOn = 8,
  // A table's field whose width, not a picture's, passes the next item.
  kFieldRunsIntoNext = 9,
  // A GET whose template holds fewer characters than its C field.
  kTemplateNarrower = 10,
  // A template longer than the table's field.
  kTemplateWider = 11,
  // A numeric template whose decimals are not its N field's.
  kTemplateDecimals = 12,
  // Counting characters: the first byte of a line that is part of no
  // well-formed character...
  kNotUtf8 = 13,
  // ... and its first character an editor shows other than one column.
  kEditorWidth = 14,
  // A field in whose name the compiler sees a comment begin.
  kCommentInField = 15,
  // A NUL byte in a screen line, which ends its scan.
  kNulEndsLine = 16,
  // An output whose procedure, named after it, is a function of the
  // runtime: said by the run, of line 1.
  kOutputIsRuntimeFunction = 17,
};
inline constexpr std::size_t kWarningCodes =
    static_cast<std::size_t>(WarningCode::kOutputIsRuntimeFunction) + 1;

class DiagnosticSink {
 public:
  virtual ~DiagnosticSink() = default;
  // column: 1-based, in the tab-expanded line, where the problem starts;
  // text is what the raising step names: part of the line, or a picture.
  virtual void ReportDiagnostic(DiagnosticCode code, int column, std::string_view text) = 0;
  // text: the specifics, such as the field's name.
  virtual void ReportWarning(WarningCode, int /*column*/, std::string_view /*text*/) {}
  // The current line is done: every problem of it has been reported. Told
  // when warnings are made.
  virtual void LineDone() {}
};

}  // namespace kaplor

#endif
