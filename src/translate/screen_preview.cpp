/*
 * Paints text and fields into the cells of one row and writes that row once a later one is drawn
 * to. Text and Field first move to their row, then paint cell by cell; a later paint of a column
 * replaces the earlier one. Rows only move forward within a page, so calls must come in row order.
 * Finish must follow the last drawing call, or the row still held is not written.
 */
#include "translate/screen_preview.h"

#include <algorithm>

#include "translate/layout_checks.h"

namespace kaplor {
namespace {

// SGR sequences around a run of field cells.
constexpr std::string_view kReverse = "\x1b[7m";
constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kPlain = "\x1b[0m";

PictureShape ShapeOf(const ScreenField& field) {
  return field.HasPicture ? ReadPicture(field.Picture) : PictureShape();
}

std::int64_t WidthOf(const ScreenField& field, const PictureShape& shape, ColumnRule rule,
                     const KnownFields* known) {
  const std::optional<std::int64_t> width =
      PictureCells(shape, rule, known != nullptr ? ValueOf(known->Find(field.Name)) : std::nullopt);
  // The name's columns count only where PictureCells gives no width.
  return width ? *width : ColumnsOf(field.Name, rule);
}

}  // namespace

std::int64_t FieldWidth(const ScreenField& field, ColumnRule rule, const KnownFields* known) {
  return WidthOf(field, ShapeOf(field), rule, known);
}

void ScreenPreview::Text(std::int64_t row, std::int64_t col, std::string_view text) {
  MoveToRow(row);
  while (!text.empty() && col < kPreviewColumnLimit) {
    // At least one byte is taken, so the loop ends even if no whole column is found.
    const std::size_t length = std::max<std::size_t>(BytesOfColumns(text, 1, rule_), 1);
    Paint(col++, text.substr(0, length), CellKind::kText);
    text.remove_prefix(length);
  }
}

void ScreenPreview::Field(const ScreenField& field) {
  MoveToRow(field.Row);
  const CellKind kind = field.IsGet ? CellKind::kGet : CellKind::kSay;
  const std::string_view other = field.IsGet ? "_" : "#";
  const PictureShape shape = ShapeOf(field);
  std::string_view pattern = shape.Template;
  const std::int64_t width = WidthOf(field, shape, rule_, known_);
  // A field at column 1020 with width 10 is cut to four cells, 1020 to 1023.
  const std::int64_t end = std::min(field.Col + width, kPreviewColumnLimit);
  for (std::int64_t col = field.Col; col < end; ++col) {
    std::string_view shown = other;
    if (!pattern.empty()) {
      const std::size_t length = std::max<std::size_t>(BytesOfColumns(pattern, 1, rule_), 1);
      const std::string_view character = pattern.substr(0, length);
      // A character of several bytes is no template symbol and is shown as it is.
      if (length > 1 || !IsTemplateSymbol(character.front())) shown = character;
      // @E: the runtime draws 1.234,50 by 9,999.99.
      if (shape.SwapsSeparators && (shown == "," || shown == ".")) {
        shown = shown == "," ? "." : ",";
      }
      pattern.remove_prefix(length);
    }
    Paint(col, shown, kind);
  }
}

void ScreenPreview::PageBreak() {
  Finish();
  // Finish has ended its row with a line break, so the form feed gets its own line.
  out_.Write("\f\n");
  row_ = 0;
}

void ScreenPreview::Finish() {
  // A page shows the whole screen, and any row drawn past it.
  MoveToRow(std::max<std::int64_t>(row_, kScreenRows - 1));
  WriteRow();
}

void ScreenPreview::MoveToRow(std::int64_t row) {
  // The engine draws the rows of a page in order.
  while (row_ < row) {
    // Writing clears the cells, so rows skipped over come out empty.
    WriteRow();
    ++row_;
  }
}

void ScreenPreview::Paint(std::int64_t col, std::string_view shown, CellKind kind) {
  const auto at = static_cast<std::size_t>(col);
  // Columns skipped over become blank text cells.
  if (cells_.size() <= at) cells_.resize(at + 1);
  cells_[at].Shown.assign(shown);
  cells_[at].Kind = kind;
}

void ScreenPreview::WriteRow() {
  // Trailing blanks dropped; a field's cell is never one.
  std::size_t used = cells_.size();
  while (used > 0 && cells_[used - 1].Kind == CellKind::kText && cells_[used - 1].Shown == " ") {
    --used;
  }
  CellKind shown_as = CellKind::kText;
  for (std::size_t i = 0; i < used; ++i) {
    const CellKind kind = cells_[i].Kind;
    if (terminal_ && kind != shown_as) {
      // Between a GET and a SAY side by side, the reset keeps reverse video out of the bold cells.
      if (shown_as != CellKind::kText) out_.Write(kPlain);
      if (kind == CellKind::kGet) out_.Write(kReverse);
      if (kind == CellKind::kSay) out_.Write(kBold);
      shown_as = kind;
    }
    out_.Write(cells_[i].Shown);
  }
  // Without this the last field's look would run on into the next row.
  if (shown_as != CellKind::kText) out_.Write(kPlain);
  out_.Write('\n');
  cells_.clear();
}

}  // namespace kaplor
