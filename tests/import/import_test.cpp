// The import: its round trip on generated layouts, hand-written code that
// draws the same screen through its layout, and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "checks.h"
#include "import/code_statement.h"
#include "import/import_code.h"
#include "import/screen_command.h"
#include "run/line_reader.h"
#include "support/layout_generator.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "translate/engine_harness.h"
#include "translate/translate_line.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;
using testkit::RunKaplor;
using testkit::TempDir;

TEST(ImportRoundTrip, TheUtf8ExampleCountingCharacters) {
  const std::string layout = testkit::ReadFileBytes(fs::path(KAPLOR_EXAMPLES_DIR) / "CARD.SCN");
  std::string imported;
  EXPECT_EQ(fuzz::CheckRoundTrip(layout, ColumnRule::kCharacters, &imported), "");
  // The box stands where it was drawn: character columns, not bytes.
  EXPECT_NE(imported.find("\r\n│ Name:     <cname!\"@!\"                       │\r\n"),
            std::string::npos)
      << imported;
}

TEST(ImportRoundTrip, GeneratedLayouts) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    const std::string layout = testkit::GenerateLayout(seed);
    EXPECT_EQ(fuzz::CheckRoundTrip(layout, ColumnRule::kBytes), "");
  }
}

// What a screen shows after the code ran on a cleared 25 x 80 screen: the
// text of every SAY of text in its cell, every field by its place, name and
// picture, in code order, and every line the layout keeps as code.
struct Screen {
  std::vector<std::string> Cells = std::vector<std::string>(25, std::string(80, ' '));
  std::vector<std::string> Fields;
  std::vector<std::string> Kept;
};

Screen Draw(const std::string& code) {
  Screen screen;
  MemoryInput input(code);
  std::string line;
  std::string logical;
  while (input.ReadWholeLine(line) == ReadResult::kLine) {
    logical += line;
    const std::size_t last = logical.find_last_not_of(" \t");
    if (BeginsWithAt(logical) && last != std::string::npos && logical[last] == ';') {
      logical.erase(last);
      logical += ' ';
      continue;
    }
    const ScreenCommand command = ReadScreenCommand(logical, ColumnRule::kBytes);
    if (command.IsScreenCommand && command.Problem != ImportProblem::kNone) {
      screen.Kept.push_back(logical);
    }
    for (const ScreenItem& item : command.Items) {
      if (item.ItemKind == ScreenItem::Kind::kText) {
        for (std::size_t i = 0; i < item.Text.size(); ++i) {
          const std::size_t col = static_cast<std::size_t>(item.Col) + i;
          if (command.Row < 25 && col < 80) screen.Cells[command.Row][col] = item.Text[i];
        }
      } else {
        screen.Fields.push_back(std::to_string(command.Row) + "," + std::to_string(item.Col) +
                                (item.ItemKind == ScreenItem::Kind::kGetField ? " GET " : " SAY ") +
                                item.Text + (item.HasPicture ? " PICTURE " + item.Picture : ""));
      }
    }
    logical.clear();
  }
  return screen;
}

std::string Translate(const std::string& layout) {
  testkit::Engine engine;
  return engine.TranslateBytes(layout);
}

TEST(ImportHandWritten, TheLayoutDrawsTheSameScreen) {
  int cases = 0;
  for (const auto& entry : fs::directory_iterator(KAPLOR_GOLDEN_DIR)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.rfind("import_", 0) != 0) continue;
    SCOPED_TRACE(name);
    for (const auto& code : fs::directory_iterator(entry.path() / "in")) {
      const fs::path layout = entry.path() / "expected" / (code.path().stem().string() + ".SCN");
      ASSERT_TRUE(fs::exists(layout)) << layout;
      const Screen before = Draw(testkit::ReadFileBytes(code.path()));
      const Screen after = Draw(Translate(testkit::ReadFileBytes(layout)));
      EXPECT_EQ(after.Cells, before.Cells);
      EXPECT_EQ(after.Fields, before.Fields);
      EXPECT_EQ(after.Kept, before.Kept);
      ++cases;
    }
  }
  EXPECT_GE(cases, 1);
}

class ProblemList final : public ImportProblemSink {
 public:
  void ReportImportProblem(ImportProblem problem, std::int64_t line, int) override {
    problems.emplace_back(problem, line);
  }
  std::vector<std::pair<ImportProblem, std::int64_t>> problems;
};

using Problems = std::vector<std::pair<ImportProblem, std::int64_t>>;

struct Imported {
  std::string layout;
  Problems problems;
  // The line of a code no layout can hold; 0 when it was written.
  std::int64_t unwritable = 0;
};

// The import of the code's lines: the layout and every problem with its
// line.
Imported Import(CodeLines lines, std::int64_t ctrl_z_line = 0, bool format_file = false,
                const KnownFields* known = nullptr) {
  ImportInput input;
  input.Lines = std::move(lines);
  input.CtrlZLine = ctrl_z_line;
  input.IsFormatFile = format_file;
  input.Known = known;
  StringSink layout;
  ProblemList problems;
  const std::int64_t unwritable = ImportScreenCode(input, layout, problems);
  return {layout.Text(), problems.problems, unwritable};
}

// String literals are read alike everywhere: a TAB inside one is lost to
// the layout in each delimiter, and a literal before the verb keeps the
// command as code instead of dropping it.
TEST(ImportCode, LiteralsInCopiedLinesAndCommands) {
  struct Case {
    const char* code;
    Problems problems;
    const char* layout;
  } cases[] = {
      {"x := [a\tb]", {{ImportProblem::kTabInLiteral, 1}}, "/]{\r\n[x := [a\tb]\r\n"},
      {"x := 'a\tb'", {{ImportProblem::kTabInLiteral, 1}}, "[x := 'a\tb'\r\n"},
      {"x := a[\t1]", {}, "/]{\r\n[x := a[\t1]\r\n"},
      {"@ 1, 2 \"abc\" SAY x", {{ImportProblem::kNotSayOrGet, 1}}, "[@ 1, 2 \"abc\" SAY x\r\n"},
      {"@ 1, 2 SAY [a] + 'b'", {}, "\r\n  ab\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const Imported imported = Import({c.code});
    EXPECT_EQ(imported.problems, c.problems);
    EXPECT_EQ(imported.layout, c.layout);
  }
}

Problems ProblemsOf(const std::vector<std::string>& lines, std::int64_t ctrl_z_line = 0) {
  return Import(lines, ctrl_z_line).problems;
}

// A line of code that takes every character a command character could
// move to.
const std::string kAllFree = "@ 0,5 SAY \"{}|~^#$%&=?;:@`\\+-,.()'_\" + '\"'";

// Every problem the import reports, each from the smallest code that
// raises it, with the line it names.
TEST(ImportCode, EveryProblem) {
  std::vector<std::string> symbols;
  for (int row = 0; row < 28; ++row) {
    const std::string r = std::to_string(row);
    symbols.push_back("@ " + r + ",1 GET a PICTURE \"9" + r + "\"");
    symbols.push_back("@ " + r + ",4 SAY \"z\"");
  }
  struct Case {
    ImportProblem problem;
    std::vector<std::string> lines;
    std::int64_t line;
  } cases[] = {
      {ImportProblem::kNotSayOrGet, {"@ 1,1 TO 5,5"}, 1},
      {ImportProblem::kRowOrColumnNotANumber, {"@ x,1 SAY \"a\""}, 1},
      {ImportProblem::kOtherClause, {"@ 1,1 SAY \"a\" COLOR \"W/N\""}, 1},
      {ImportProblem::kFieldAtColumnZero, {"@ 1,0 GET x"}, 1},
      {ImportProblem::kCellsTaken, {"@ 1,1 SAY \"abc\"", "@ 1,2 SAY \"x\""}, 2},
      {ImportProblem::kNameHoldsWhiteSpace, {"@ 1,1 SAY f(\"a b\")"}, 1},
      {ImportProblem::kPictureHoldsQuoteNulOrTab, {"@ 1,1 GET x PICTURE '\"'"}, 1},
      {ImportProblem::kTextHoldsNulOrWhiteSpace, {"@ 1,1 SAY \"a\tb\""}, 1},
      {ImportProblem::kTextBeginsWithStar, {"@ 1,0 SAY \"*a\""}, 1},
      {ImportProblem::kSayExpressionThenGet, {"@ 1,1 SAY x GET y"}, 1},
      {ImportProblem::kTooManySymbols, symbols, 55},
      {ImportProblem::kLineTooLong, {"@ 1,0 SAY \"" + std::string(256, 'x') + "\""}, 1},
      {ImportProblem::kTextEmpty, {"@ 1,1 SAY \"  \""}, 1},
      {ImportProblem::kNoFreeCommandChar, {kAllFree, "@ 1,5 SAY \"a<b\""}, 2},
      {ImportProblem::kRowTooFar, {"@ 100000,1 SAY \"a\""}, 1},
      {ImportProblem::kExpressionNeedsBlanks, {"@ 1,1 SAY a - -b"}, 1},
      {ImportProblem::kTrailingComment, {"@ 1,1 SAY x // the \"city\""}, 1},
      {ImportProblem::kBlanksShow, {"SET COLOR TO N/W", "@ 24,0 SAY \"  F1 Help  \""}, 2},
      {ImportProblem::kContinuesPastTheEnd, {"@ 1,1 SAY \"a\"", "@ 7,2 SAY \"City:\";"}, 2},
      {ImportProblem::kFieldEndsInSemicolon, {"@ 2,5 GET;;", "", "@ 3,1 SAY \"a\""}, 1},
      {ImportProblem::kTextHoldsMacro, {"@ 1,1 SAY \"AT&T\""}, 1},
      {ImportProblem::kBracketTextReadOtherwise, {"@ 1,1 SAY [Joe's]"}, 1},
      {ImportProblem::kFieldCoversText,
       {"@ 3,40 SAY \"Dept:\"", "@ 3,15 GET ename PICTURE \"@S30\"", "READ"},
       2},
      {ImportProblem::kFieldMayCoverText, {"@ 3,40 SAY \"Dept:\"", "@ 3,15 GET ename", "READ"}, 2},
      {ImportProblem::kCursorMoves,
       {"@ 5,10 SAY \"Amount:\"", "@ 3,10 SAY \"PAYMENT RECEIVED\"", "", "* note", "WAIT"},
       2},
      {ImportProblem::kTabInLiteral, {"x := \"a\tb\""}, 1},
      {ImportProblem::kCopiedLineTooLong, {"x:=" + std::string(300, '1')}, 1},
      {ImportProblem::kUtf8Text, {"@ 1,1 SAY \"Name\"", "@ 2,1 SAY \"Gr\xC3\xBC\xC3\x9F\""}, 2},
  };
  static_assert(std::size(cases) + 2 == kImportProblems, "a case for each problem");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.problem));
    const auto problems = ProblemsOf(c.lines);
    EXPECT_NE(std::find(problems.begin(), problems.end(), std::make_pair(c.problem, c.line)),
              problems.end())
        << ::testing::PrintToString(problems);
  }
  // A Ctrl-Z before the end is named on the line it stands on, which the
  // reader tells.
  EXPECT_EQ(
      ProblemsOf({"@ 1,1 SAY \"a\""}, 2),
      (std::vector<std::pair<ImportProblem, std::int64_t>>{{ImportProblem::kCtrlZBeforeEnd, 2}}));
}

// A command that no longer fits the rows placed so far, its row closed or
// its GET before one placed already, starts the layout's next page.
TEST(ImportCode, PagesOfTheCode) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* layout;
  } cases[] = {
      {"a format file of three pages, each ended by READ",
       {"@ 1,2 SAY \"Code:\" GET vcode", "READ", "CLEAR", "@ 1,2 SAY \"Phone:\" GET vphone", "READ",
        "CLEAR", "@ 1,2 SAY \"Notes:\" GET vnotes", "READ"},
       "\r\n  Code:<vcode\r\n[READ\r\n[CLEAR\r\n\f\r\n\r\n  Phone:<vphone\r\n[READ\r\n[CLEAR\r\n"
       "\f\r\n\r\n  Notes:<vnotes\r\n[READ\r\n"},
      {"GETs out of screen order",
       {"@ 5,1 GET a", "@ 2,1 GET b"},
       "\r\n\r\n\r\n\r\n\r\n<a\r\n\f\r\n\r\n\r\n<b\r\n"},
      {"a page that starts lower than the last one ended",
       {"@ 1,1 SAY \"a\"", "READ", "@ 3,1 SAY \"b\""},
       "\r\n a\r\n[READ\r\n\r\n b\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Imported imported = Import(c.lines);
    EXPECT_EQ(imported.problems, Problems{});
    EXPECT_EQ(imported.layout, c.layout);
    // And back: the same code, page by page.
    std::string code;
    for (const std::string& line : c.lines) code += line + "\r\n";
    EXPECT_EQ(Draw(Translate(imported.layout)).Fields, Draw(code).Fields);
  }
}

// A command that may have a side effect is drawn after every command of
// its run before it and before every later one: the layout starts anew
// where its order of rows would change that. Commands without one move
// into row order.
TEST(ImportCode, ACommandWithASideEffectKeepsTheOrderAroundIt) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::size_t pages;
  } cases[] = {
      {"a list drawn with ++i",
       {"@ 5,2 SAY aLines[++i]", "@ 3,2 SAY aLines[++i]", "@ 4,2 SAY aLines[++i]"},
       2},
      {"a call of the code's own between the runtime's",
       {"@ 4,2 SAY Str(n)", "@ 2,2 SAY NextNo()", "@ 1,2 SAY Upper(c)"},
       3},
      {"an assignment, then what comes after it", {"@ 4,2 GET a[n := 2]", "@ 5,2 SAY b"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Imported imported = Import(c.lines);
    EXPECT_EQ(imported.problems, Problems{});
    std::string code;
    for (const std::string& line : c.lines) code += line + "\r\n";
    EXPECT_EQ(Draw(Translate(imported.layout)).Fields, Draw(code).Fields);
    EXPECT_EQ(std::count(imported.layout.begin(), imported.layout.end(), '\f') + 1u, c.pages)
        << imported.layout;
  }
  const Imported free = Import({"@ 4,2 SAY Str(n)", "@ 2,2 SAY Upper(c)", "@ 3,2 SAY c", "READ"});
  EXPECT_EQ(free.problems, Problems{});
  EXPECT_EQ(free.layout, "\r\n\r\n >Upper(c)\r\n >c\r\n >Str(n)\r\n[READ\r\n");
}

// A field drawn after a text to its right that its cells cover: in the
// layout's order it would be drawn first, under the text, so it stays
// code. Its cells: its picture's, a table's field's, or what the code gave
// its variable.
class OneTable final : public KnownFields {
 public:
  std::optional<KnownField> Find(std::string_view name) const override {
    if (name != "name") return std::nullopt;
    return KnownField{'C', 30, 0, 30};
  }
};

TEST(ImportCode, AFieldOverATextStaysInTheCodesOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Problems problems;
  } cases[] = {
      {"a picture's scroll",
       {"@ 3,40 SAY \"Dept:\"", "@ 3,15 GET ename PICTURE \"@S30\"", "READ"},
       {{ImportProblem::kFieldCoversText, 2}}},
      {"PadR() in the code above",
       {"ename := PadR(cName, 30)", "@ 3,40 SAY \"Dept:\"", "@ 3,15 GET ename", "READ"},
       {{ImportProblem::kFieldCoversText, 3}}},
      {"a number's 10 cells",
       {"PRIVATE a := 1, n := 5", "@ 3,20 SAY \"x\"", "@ 3,15 GET n", "READ"},
       {{ImportProblem::kFieldCoversText, 3}}},
      {"a table's field",
       {"@ 3,40 SAY \"Dept:\"", "@ 3,15 GET name", "READ"},
       {{ImportProblem::kFieldCoversText, 2}}},
      {"another field",
       {"@ 3,30 SAY b", "@ 3,15 SAY a PICTURE \"@S20\"", "READ"},
       {{ImportProblem::kFieldCoversText, 2}}},
      {"Space() short of the text",
       {"ename := Space(10)", "@ 3,40 SAY \"Dept:\"", "@ 3,15 GET ename", "READ"},
       {}},
      {"the width unknown again",
       {"ename := Space(30)", "ename := Trim(ename)", "@ 3,40 SAY \"Dept:\"", "@ 3,15 GET ename",
        "READ"},
       {{ImportProblem::kFieldMayCoverText, 4}}},
      {"drawn first, then the text",
       {"@ 3,15 GET ename PICTURE \"@S30\"", "@ 3,40 SAY \"Dept:\"", "READ"},
       {}},
  };
  const OneTable table;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Imported imported = Import(c.lines, 0, false, &table);
    EXPECT_EQ(imported.problems, c.problems) << imported.layout;
  }
}

// Five roles to move, and four of the usual characters free: the choice
// takes the quotes and '_' too, so every line is placed.
TEST(ImportCode, CommandCharactersAreFoundWheneverAChoiceExists) {
  const std::vector<std::string> lines = {
      "@ 0,5 SAY \"{}|~^#$%&=?:`\\-.()\"", "@ 10,0 SAY \"[a\"", "@ 11,0 SAY;",       "\"!b\"",
      "@ 12,5 SAY \"c\" + \"<\"",          "@ 13,5 SAY \"d>\"", "@ 14,0 SAY \"/e\"", "READ"};
  const Imported imported = Import(lines);
  EXPECT_EQ(imported.problems, Problems{});
  std::string code;
  for (const std::string& line : lines) code += line + "\r\n";
  const Screen before = Draw(code);
  const Screen after = Draw(Translate(imported.layout));
  EXPECT_EQ(after.Cells, before.Cells) << imported.layout;
  EXPECT_EQ(after.Kept, before.Kept) << imported.layout;
}

// A kept line holding a ']' with no character free to end its embedded
// command: no layout can hold the code, and none is written.
TEST(ImportCode, CodeNoLayoutCanHoldWritesNothing) {
  const Imported imported = Import({kAllFree, "x := 1", "x := a[1]", "y := b[2]"});
  EXPECT_EQ(imported.unwritable, 3);
  EXPECT_EQ(imported.layout, "");
  EXPECT_EQ(imported.problems, Problems{});
}

// The end of the code uses the cursor: its caller goes on from it; but for
// a format file with a GET, whose caller's READ visits the GETs.
TEST(ImportCode, TheEndOfTheCodeUsesTheCursor) {
  const std::vector<std::string> said = {"@ 18,2 SAY \"a\"", "@ 2,65 SAY \"b\""};
  EXPECT_EQ(Import(said).problems, (Problems{{ImportProblem::kCursorMoves, 2}}));
  EXPECT_EQ(Import(said, 0, true).problems, (Problems{{ImportProblem::kCursorMoves, 2}}));
  const std::vector<std::string> got = {"@ 18,2 GET a", "@ 2,65 SAY \"b\"", ""};
  EXPECT_EQ(Import(got, 0, true).problems, Problems{});
  EXPECT_EQ(Import(got).problems, (Problems{{ImportProblem::kCursorMoves, 2}}));
}

// A statement goes on over each physical line that ends in ';', also onto
// a line that begins with '@', which then stays code with it; but not over
// a line that only the joining made end in one: the compiler ends the
// statement at the empty line, and the '@' line after it is a command of
// its own.
TEST(ImportCode, ContinuedStatements) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Problems problems;
    const char* layout;
  } cases[] = {
      {"onto an @ line",
       {"x := f( ;", "@ 1,1 SAY \"a\" )", "@ 2,1 SAY \"b\""},
       {},
       "[x := f( ;\r\n[@ 1,1 SAY \"a\" )\r\n\r\n\r\n b\r\n"},
      {"ended by an empty line",
       {"@ 1,1 SAY \"a\";;", "", "@ 3,1 SAY \"b\""},
       {{ImportProblem::kFieldEndsInSemicolon, 1}},
       "[@ 1,1 SAY \"a\";;\r\n[\r\n\r\n\r\n\r\n b\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Imported imported = Import(c.lines);
    EXPECT_EQ(imported.problems, c.problems);
    EXPECT_EQ(imported.layout, c.layout);
  }
}

// Where blank cells show, the layout neither trims a text's blanks nor
// joins two texts over the cells between them.
TEST(ImportCode, BlankCellsThatShow) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Problems problems;
  } cases[] = {
      {"a padded bar after SET COLOR",
       {"SET COLOR TO N/W", "@ 24,0 SAY \"  F1 Help   F2 Save   Esc Quit  \""},
       {{ImportProblem::kBlanksShow, 2}}},
      {"two texts the layout would join",
       {"SetColor(\"N/W\")", "@ 24,1 SAY \"F1 Help\"", "@ 24,12 SAY \"F2 Save\""},
       {{ImportProblem::kBlanksShow, 3}}},
      {"a padded text over a box",
       {"@ 0,0,24,79 BOX REPLICATE(CHR(176),9)", "@ 12,30 SAY \"  Please wait  \""},
       {{ImportProblem::kRowOrColumnNotANumber, 1}, {ImportProblem::kBlanksShow, 2}}},
      {"a COLOR clause",
       {"@ 1,1 SAY \"x\" COLOR \"W+/B\"", "@ 2,1 SAY \" y\""},
       {{ImportProblem::kOtherClause, 1}, {ImportProblem::kBlanksShow, 2}}},
      {"a row drawn by code kept as it is",
       {"@ 5,0 SAY \"abc\" PICTURE p", "@ 5,4 SAY \" c\"", "@ 6,1 SAY \" d\""},
       {{ImportProblem::kOtherClause, 1}, {ImportProblem::kBlanksShow, 2}}},
      {"a row drawn by a SAY of a run kept as it is, under a page the import starts",
       {"@ 24,0 SAY \"x\"", "@ 23,1 SAY \"yyyyyyyyyyyyyyyyyyyy\"", "WAIT", "@ 23,1 SAY \"F1 Help\"",
        "@ 23,12 SAY \"F2 Save\""},
       {{ImportProblem::kCursorMoves, 2}, {ImportProblem::kBlanksShow, 5}}},
      {"CLEAR wipes what was drawn",
       {"@ 5,0 SAY \"abc\" PICTURE p", "CLEAR", "@ 5,4 SAY \" c\""},
       {{ImportProblem::kOtherClause, 1}}},
      {"nothing shows by default", {"@ 24,0 SAY \"  F1 Help  \"", "@ 24,20 SAY \"F2\""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProblemsOf(c.lines), c.problems);
  }
}

// Each round of the choice of command characters can make more commands
// fall back, and so free or take characters: it runs until it settles.
TEST(ImportCode, CommandCharactersSettleHoweverManyRoundsItTakes) {
  const std::string code =
      "@ 0,5 SAY \"{}|~^#$%&=?:`\\-.()\"\r\n"
      "@ 10,0 SAY \"[a\"\r\n"
      "@ 11,0 SAY;\r\n"
      "\"!b\"\r\n"
      "@ 12,5 SAY \"c\" + \"<\"\r\n"
      "@ 13,5 SAY \"d>\"\r\n"
      "@ 14,0 SAY \"/e\"\r\n";
  CodeLines lines;
  MemoryInput reader(code);
  for (std::string line; reader.ReadWholeLine(line) == ReadResult::kLine;) lines.Add(line);
  const std::string layout = Import(std::move(lines)).layout;
  const Screen before = Draw(code);
  const Screen after = Draw(Translate(layout));
  EXPECT_EQ(after.Cells, before.Cells) << layout;
  EXPECT_EQ(after.Kept, before.Kept) << layout;
}

TEST(ImportRun, OnlyCreates) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* console;
    const char* errors;
  } cases[] = {
      {{"--import", "form"}, 4, "", "Layout exists : FORM.SCN\n"},
      {{"--import", "form", "other.prg"},
       4,
       "",
       "Output would overwrite screen code : OTHER.PRG\n"},
      {{"--import", "form", "other.Fmt"},
       4,
       "",
       "Output would overwrite screen code : OTHER.FMT\n"},
      {{"--import", "form", "form.prg"}, 4, "", "Output would overwrite input : FORM.PRG\n"},
      {{"--import", "/f", "entry"}, 0, "KAPLOR: ENTRY.FMT ==> ENTRY.SCN\n", ""},
      {{"--import", "form", "new"}, 0, "KAPLOR: FORM.PRG ==> NEW.SCN\n", ""},
      {{"--import", "--check", "form"}, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    TempDir dir;
    dir.WriteFile("form.prg", "@ 1,2 SAY \"Name:\"\r\n");
    dir.WriteFile("ENTRY.FMT", "@ 1,2 GET x\r\n");
    dir.WriteFile("FORM.SCN", "kept\r\n");
    dir.WriteFile("OTHER.PRG", "other\r\n");
    const auto result = RunKaplor(dir.Path(), c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.console, c.console);
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(dir.ReadFile("FORM.SCN"), "kept\r\n");
    EXPECT_EQ(dir.ReadFile("OTHER.PRG"), "other\r\n");
    EXPECT_EQ(dir.ReadFile("form.prg"), "@ 1,2 SAY \"Name:\"\r\n");
  }
}

TEST(ImportRun, WritesTheLayoutAndReportsEveryFallback) {
  TempDir dir;
  dir.WriteFile("menu.prg",
                "* KAPLOR's own header is dropped\r\n"
                "@ 2,10 SAY \"<1> Customers\"\r\n"
                "  @ 3,10 SAY \"Choice:\" GET nchoice PICTURE \"9\" VALID nchoice < 4\r\n"
                "READ\x1a"
                "after\r\n");
  const auto result = RunKaplor(dir.Path(), {"--import", "menu"});
  EXPECT_EQ(result.status, 6);
  EXPECT_EQ(result.console,
            "KAPLOR: MENU.PRG ==> MENU.SCN\n"
            "menu.prg:3:3: warning: kept as code: it has a clause other than PICTURE\n"
            "menu.prg:4:1: warning: a Ctrl-Z ends the code: what follows it is not read\n");
  EXPECT_EQ(dir.ReadFile("menu.scn"),
            "/<{\r\n"
            "/>}\r\n"
            "* KAPLOR's own header is dropped\r\n"
            "\r\n"
            "\r\n"
            "          <1> Customers\r\n"
            "[  @ 3,10 SAY \"Choice:\" GET nchoice PICTURE \"9\" VALID nchoice < 4\r\n"
            "[READ\r\n");
}

// Columns count as a check counts them, tabs expanded; a Ctrl-Z is
// named on its own line, and not at all when only line ends follow it.
TEST(ImportRun, ColumnsAndTheCtrlZ) {
  struct Case {
    const char* name;
    const char* code;
    int status;
    const char* console;
  } cases[] = {
      {"tabs before the command", "\t  @ 1,1 TO 5,5\r\n", 6,
       "code.prg:1:11: warning: kept as code: no SAY or GET command\n"},
      {"a Ctrl-Z starting line 4", "* a\r\n* b\r\n* c\r\n\x1a* d\r\n", 6,
       "code.prg:4:1: warning: a Ctrl-Z ends the code: what follows it is not read\n"},
      {"a Ctrl-Z inside line 2", "* a\r\n* b\x1a* c\r\n", 6,
       "code.prg:2:1: warning: a Ctrl-Z ends the code: what follows it is not read\n"},
      {"a final Ctrl-Z, then line ends", "* a\r\n\x1a\r\n\x1a\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.WriteFile("code.prg", c.code);
    const auto result = RunKaplor(dir.Path(), {"--import", "--check", "code"});
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.console, c.console);
  }
}

TEST(ImportRun, CheckWritesNothing) {
  TempDir dir;
  dir.WriteFile("form.prg", "@ 1,1 TO 5,5\r\n");
  const auto result = RunKaplor(dir.Path(), {"--import", "--check", "form"});
  EXPECT_EQ(result.status, 6);
  EXPECT_EQ(result.console, "form.prg:1:1: warning: kept as code: no SAY or GET command\n");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"form.prg"});
}

}  // namespace
}  // namespace kaplor
