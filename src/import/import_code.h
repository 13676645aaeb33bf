// Screen code back into a layout: the import pipeline, beside the
// translation. Its lines are read as commands (screen_command.h), placed
// into rows (layout_placer.h) and written as a layout (layout_writer.h)
// that the translation turns back into code drawing the same screen.
#ifndef KAPLOR_IMPORT_IMPORT_CODE_H
#define KAPLOR_IMPORT_IMPORT_CODE_H

#include <cstdint>
#include <string>
#include <vector>

#include "import/code_lines.h"
#include "import/import_problems.h"
#include "text/columns.h"
#include "text/text_sink.h"
#include "translate/known_fields.h"

namespace kaplor {

struct ImportInput {
  // The code's physical lines, whole, without their line breaks.
  CodeLines Lines;
  // The line a Ctrl-Z stands on that ended the code with more than line
  // ends after it; 0 for none.
  std::int64_t CtrlZLine = 0;
  ColumnRule Columns = ColumnRule::kBytes;
  // A format file, whose GETs a READ of its caller's reads: the cursor its
  // code leaves is then not used.
  bool IsFormatFile = false;
  // The tables beside the code: their fields' widths.
  const KnownFields* Known = nullptr;
  // How the layout's lines end: as the code's first line did.
  std::string_view LineEnd = kLineEnd;
};

// Writes the layout to out and reports every problem, in the order of the
// code's lines. Returns 0, or, when no layout can hold the code (a line
// kept as code holds a ']' and no character is free to end its embedded
// command), the first such line, and writes nothing.
std::int64_t ImportScreenCode(const ImportInput& input, TextSink& out, ImportProblemSink& problems);

}  // namespace kaplor

#endif
