#include "translate/layout_checks.h"

#include <array>
#include <string>

#include "text/char_class.h"
#include "text/copy_bytes.h"
#include "text/number_format.h"
#include "xbase/xbase_expression.h"

namespace kaplor {
namespace {

// The decimals a numeric template shows: its digits after the point.
int TemplateDecimals(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  int decimals = 0;
  for (const char c : pattern.substr(point + 1)) {
    if (c == '9' || c == '#') ++decimals;
  }
  return decimals;
}

// The warning a field's name gets, if any: the judge's verdict.
NameVerdict Judge(std::string_view name, bool is_get) {
  // A SAY of a common form compiles: the judge's fast path says so, at
  // about half the judge's cost, and the judge reads the rest (the
  // realistic layout's one IIF() a form: 39.2 to 35.1 instructions per
  // byte, bench/compare.sh).
  if (!is_get && QuickSayAccepts(name)) return {};
  // Whatever the compiler makes of a name with a comment in it, the
  // command is not the layout's.
  if (CommentBeginsIn(name)) return {WarningCode::kCommentInField};
  const ExpressionJudgement judgement = JudgeExpression(name);
  if (!judgement.Balanced) return {WarningCode::kUnbalancedName};
  if (!judgement.IsExpression) return {WarningCode::kNotAnExpression};
  if (is_get && !judgement.IsAssignable) return {WarningCode::kNotAssignable};
  return {};
}

void CheckTemplate(TranslationState& state, const FieldPlace& place, const KnownField& known,
                   const PictureShape& shape) {
  const std::string_view pattern = shape.Template;
  if (pattern.empty() || !known.Width) return;
  const bool numeric = known.Type == 'N' || known.Type == 'F';
  const std::int64_t columns = TemplateHolds(shape, numeric, state.Columns);
  // A GET's input is cut to its template: of text, and of a number too.
  const bool input = known.Type == 'C' || numeric;
  if (place.IsGet && input && columns < known.Length) {
    state.Diagnostics->ReportWarning(WarningCode::kTemplateNarrower, place.MarkerColumn,
                                     state.VarName);
  } else if (columns > *known.Width) {
    state.Diagnostics->ReportWarning(WarningCode::kTemplateWider, place.MarkerColumn,
                                     state.VarName);
  }
  if (known.Type == 'N' && pattern.find_first_of("9#") != std::string_view::npos &&
      TemplateDecimals(pattern) != known.Decimals) {
    state.Diagnostics->ReportWarning(WarningCode::kTemplateDecimals, place.MarkerColumn,
                                     state.VarName);
  }
}

}  // namespace

NameVerdict VerdictOnName(TranslationState& state, std::string_view name, bool is_get) {
  if (const std::optional<NameVerdict> known = state.Judged.Find(name, is_get)) return *known;
  const NameVerdict verdict = Judge(name, is_get);
  state.Judged.Remember(name, is_get, verdict);
  return verdict;
}

void CheckField(TranslationState& state, const FieldPlace& place) {
  const std::string_view name = state.VarName;
  if (NeedsJudging(name, state.VarNameIsPlain, place.IsGet)) {
    if (const NameVerdict verdict = VerdictOnName(state, name, place.IsGet); verdict.Warning) {
      state.Diagnostics->ReportWarning(*verdict.Warning, place.MarkerColumn, name);
    }
  }
  // The rest only a check reports: the code compiles anyway.
  if (!state.MakeWarnings) return;
  if (!place.HasPicture && ContinuesExpression(state.Line.View())) {
    state.Diagnostics->ReportWarning(WarningCode::kExpressionGoesOn, place.MarkerColumn, name);
  }
  const PictureShape shape = place.HasPicture ? ReadPicture(state.Picture) : PictureShape();
  // Counted by the layout's rule, not the line's: a symbol's picture was
  // defined on another line.
  // A table's field: its width where the picture gives none, and its
  // template judged against it.
  const std::optional<KnownField> known =
      state.Known != nullptr ? state.Known->Find(name) : std::nullopt;
  const std::optional<std::int64_t> width = PictureCells(shape, state.Columns, ValueOf(known));
  const bool width_from_table = width && !PictureCells(shape, state.Columns);
  if (known && place.HasPicture) CheckTemplate(state, place, *known, shape);
  CheckOnScreen(state, place.MarkerColumn, place.NameColumn,
                width ? std::optional<std::int64_t>(place.NameColumn + *width - 1) : std::nullopt);
  if (!width) return;
  // The next text or field: after the blanks that follow the field.
  const std::string_view rest = state.Line.View();
  std::size_t blanks = 0;
  while (blanks < rest.size() && IsWhite(rest[blanks])) ++blanks;
  if (blanks == rest.size() || rest[blanks] == '\0') return;
  const std::int64_t free = state.Col + static_cast<std::int64_t>(blanks) - place.NameColumn;
  if (*width <= free) return;
  std::string detail =
      width_from_table ? std::string(name) : '"' + std::string(state.Picture) + '"';
  detail += " needs " + std::to_string(*width) + " columns, " + std::to_string(free) + " are free";
  state.Diagnostics->ReportWarning(
      width_from_table ? WarningCode::kFieldRunsIntoNext : WarningCode::kRunsIntoNext,
      place.MarkerColumn, detail);
}

void CheckOnScreen(TranslationState& state, int column, std::int64_t first,
                   std::optional<std::int64_t> last) {
  const bool row_off = state.Row >= kScreenRows;
  const bool column_off = first >= kScreenColumns || (last && *last >= kScreenColumns);
  if (!row_off && !column_off) return;
  // Composed in place: a long layout has such a line for every row.
  char where[96];
  std::size_t size = 0;
  const auto add = [&](std::string_view text) {
    PutBytes(where + size, text);
    size += text.size();
  };
  // Numbers from the digit table inline (the check 46.7 to 46.6
  // instructions per byte, bench/compare.sh).
  const auto number = [&](std::int64_t value) {
    size = static_cast<std::size_t>(PutDecimal(where + size, value) - where);
  };
  if (row_off) {
    add("row ");
    if (state.RowPrefixFor == state.Row) {
      // The row's digits as the command lines have them ("@ 123,"): a
      // long layout warns of every row past the screen (the check 58.1 to
      // 56.1 instructions per byte, bench/compare.sh).
      std::string_view digits(state.RowPrefix + 2,
                              static_cast<std::size_t>(state.RowPrefixLength - 3));
      if (digits.front() == ' ') digits.remove_prefix(1);
      add(digits);
    } else {
      number(state.Row);
    }
  }
  if (column_off) {
    if (row_off) add(", ");
    if (last && *last != first) {
      add("columns ");
      number(first);
      add(" to ");
      number(*last);
    } else {
      add("column ");
      number(first);
    }
  }
  state.Diagnostics->ReportWarning(WarningCode::kOutsideScreen, column,
                                   std::string_view(where, size));
}

}  // namespace kaplor
