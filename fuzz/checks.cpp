#include "checks.h"

#include <algorithm>
#include <vector>

#include "run/command_tail.h"
#include "run/line_reader.h"
#include "run/posix_command_tail.h"
#include "run/report.h"
#include "run/run_program.h"
#include "text/char_class.h"
#include "text/columns.h"
#include "text/expand_tabs.h"
#include "xbase/string_literal.h"
#include "text/text_helpers.h"
#include "text/utf8.h"
#include "translate/screen_preview.h"
#include "translate/translate_line.h"

namespace kaplor::fuzz {
namespace {

// Notes any column outside the line (and the lost text after it).
class ColumnChecks final : public DiagnosticSink {
 public:
  void ReportDiagnostic(DiagnosticCode, int column, std::string_view) override { Check(column); }
  void ReportWarning(WarningCode, int column, std::string_view) override { Check(column); }
  bool broken = false;

 private:
  void Check(int column) {
    if (column < 1 || column > ShortString::kMaxLength + 1) broken = true;
  }
};

// The engine with warnings on: its output must not change, and every
// problem must point into the line.
std::string CheckWithWarnings(std::string_view bytes, const std::string& plain_output) {
  TranslationState state;
  ResetTranslation(state);
  StringSink output;
  ColumnChecks columns;
  state.Output = &output;
  state.Diagnostics = &columns;
  state.MakeWarnings = true;
  MemoryInput input(bytes);
  ShortString line;
  while (input.ReadLine(line) == ReadResult::kLine) {
    TranslateLine(state, line.View(), input.LineLostText());
  }
  if (columns.broken) return "a problem's column is outside its line";
  if (output.Text() != plain_output) return "warnings changed the output";
  return {};
}

struct ConvertResult {
  std::string output;
  std::string console;
  std::string errors;
  bool completed;
};

// The run driver's conversion, from memory, in reads of chunk bytes.
ConvertResult ConvertBytes(std::string_view bytes, int chunk) {
  StringSink console, errors, output;
  const FixedClock clock({{2026, 4, 7}, {9, 5, 0, 0}});
  Platform platform;
  platform.Console = &console;
  platform.ErrorConsole = &errors;
  platform.Clock = &clock;
  RunState run(platform);
  run.InFileName = "SCREEN.SCN";
  run.OutFileName = "SCREEN.PRG";
  TranslationState translation;
  ResetTranslation(translation);
  ConsoleDiagnostics diagnostics(run);
  translation.Diagnostics = &diagnostics;
  MemoryInput input(bytes, chunk);
  const RunOutcome outcome = Convert(run, translation, input, output);
  return {output.Text(), console.Text(), errors.Text(), outcome.IsCompleted()};
}

// Row or column as written: right-aligned in 2, in full when wider.
bool ParseNumber(std::string_view& text, long long& value) {
  std::size_t digits = 0;
  if (text.size() >= 2 && text[0] == ' ' && text[1] >= '0' && text[1] <= '9') {
    if (text.size() > 2 && text[2] >= '0' && text[2] <= '9') return false;
    value = text[1] - '0';
    text.remove_prefix(2);
    return true;
  }
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits < 2 || text[0] == '0') return false;
  value = std::stoll(std::string(text.substr(0, digits)));
  text.remove_prefix(digits);
  return true;
}

bool Consume(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// One generated command line (without its line end) of a screen line,
// layout_line as the engine saw it, with the markers of the line.
std::string CheckCommand(std::string_view line, long long row, ColumnRule rule,
                         std::string_view layout_line, char get_marker, char say_marker) {
  std::string shown = "'";
  shown += line;
  shown += "': ";
  std::string_view rest = line;
  long long printed_row = 0;
  long long col = 0;
  if (!Consume(rest, "@ ") || !ParseNumber(rest, printed_row) || !Consume(rest, ",") ||
      !ParseNumber(rest, col)) {
    return shown + "not '@ rr,cc'";
  }
  if (printed_row != row) return shown + "wrong row, expected " + std::to_string(row);
  if (col < 0 || col > 300) return shown + "column out of range";
  const bool say = Consume(rest, " SAY ");
  if (!say && !Consume(rest, " GET ")) return shown + "neither SAY nor GET";
  if (say) {
    if (auto text = ReadStringLiterals(rest)) {
      // A text piece, or a field whose name looks like a literal.
      if (!text->empty() && ColumnsOf(*text, rule) <= 60 && !IsWhite(text->front()) &&
          !IsWhite(text->back())) {
        return {};
      }
    }
  }
  const std::size_t name_end = std::min(rest.find(' '), rest.size());
  const std::string_view name = rest.substr(0, name_end);
  if (name.empty()) return shown + "no name";
  for (char c : name) {
    if (IsWhite(c) || c == '\0') return shown + "name holds white space or NUL";
  }
  // Not a text piece, so a field: its name stands in the line after its
  // marker (a text written in a wrong literal comes here too).
  if (layout_line.find(std::string(1, say ? say_marker : get_marker) + std::string(name)) ==
      std::string_view::npos) {
    return shown + "neither a text's literal nor a field of the line";
  }
  rest.remove_prefix(name_end);
  if (rest.empty()) return {};
  if (!Consume(rest, " PICTURE ")) return shown + "text after the name";
  if (rest.empty() || ReadStringLiterals(rest)) return {};
  return shown + "picture is not a valid literal";
}

std::string CheckOutputLines(std::string_view output) {
  for (std::size_t at = 0; at < output.size();) {
    const std::size_t end = output.find("\r\n", at);
    if (end == std::string_view::npos) return "output does not end in CR LF";
    const std::string_view line = output.substr(at, end - at);
    if (line.find_first_of("\r\n") != std::string_view::npos) return "CR or LF inside a line";
    at = end + 2;
  }
  return {};
}

// A preview holds its pages, each of 25 rows at least, and no row longer
// than the limit.
std::string CheckPreview(std::string_view shown, long long pages, ColumnRule rule) {
  long long rows = 0;
  while (!shown.empty()) {
    const std::size_t end = shown.find('\n');
    if (end == std::string_view::npos) return "a preview row without LF";
    const std::string_view row = shown.substr(0, end);
    shown.remove_prefix(end + 1);
    if (row == "\f") {
      if (rows < 25) return "a preview page of fewer than 25 rows";
      rows = 0;
      --pages;
      continue;
    }
    ++rows;
    if (ColumnsOf(row, rule) > kPreviewColumnLimit) return "a preview row past the limit";
  }
  if (rows < 25 || pages != 1) return "preview pages lost";
  return {};
}

// Drives the engine line by line and checks what each line produced.
std::string CheckLines(std::string_view bytes, std::string& all_output,
                       ColumnRule rule = ColumnRule::kBytes) {
  TranslationState state;
  state.Columns = rule;
  ResetTranslation(state);
  StringSink output;
  NoDiagnostics diagnostics;
  state.Output = &output;
  state.Diagnostics = &diagnostics;
  // The preview painted alongside: its pages, rows and cells.
  StringSink shown;
  ScreenPreview preview(shown, rule, false);
  state.Screen = &preview;
  long long pages = 1;
  MemoryInput input(bytes);
  ShortString line;
  ReadResult read;
  while ((read = input.ReadLine(line)) == ReadResult::kLine) {
    // The expansion as a model, to compare the copied lines with: a
    // character cut by the reader's limit dropped whole, then the tabs.
    ShortString expanded = line;
    if (rule == ColumnRule::kCharacters && input.LineLostText()) {
      expanded.Truncate(static_cast<int>(WithoutCutCharacter(expanded.View())));
    }
    (void)ExpandTabsInPlace(expanded, kTabWidth, rule);
    const char first = CharAt(expanded, 1);
    const auto chars = state.CommandChars;
    const long long row = state.Row;
    output.Clear();
    TranslateLine(state, line.View(), input.LineLostText());
    const std::string& produced = output.Text();
    all_output += produced;
    if (std::string broken = CheckOutputLines(produced); !broken.empty()) return broken;
    // A line of one form feed and blanks starts the next page at row 0.
    const std::string_view text = expanded.View();
    const bool page_break = std::count(text.begin(), text.end(), '\f') == 1 &&
                            text.find_first_not_of(" \f") == std::string_view::npos;
    if (page_break) {
      if (state.Row != 0 || !produced.empty()) return "a page break did not start row 0";
      ++pages;
      continue;
    }
    if (state.Row != row && state.Row != row + 1) return "row moved by more than one";
    if (first == chars[CommentChar]) {
      if (produced != std::string(expanded.View()) + "\r\n") return "comment not copied";
      continue;
    }
    if (first == chars[EmbedOpenChar]) {
      const char close[] = {chars[EmbedCloseChar]};
      const ShortString command = BeforeDelimiter(DropLeft(expanded, 1, 1), {close, 1});
      if (produced != std::string(command.View()) + "\r\n") return "embedded command not copied";
      continue;
    }
    for (std::size_t at = 0; at < produced.size();) {
      const std::size_t end = produced.find("\r\n", at);
      if (std::string broken = CheckCommand(std::string_view(produced).substr(at, end - at), row,
                                            rule, expanded.View(), chars[GetChar], chars[SayChar]);
          !broken.empty()) {
        return broken;
      }
      at = end + 2;
    }
    for (int i = 0; i < kCommandRoles; ++i) {
      if (!IsPunct(state.CommandChars[i])) return "command character not punctuation";
      for (int j = 0; j < i; ++j) {
        if (state.CommandChars[i] == state.CommandChars[j])
          return "command characters not distinct";
      }
    }
  }
  if (read != ReadResult::kEnd) return "memory input failed";
  preview.Finish();
  return CheckPreview(shown.Text(), pages, rule);
}

// The standard output holds the progress line alone; the standard error
// (no terminal: no BEL) the diagnostics, in line order.
std::string CheckConsole(std::string_view console, std::string_view errors) {
  if (console != "KAPLOR: SCREEN.SCN ==> SCREEN.PRG\n") return "progress line missing";
  long long previous = 0;
  while (!errors.empty()) {
    const std::size_t end = errors.find('\n');
    if (end == std::string_view::npos) return "diagnostic line without LF";
    std::string_view line = errors.substr(0, end);
    errors.remove_prefix(end + 1);
    if (line.find('\r') != std::string_view::npos) return "CR in a diagnostic line";
    long long number = 0;
    if (!Consume(line, ">> Line ") || !ParseNumber(line, number) || !Consume(line, " - ")) {
      return "diagnostic line malformed";
    }
    if (number < previous || number < 1) return "diagnostic line numbers out of order";
    previous = number;
  }
  return {};
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = WellFormedLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

// bytes with every byte that starts no well-formed sequence replaced by
// its Latin-1 character, so box characters of the seeds stay as they are.
std::string MakeValidUtf8(std::string_view bytes) {
  std::string valid;
  while (!bytes.empty()) {
    const std::size_t length = WellFormedLength(bytes);
    if (length > 0) {
      valid += bytes.substr(0, length);
      bytes.remove_prefix(length);
      continue;
    }
    const unsigned char b = static_cast<unsigned char>(bytes.front());
    valid += static_cast<char>(0xC0 | (b >> 6));
    valid += static_cast<char>(0x80 | (b & 0x3F));
    bytes.remove_prefix(1);
  }
  return valid;
}

std::string CheckTranslation(std::string_view bytes) {
  bytes = bytes.substr(0, kMaxInput);
  std::string lines_output;
  if (std::string broken = CheckLines(bytes, lines_output); !broken.empty()) return broken;
  if (std::string broken = CheckWithWarnings(bytes, lines_output); !broken.empty()) return broken;

  // An odd first byte also tries the layout as UTF-8: made valid first, it
  // must give valid UTF-8 in every line, the cuts never splitting a
  // character.
  if (!bytes.empty() && (static_cast<unsigned char>(bytes.front()) & 1) != 0) {
    const std::string utf8 = MakeValidUtf8(bytes);
    std::string utf8_output;
    if (std::string broken = CheckLines(utf8, utf8_output, ColumnRule::kCharacters);
        !broken.empty()) {
      return "counting characters: " + broken;
    }
    if (!IsValidUtf8(utf8_output)) return "counting characters: output is not valid UTF-8";
    // The bytes as they are, counted so: what is no UTF-8 a column a byte.
    std::string raw_output;
    if (std::string broken = CheckLines(bytes, raw_output, ColumnRule::kCharacters);
        !broken.empty()) {
      return "counting characters, bytes as they are: " + broken;
    }
    if (std::string broken = CheckRoundTrip(utf8, ColumnRule::kCharacters); !broken.empty()) {
      return "counting characters: " + broken;
    }
  }
  if (std::string broken = CheckRoundTrip(bytes, ColumnRule::kBytes); !broken.empty()) {
    return broken;
  }

  const ConvertResult whole = ConvertBytes(bytes, LineReader::kBufferSize);
  const ConvertResult again = ConvertBytes(bytes, 7);
  if (!whole.completed || !again.completed) return "conversion in memory failed";
  if (whole.output != again.output || whole.console != again.console ||
      whole.errors != again.errors) {
    return "not deterministic across reads of another size";
  }
  constexpr std::string_view kHeader = "* SCREEN.PRG [KAPLOR 2026-04-07 09:05]\r\n";
  if (whole.output.substr(0, kHeader.size()) != kHeader) return "header missing";
  if (whole.output.substr(kHeader.size()) != lines_output) return "run differs from the engine";
  if (std::string broken = CheckConsole(whole.console, whole.errors); !broken.empty())
    return broken;

  // Every text survives as a literal, whatever bytes it holds.
  const std::string_view text = bytes.substr(0, ShortString::kMaxLength);
  std::string literal(StringLiteralBound(text.size()), '\0');
  literal.resize(static_cast<std::size_t>(FormatStringLiteral(literal.data(), text) -
                                          literal.data()));
  if (ReadStringLiterals(literal) != std::string(text)) return "literal does not round-trip";
  return {};
}

std::string CheckCommandTail(std::string_view bytes) {
  bytes = bytes.substr(0, kMaxInput);
  const auto check_list = [](const ArgumentList& list) -> std::string {
    if (list.Count < 0 || list.Count > kMaxArguments) return "more than 10 arguments";
    for (int i = 0; i < list.Count; ++i) {
      if (list.Items[i].Empty()) return "empty argument";
      if (list.Items[i].Size() > kArgumentCapacity) return "argument longer than 127";
    }
    return {};
  };
  const ArgumentList list = SplitCommandTail(bytes);
  if (std::string broken = check_list(list); !broken.empty()) return broken;
  const ArgumentList again = SplitCommandTail(bytes);
  if (again.Count != list.Count) return "not deterministic";
  for (int i = 0; i < list.Count; ++i) {
    if (!(again.Items[i] == list.Items[i].View())) return "not deterministic";
  }

  // As process arguments: the formed tail splits back into them whenever
  // they fit and the quoting can carry them.
  std::vector<std::string> arguments;
  for (std::size_t start = 0;;) {
    const std::size_t end = bytes.find('\0', start);
    arguments.emplace_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::string tail = FormCommandTail(arguments);
  if (tail.size() > static_cast<std::size_t>(kTailCapacity)) return "tail longer than 127";
  const ArgumentList split = SplitCommandTail(tail);
  if (std::string broken = check_list(split); !broken.empty()) return broken;
  std::vector<std::string> expected;
  bool carried = true;
  for (const std::string& argument : arguments) {
    if (argument.empty()) continue;
    const bool white = std::any_of(argument.begin(), argument.end(), IsWhite);
    const bool both_quotes =
        argument.find('"') != std::string::npos && argument.find('\'') != std::string::npos;
    if ((white && both_quotes) || (!white && (argument[0] == '"' || argument[0] == '\''))) {
      carried = false;
    }
    expected.push_back(argument);
  }
  if (carried && expected.size() <= kMaxArguments &&
      tail.size() < static_cast<std::size_t>(kTailCapacity)) {
    if (split.Count != static_cast<int>(expected.size())) return "formed tail lost arguments";
    for (int i = 0; i < split.Count; ++i) {
      if (!(split.Items[i] == expected[static_cast<std::size_t>(i)])) {
        return "formed tail changed argument " + std::to_string(i);
      }
    }
  }
  return {};
}

}  // namespace kaplor::fuzz
