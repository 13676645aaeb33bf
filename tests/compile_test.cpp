// What KAPLOR generates, compiled by a real Clipper-compatible compiler:
// a layout on which a check reports nothing must give code that compiles.
// The compiler is Harbour, found through KAPLOR_HARBOUR or on PATH; without
// it the test says so and is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "run/line_reader.h"
#include "support/examples.h"
#include "support/layout_generator.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"
#include "translate/engine_harness.h"
#include "translate/header.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;

class CountProblems final : public DiagnosticSink {
 public:
  void ReportDiagnostic(DiagnosticCode, int, std::string_view) override { ++count; }
  void ReportWarning(WarningCode, int, std::string_view) override { ++count; }
  int count = 0;
};

struct Generated {
  std::string code;
  int problems = 0;
};

// The layout translated as the program does it, with a check's warnings.
Generated Generate(std::string_view layout, ColumnRule rule) {
  testkit::Engine engine;
  CountProblems problems;
  engine.state.Columns = rule;
  engine.state.Diagnostics = &problems;
  engine.state.MakeWarnings = true;
  WriteHeader(engine.output, ShortString("SCREEN.PRG"), FixedClock({{2026, 4, 7}, {9, 5, 0, 0}}));
  engine.TranslateBytes(layout);
  return {engine.output.Text(), problems.count};
}

struct Layout {
  std::string name;
  std::string bytes;
  ColumnRule rule = ColumnRule::kBytes;
};

std::vector<Layout> Corpora() {
  std::vector<Layout> layouts;
  std::vector<fs::path> folders = {KAPLOR_EXAMPLES_DIR,
                                   fs::path(KAPLOR_FUZZ_DIR) / "corpus" / "translate",
                                   fs::path(KAPLOR_FUZZ_DIR) / "regressions" / "translate"};
  for (const auto& golden : fs::directory_iterator(KAPLOR_GOLDEN_DIR)) {
    if (golden.is_directory()) folders.push_back(golden.path() / "in");
  }
  for (const fs::path& folder : folders) {
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().extension() == ".PRG") continue;
      const std::vector<std::string> options =
          testkit::ExampleOptions(entry.path().stem().string());
      const bool utf8 = folder == fs::path(KAPLOR_EXAMPLES_DIR) && !options.empty() &&
                        options.front() == "--utf8";
      layouts.push_back({entry.path().string(), testkit::ReadFileBytes(entry.path()),
                         utf8 ? ColumnRule::kCharacters : ColumnRule::kBytes});
    }
  }
  for (unsigned seed = 1; seed <= 300; ++seed) {
    layouts.push_back({"generated " + std::to_string(seed), testkit::GenerateLayout(seed)});
  }
  return layouts;
}

// The code's lines that the compiler's messages name ("FILE.prg(3) ...").
std::string FailingLines(const std::string& code, const std::string& messages) {
  std::vector<std::string> lines;
  std::stringstream in(code);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string shown;
  std::stringstream errors(messages);
  for (std::string message; std::getline(errors, message);) {
    const std::size_t open = message.find(".prg(");
    if (open == std::string::npos) continue;
    const std::size_t number = std::strtoul(message.c_str() + open + 5, nullptr, 10);
    shown += message + "\n";
    if (number >= 1 && number <= lines.size()) shown += "    " + lines[number - 1] + "\n";
  }
  return shown;
}

TEST(Compile, CleanLayoutsGiveCodeThatCompiles) {
  std::string why;
  const std::optional<std::string> harbour = testkit::FindHarbour(why);
  if (!harbour) GTEST_SKIP() << why;

  testkit::TempDir dir;
  // The compiler runs, and finds a real error: else the test proves
  // nothing.
  dir.WriteFile("broken.prg", "@ 1,1 GET date()\r\n");
  const auto broken = testkit::RunCommand(dir.Path(), {*harbour, "-s", "-q", "-w0", "broken.prg"});
  ASSERT_GE(broken.status, 1) << "the compiler " << *harbour << " could not be run";

  int clean = 0;
  int all = 0;
  int generated_clean = 0;
  for (const Layout& layout : Corpora()) {
    ++all;
    const Generated generated = Generate(layout.bytes, layout.rule);
    if (generated.problems > 0) continue;
    ++clean;
    if (layout.name.rfind("generated ", 0) == 0) ++generated_clean;
    SCOPED_TRACE(layout.name);
    dir.WriteFile("screen.prg", generated.code);
    const auto result =
        testkit::RunCommand(dir.Path(), {*harbour, "-s", "-q", "-w0", "screen.prg"});
    EXPECT_EQ(result.status, 0) << FailingLines(generated.code, result.errors + result.console);
  }
  // Hand-written code for the import, and the code its layout gives.
  for (const auto& entry : fs::directory_iterator(KAPLOR_GOLDEN_DIR)) {
    if (entry.path().filename().string().rfind("import_", 0) != 0) continue;
    for (const auto& code : fs::directory_iterator(entry.path() / "in")) {
      SCOPED_TRACE(code.path().string());
      const std::string original = testkit::ReadFileBytes(code.path());
      const std::string layout = testkit::ReadFileBytes(entry.path() / "expected" /
                                                        (code.path().stem().string() + ".SCN"));
      for (const std::string& source : {original, Generate(layout, ColumnRule::kBytes).code}) {
        dir.WriteFile("screen.prg", source);
        const auto result =
            testkit::RunCommand(dir.Path(), {*harbour, "-s", "-q", "-w0", "screen.prg"});
        EXPECT_EQ(result.status, 0) << FailingLines(source, result.errors + result.console);
      }
    }
  }
  // Most generated layouts are clean: a check that warned about everything
  // would pass this test and help nobody.
  EXPECT_GE(generated_clean, 240) << clean << " of " << all << " layouts clean";
}

}  // namespace
}  // namespace kaplor
