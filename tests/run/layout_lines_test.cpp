// A layout's lines taken where they stand in the reader's buffer against
// the same lines read one by one: the same code, the same diagnostics at
// the same lines and columns, however the reads cut the bytes.
#include "run/layout_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "run/line_reader.h"
#include "support/layout_generator.h"
#include "support/layout_pieces.h"
#include "translate/translate_line.h"
#include "translate/translation_state.h"

namespace kaplor {
namespace {

// Each report as "LINE:COLUMN: kind code: text", the line read from the
// counter the run keeps.
class NumberedReports final : public DiagnosticSink {
 public:
  // Keeps a reference, not a copy: the counter must outlive this sink, and whoever advances it
  // must do so before the line's translation starts, or a report carries the number of the line
  // before.
  explicit NumberedReports(const std::int64_t& line) : line_(line) {}
  void ReportDiagnostic(DiagnosticCode code, int column, std::string_view text) override {
    Add("diagnostic " + std::to_string(static_cast<int>(code)), column, text);
  }
  void ReportWarning(WarningCode code, int column, std::string_view text) override {
    Add("warning " + std::to_string(static_cast<int>(code)), column, text);
  }
  // In the order they were made; comparing two vectors checks that order too.
  std::vector<std::string> reports;

 private:
  // Copies the text into the string, so a report stays whole once the buffer its view points into
  // has moved on.
  void Add(const std::string& kind, int column, std::string_view text) {
    reports.push_back(std::to_string(line_) + ":" + std::to_string(column) + ": " + kind + ": " +
                      std::string(text));
  }
  const std::int64_t& line_;
};

// The line count is kept apart because an empty line leaves neither code nor report, and a
// miscount there would otherwise not show.
struct Translation {
  std::string code;
  std::vector<std::string> reports;
  std::int64_t lines = 0;
};

// A plain run over bytes handed out chunk bytes a read: through
// TranslateNextLines, or each line read and then translated.
Translation Translate(const std::string& bytes, int chunk, bool buffered) {
  TranslationState state;
  ResetTranslation(state);
  StringSink output;
  std::int64_t line_no = 0;
  NumberedReports reports(line_no);
  state.Output = &output;
  state.Diagnostics = &reports;
  state.MakeCompileWarnings = true;
  MemoryInput input(bytes, chunk);
  ReadResult read;
  if (buffered) {
    // The call advances line_no itself and writes through the state's sinks, so nothing is left
    // for the body to do.
    while ((read = TranslateNextLines(state, input, line_no)) == ReadResult::kLine) {
    }
  } else {
    // The plain way that the buffered one is measured against. The counter goes up before the
    // translation, so the first line reports as 1, and the lost text and the three flags belong to
    // the line just read, so they are taken before the next ReadLine.
    while ((read = input.ReadLine(state.Line)) == ReadResult::kLine) {
      ++line_no;
      TranslateLine(
          state, state.Line.View(), input.LineLostText(),
          {input.LineHoldsTab(), input.LineMayHoldFormFeed(), input.LineMayHoldHighByte()});
    }
  }
  // Without this, two runs that both stopped early at the same place would pass as equal.
  EXPECT_EQ(read, ReadResult::kEnd);
  return {output.Text(), reports.reports, line_no};
}

// The two ways are compared with each other and not with written-out code, so a new case needs
// only its input bytes.
void ExpectSameBothWays(const std::string& bytes) {
  // Small reads put the cuts inside lines and line ends. With 7, the first read of "* form\r\n"
  // ends on the CR and the LF opens the next; with 1, every CR LF pair is split.
  for (const int chunk : {LineReader::kBufferSize, 4096, 61, 7, 1}) {
    SCOPED_TRACE("reads of " + std::to_string(chunk));
    const Translation buffered = Translate(bytes, chunk, true);
    const Translation read = Translate(bytes, chunk, false);
    EXPECT_EQ(buffered.code, read.code);
    EXPECT_EQ(buffered.reports, read.reports);
    EXPECT_EQ(buffered.lines, read.lines);
  }
}

// A literal's bytes, NULs and all.
template <std::size_t N>
std::string WithNuls(const char (&bytes)[N]) {
  // N counts the literal's closing NUL, hence N - 1. The length must be passed: built from the
  // pointer alone, "<a\0<b" would end after "<a".
  return std::string(bytes, N - 1);
}

TEST(LayoutLines, TakesWhatReadingLineByLineTakes) {
  const std::string x255(255, 'x');
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"plain lines", "* form\r\n[CLEAR]\r\nName: <name  Total: >total\r\n\r\n[READ]\r\n"},
      {"line ends of every kind", "<a\nb\r<c\r\n\n\r\rtext"},
      {"a CR last, its LF unknown", "<a\r"},
      {"tabs", "\tName:\t<name\t>total!\"99\"\t\r\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t<x\r\n"},
      {"tabs that lose text", std::string(200, 't') + "\t\t\t\t\t\t\t\t\t\tlost <a\r\n"},
      {"tabs that lose text, other controls among them",
       std::string(200, 't') + "\x1b\t\t\b\t\t\t\t\t\t\t\tlost\r\n" + std::string(200, 'f') +
           "\t\f\t\t\t\t\t\t\t\t\tlost\r\n\t\b\t<a" + std::string(240, ' ') + "\tlost\r\n"},
      {"tabs near the limit",
       std::string(240, 'n') + "\t<a\r\n" + std::string(247, 'n') + "\t\r\n"},
      {"255 and 256 bytes", x255 + "\r\n" + x255 + "y\r\n<a\r\n"},
      {"symbols, redefined", "!a @!\r\n<x!a\r\n!a \"99\"\r\n!a 9\r\n<y!a <z!b\r\n"},
      {"symbol lines of every form",
       "!a @!\r\n!a @!\r\n!A 9\r\n!  \"@R 9 9\" remark\r\n! \r\n!c\r\n!d999\r\n!1\r\n!\r\n"
       "!e \"99\r\n!e \"\"\r\n!f\t9\r\n!g \x80\r\n!h 9&x\"y\r\n!h 9&x\"y\r\n!a   \r\n"
       "<a!a <b!A <c! <d!c <e!e <f!f <h!h\r\n/!#\r\n#a X\r\n!a Y\r\n<g#a\r\n"},
      {"symbol lines with a NUL", WithNuls("!a 9\0X\r\n!a \"9\0\"\r\n<x!a\r\n")},
      {"command characters changed mid-way",
       "<a >b\r\n/<{\r\n<a {b ]\r\n/!#\r\n#c \"X\"\r\n{n#c <n\r\n/*;\r\n;note\r\n* text\r\n"
       "/[(\r\n/])\r\n(CLEAR)x\r\n[READ]\r\n/ /!\r\n/{<\r\n<a\r\n"},
      {"a page break", "<a\r\n\f\r\n<b\r\n  \f  \r\n<c\r\n"},
      {"high bytes and UTF-8", "Caf\xC3\xA9 <a\r\n<b \x80\r\n<c\r\n"},
      {"NUL and other controls", WithNuls("<a\0<b\r\n\b<c\r\n\x7f<d\r\n")},
      {"a Ctrl-Z mid-line", "<a\r\n<b\x1a<c\r\n<d\r\n"},
      {"a Ctrl-Z at a line's start", "<a\r\n\x1a\r\n<b\r\n"},
      {"a marker without a name, an open quote", "a < b\r\n<a!\"99\r\n<c\r\n"},
      {"a field the judge warns of", "<a+b\r\n>iif(a,b,c) <c\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameBothWays(c.bytes);
  }
}

TEST(LayoutLines, GoesOnWhereTheWindowIsFull) {
  // Code that passes the output's window many times, at every point in
  // it.
  std::string bytes = "!a \"" + std::string(200, 'X') + "\"\r\n";
  // The lengths repeat at different periods, 37 and 200 among them, so no two of the 300 rounds
  // are alike and line ends keep shifting. The longest line is a comment of 10 + 199 = 209 bytes,
  // below the 255 tried in the table above.
  for (int i = 0; i < 300; ++i) {
    bytes += std::string(static_cast<std::size_t>(i % 37), ' ') + "Label <name!a " +
             std::string(100, 'y') + " >other!a\r\n* comment " + std::string(i % 200, 'c') +
             "\r\n" + std::string(i % 50, 'z') + " <f text " + std::string(i % 70, 't') + "\r\n";
  }
  ExpectSameBothWays(bytes);
}

TEST(LayoutLines, AgreesOnGeneratedLayouts) {
  for (unsigned seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    ExpectSameBothWays(testkit::GenerateLayout(seed));
    // A failed EXPECT does not end the test; stopping here leaves one failing layout to look at
    // instead of hundreds.
    if (HasFailure()) return;
  }
  // A fixed seed repeats the same layouts from run to run, though the distributions may draw
  // differently under another standard library.
  std::mt19937 random(20261226);
  const std::vector<std::string> ends = {"\r\n", "\r\n", "\n", "\r", "\x1a"};
  std::uniform_int_distribution<std::size_t> end(0, ends.size() - 1);
  for (int layout = 0; layout < 500; ++layout) {
    // Symbols a and b are defined first, so that a random line naming either can find it.
    std::string bytes = "!a \"@!\"\r\n!b 999\r\n";
    for (int i = 0; i < 12; ++i) {
      bytes += testkit::RandomLayoutLine(random);
      // A Ctrl-Z now and then.
      const std::string& chosen = ends[end(random)];
      // A drawn Ctrl-Z stays only if a second draw gives 0: 1/5 of 1/5, or about one line in 25.
      // Otherwise CR LF takes its place.
      bytes += chosen[0] == '\x1a' && end(random) != 0 ? "\r\n" : chosen;
    }
    // Prints control characters as escapes, so a failing layout can be copied into the table of
    // cases.
    SCOPED_TRACE(::testing::PrintToString(bytes));
    ExpectSameBothWays(bytes);
    if (HasFailure()) return;
  }
}

TEST(LayoutLines, AgreesOnSymbolLines) {
  // Definitions and redefinitions of every shape, the same value again
  // and another, between the fields that use them.
  std::mt19937 random(20261225);
  const std::vector<std::string> pieces = {" ",  "  ", "a", "A", "z", "1",    "\"", "&",
                                           "\t", "x",  "@", "!", "9", "\x80", "<",  "#"};
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  // Serves as the number of pieces and as a die: "== 0" is one chance in 7, "< 5" is five in 7.
  std::uniform_int_distribution<int> count(0, 6);
  for (int layout = 0; layout < 500; ++layout) {
    std::string bytes;
    for (int i = 0; i < 10; ++i) {
      if (count(random) == 0) bytes += "<x!a >y! <z!A\r\n";
      // "/!#" makes # the symbol character in place of !, and "/#!" turns it back.
      if (count(random) == 0) bytes += count(random) < 3 ? "/!#\r\n" : "/#!\r\n";
      // Chosen without regard to which of the two is in force, so some of these lines are plain
      // text.
      bytes += count(random) < 5 ? "!" : "#";
      // No pieces at all is possible, which leaves the command character alone on its line.
      for (int n = count(random); n > 0; --n) bytes += pieces[piece(random)];
      bytes += "\r\n";
    }
    SCOPED_TRACE(::testing::PrintToString(bytes));
    ExpectSameBothWays(bytes);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace kaplor
