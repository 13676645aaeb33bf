// The import's property on any code: the layout, turned back into code,
// draws the same as the code where a model can tell (screen_model.h):
// the same cells, the GETs in the same order, the same SAY fields, every
// other line kept.
#include "checks.h"
#include "import/import_code.h"
#include "run/line_reader.h"
#include "screen_model.h"
#include "text/text_sink.h"
#include "translate/header.h"
#include "translate/translate_line.h"

namespace kaplor::fuzz {
namespace {

class Problems final : public ImportProblemSink {
 public:
  void ReportImportProblem(ImportProblem problem, std::int64_t, int) override {
    // A kept line cut short at the layout's limit, or with a TAB in a
    // literal, which the layout's reader turns into blanks: changed, and
    // said to be.
    if (problem == ImportProblem::kCopiedLineTooLong || problem == ImportProblem::kTabInLiteral) {
      cut = true;
    }
  }
  bool cut = false;
};

std::string Compare(const ScreenModel& before, const ScreenModel& after, bool cut) {
  // A line changed, and said to be: what it drew too.
  if (cut) return {};
  for (std::size_t row = 0; row < before.Cells.size(); ++row) {
    if (before.Cells[row] != after.Cells[row]) {
      return "row " + std::to_string(row) + " drawn as '" + after.Cells[row] + "', not '" +
             before.Cells[row] + "'";
    }
  }
  if (before.Gets != after.Gets) return "the GETs changed";
  if (before.Says != after.Says) return "the SAY fields changed";
  if (before.Kept != after.Kept) {
    std::size_t i = 0;
    while (i < before.Kept.size() && i < after.Kept.size() && before.Kept[i] == after.Kept[i]) ++i;
    return "kept line " + std::to_string(i + 1) + " became '" +
           (i < after.Kept.size() ? after.Kept[i] : "") + "', not '" +
           (i < before.Kept.size() ? before.Kept[i] : "") + "'";
  }
  return {};
}

}  // namespace

std::string CheckImport(std::string_view bytes) {
  bytes = bytes.substr(0, kMaxInput);
  for (const ColumnRule rule : {ColumnRule::kBytes, ColumnRule::kCharacters}) {
    // Characters are counted in code that is UTF-8.
    if (rule == ColumnRule::kCharacters && !IsValidUtf8(bytes)) continue;
    // The code as the run reads it: up to a Ctrl-Z.
    ImportInput input;
    input.Columns = rule;
    std::string code;
    MemoryInput reader(bytes);
    for (std::string line; reader.ReadWholeLine(line) == ReadResult::kLine;) {
      if (!(input.Lines.Empty() && IsHeaderLine(line))) code += line + "\r\n";
      input.Lines.Add(line);
    }
    StringSink layout;
    Problems problems;
    // Code that no layout can hold: none is written.
    if (ImportScreenCode(input, layout, problems) > 0) {
      if (!layout.Text().empty()) return "a layout written of code that none can hold";
      continue;
    }

    TranslationState state;
    ResetTranslation(state);
    state.Columns = rule;
    StringSink back;
    NoDiagnostics diagnostics;
    state.Output = &back;
    state.Diagnostics = &diagnostics;
    MemoryInput layout_reader(layout.Text());
    ShortString line;
    while (layout_reader.ReadLine(line) == ReadResult::kLine) {
      TranslateLine(state, line.View(), layout_reader.LineLostText());
    }
    // A NUL is no character of xBase code: the model stops there.
    if (code.find('\0') != std::string::npos) continue;
    const std::string broken =
        Compare(DrawCode(code, rule), DrawCode(back.Text(), rule), problems.cut);
    if (!broken.empty()) {
      return (rule == ColumnRule::kCharacters ? "counting characters: " : "") + broken;
    }
  }
  return {};
}

}  // namespace kaplor::fuzz
