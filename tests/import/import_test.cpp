// The import: its round trip on generated layouts, hand-written code that
// draws the same screen through its layout, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "checks.h"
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

// String literals are read alike everywhere: a TAB inside one is lost to
// the layout in each delimiter, and a literal before the verb keeps the
// command as code instead of dropping it.
TEST(ImportCode, LiteralsInCopiedLinesAndCommands) {
  using Problems = std::vector<std::pair<ImportProblem, std::int64_t>>;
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
    ImportInput input;
    input.Lines = {c.code};
    StringSink layout;
    ProblemList problems;
    ImportScreenCode(input, layout, problems);
    EXPECT_EQ(problems.problems, c.problems);
    EXPECT_EQ(layout.Text(), c.layout);
  }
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
