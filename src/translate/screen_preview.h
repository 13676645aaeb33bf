// The screen the generated code draws, painted from the commands as the
// engine writes them and shown as text: text cells as drawn, a field over
// its width, with its template's literal characters in place and '_' (a
// GET) or '#' (a SAY) in the other cells. A page is rows 0 to 24, or to
// its last row when that is further; a row ends at its last cell used.
// Pages are separated by a line holding a form feed.
//
// The engine draws the rows of a page in order, so one row is held at a
// time: memory does not grow with the layout.
#ifndef KAPLOR_TRANSLATE_SCREEN_PREVIEW_H
#define KAPLOR_TRANSLATE_SCREEN_PREVIEW_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/columns.h"
#include "text/text_sink.h"
#include "translate/known_fields.h"
#include "translate/screen_sink.h"

namespace kaplor {

// No row holds more cells: a screen has 80, and what lies past this
// column no screen can show.
inline constexpr std::int64_t kPreviewColumnLimit = 1024;

// The cells a field covers: its picture's width, else the width known of
// it, else its name's length (the runtime decides, from the value).
std::int64_t FieldWidth(const ScreenField& field, ColumnRule rule, const KnownFields* known);

class ScreenPreview final : public ScreenSink {
 public:
  // terminal: GET cells in reverse video and SAY field cells in bold.
  ScreenPreview(TextSink& out, ColumnRule rule, bool terminal, const KnownFields* known = nullptr)
      : out_(out), rule_(rule), terminal_(terminal), known_(known) {}

  void Text(std::int64_t row, std::int64_t col, std::string_view text) override;
  void Field(const ScreenField& field) override;
  void PageBreak() override;
  // Writes out the last page.
  void Finish();

 private:
  enum class CellKind : unsigned char { kText, kGet, kSay };
  struct Cell {
    std::string Shown = " ";
    CellKind Kind = CellKind::kText;
  };

  void MoveToRow(std::int64_t row);
  void Paint(std::int64_t col, std::string_view shown, CellKind kind);
  void WriteRow();

  TextSink& out_;
  ColumnRule rule_;
  bool terminal_;
  const KnownFields* known_;
  // The row being painted.
  std::int64_t row_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace kaplor

#endif
