// The import's property: a layout turned into code, the code imported and
// turned into code again gives the same code, but in the few cases the
// import cannot keep byte for byte (below).
#include <sstream>
#include <vector>

#include "checks.h"
#include "import/code_statement.h"
#include "import/import_code.h"
#include "import/line_split.h"
#include "run/line_reader.h"
#include "translate/header.h"
#include "translate/translate_line.h"
#include "xbase/string_literal.h"

namespace kaplor::fuzz {
namespace {

class ImportProblems final : public ImportProblemSink {
 public:
  void ReportImportProblem(ImportProblem problem, std::int64_t, int) override {
    if (problem == ImportProblem::kTooManySymbols) too_many_symbols = true;
    // Code kept as an embedded command longer than a layout line is cut.
    if (problem == ImportProblem::kCopiedLineTooLong) cut = true;
    ++count;
  }
  bool too_many_symbols = false;
  bool cut = false;
  int count = 0;
};

struct Forward {
  std::string code;
  // A case the round trip need not keep.
  bool exempt = false;
};

std::string_view FirstWord(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

Forward Translate(std::string_view layout, ColumnRule rule) {
  TranslationState state;
  ResetTranslation(state);
  state.Columns = rule;
  StringSink output;
  NoDiagnostics diagnostics;
  state.Output = &output;
  state.Diagnostics = &diagnostics;
  MemoryInput input(layout);
  ShortString line;
  Forward forward;
  // Two pages with no other line between them may come back as one: the
  // same screen, in another order.
  bool last_screen = false;
  bool break_after_screen = false;
  while (input.ReadLine(line) == ReadResult::kLine) {
    const std::size_t before = output.Text().size();
    const std::int64_t row = state.Row;
    const char first = line.Empty() ? '\0' : line[0];
    const bool copied =
        first == state.CommandChars[CommentChar] || first == state.CommandChars[EmbedOpenChar];
    // A SAY field whose name is a string literal reads back as text.
    const char say[] = {state.CommandChars[SayChar], 0};
    for (const char* quote : {"\"", "'", "["}) {
      if (line.View().find(std::string(say) + quote) != std::string_view::npos) {
        forward.exempt = true;
      }
    }
    TranslateLine(state, line.View(), input.LineLostText());
    const std::string_view produced = std::string_view(output.Text()).substr(before);
    // A copied line in the form of a screen command is read as one.
    if (copied && FirstWord(produced).substr(0, 1) == "@") forward.exempt = true;
    if (produced.empty()) {
      // Only a page break takes the row back to 0.
      if (row > 0 && state.Row == 0) break_after_screen = last_screen;
      continue;
    }
    const bool screen = !copied && FirstWord(produced).substr(0, 1) == "@";
    if (screen && break_after_screen) forward.exempt = true;
    break_after_screen = false;
    last_screen = screen;
  }
  forward.code = output.Text();
  // A first line in the form of the header is taken for one.
  if (IsHeaderLine(forward.code.substr(0, forward.code.find('\r')))) forward.exempt = true;
  // A line that ends in ';' continues the command before it.
  std::istringstream lines(forward.code);
  for (std::string produced; std::getline(lines, produced);) {
    while (!produced.empty() &&
           (produced.back() == '\r' || produced.back() == ' ' || produced.back() == '\t')) {
      produced.pop_back();
    }
    if (!produced.empty() && produced.back() == ';') forward.exempt = true;
  }
  return forward;
}

// Whether piece goes on the comment before it: the import splits an
// indented comment only where "[" and the whole would pass the layout's
// limit.
bool IsCommentPiece(std::string_view before, std::string_view piece) {
  const std::string_view marker = CommentMarker(before);
  if (marker.empty() || before.front() == '*') return false;
  if (!piece.starts_with(std::string(marker) + " ")) return false;
  const std::size_t whole = before.size() + 1 + piece.size() - marker.size() - 1;
  return 1 + whole > ShortString::kMaxLength;
}

std::vector<std::string> Lines(const std::string& code) {
  std::vector<std::string> lines;
  MemoryInput input(code);
  std::string line;
  while (input.ReadWholeLine(line) == ReadResult::kLine) lines.push_back(line);
  return lines;
}

// code with the lines the import split joined again: code ending in " ;"
// as the compiler joins it, and a comment that an embedded command's
// opening character would have made longer than a layout line, whose
// pieces after the first begin with its marker and a blank.
std::string JoinSplitLines(const std::string& code) {
  std::vector<std::string> joined;
  bool continues = false;
  for (std::size_t at = 0; at < code.size();) {
    std::size_t end = code.find("\r\n", at);
    if (end == std::string::npos) end = code.size();
    std::string_view line(code.data() + at, end - at);
    at = end + 2;
    const bool split_code = line.size() >= 2 && line.substr(line.size() - 2) == " ;";
    if (split_code) line.remove_suffix(1);
    if (continues) {
      joined.back() += line;
    } else if (!joined.empty() && IsCommentPiece(joined.back(), line)) {
      joined.back() += " ";
      joined.back() += line.substr(CommentMarker(line).size() + 1);
    } else {
      joined.emplace_back(line);
    }
    continues = split_code;
  }
  std::string text;
  for (std::size_t i = 0; i < joined.size(); ++i) {
    text += joined[i];
    if (i + 1 < joined.size() || code.ends_with("\r\n")) text += "\r\n";
  }
  return text;
}

}  // namespace

std::string CheckRoundTrip(std::string_view layout, ColumnRule rule, std::string* imported) {
  const Forward first = Translate(layout, rule);
  ImportInput code;
  code.Lines = Lines(first.code);
  code.Columns = rule;
  StringSink drawn;
  ImportProblems problems;
  ImportScreenCode(code, drawn, problems);
  if (imported != nullptr) *imported = drawn.Text();
  const Forward again = Translate(drawn.Text(), rule);
  if (again.code == first.code || JoinSplitLines(again.code) == first.code) return {};
  if (first.exempt || problems.too_many_symbols || problems.cut) return {};
  // The first line that differs, to show.
  const std::vector<std::string> before = Lines(first.code);
  const std::vector<std::string> after = Lines(again.code);
  std::size_t i = 0;
  while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
  return "round trip differs at code line " + std::to_string(i + 1) + ": '" +
         (i < before.size() ? before[i] : "") + "' became '" + (i < after.size() ? after[i] : "") +
         "'";
}

}  // namespace kaplor::fuzz
