// The expression reader held against a real Clipper-compatible compiler
// (Harbour, found as the compile test finds it; without it both tests say
// so and are skipped): on generated field names a check reports a field
// exactly when the compiler refuses its command, and the import either
// keeps a command as code or writes a field the compiler reads as the same
// expression.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "import/import_code.h"
#include "support/expression_generator.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"
#include "translate/engine_harness.h"

namespace kaplor {
namespace {

// Whether the check reported anything of a field: a diagnostic, or one of
// the warnings after which the code does not compile.
class FieldReports final : public DiagnosticSink {
 public:
  void ReportDiagnostic(DiagnosticCode, int, std::string_view) override { reported = true; }
  void ReportWarning(WarningCode code, int, std::string_view) override {
    // A comment in a field counts: whatever the compiler makes of the
    // command, it is not the layout's.
    if (code == WarningCode::kNotAnExpression || code == WarningCode::kNotAssignable ||
        code == WarningCode::kUnbalancedName || code == WarningCode::kCommentInField) {
      reported = true;
    }
  }
  bool reported = false;
};

struct Field {
  std::string layout;   // the layout line: the marker and the name
  std::string command;  // the command the translation wrote for it
  bool reported = false;
};

Field Translate(const std::string& layout) {
  testkit::Engine engine;
  FieldReports reports;
  engine.state.Diagnostics = &reports;
  engine.state.MakeWarnings = true;
  std::string code = engine.Translate({layout});
  if (code.size() >= 2) code.resize(code.size() - 2);
  return {layout, code, reports.reported};
}

// Each name as a SAY field and as a GET field, translated.
template <typename Names>
std::vector<Field> SaysAndGets(const Names& names) {
  std::vector<Field> fields;
  for (const std::string& name : names) {
    fields.push_back(Translate(">" + name));
    fields.push_back(Translate("<" + name));
  }
  return fields;
}

// Which of the fields' commands the compiler refuses: all in one file, each
// followed by another command line, the errors told apart by their line.
std::vector<bool> Refused(const std::string& harbour, testkit::TempDir& dir,
                          const std::vector<Field>& fields) {
  std::string source;
  for (const Field& field : fields) source += field.command + "\r\n? 1\r\n";
  const std::size_t count = fields.size();
  dir.WriteFile("fields.prg", source);
  const auto result = testkit::RunCommand(dir.Path(), {harbour, "-s", "-q", "-w0", "fields.prg"});
  std::vector<bool> refused(count, false);
  const std::string messages = result.console + result.errors;
  for (std::size_t at = messages.find("fields.prg("); at != std::string::npos;
       at = messages.find("fields.prg(", at + 1)) {
    const std::size_t line = std::strtoul(messages.c_str() + at + 11, nullptr, 10);
    if (line >= 1 && (line + 1) / 2 <= count) refused[(line + 1) / 2 - 1] = true;
  }
  return refused;
}

// The fields the check and the compiler judge differently, each one
// failure; agrees(field) tells of a field that agrees whatever the verdicts.
int Disagreements(const std::vector<Field>& fields, const std::vector<bool>& refused,
                  const std::function<bool(const Field&)>& agrees) {
  int disagreements = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].reported == refused[i] || agrees(fields[i])) continue;
    ++disagreements;
    ADD_FAILURE() << fields[i].command << ": the check "
                  << (fields[i].reported ? "reports" : "passes") << " it, the compiler "
                  << (refused[i] ? "refuses" : "takes") << " it";
  }
  return disagreements;
}

TEST(CompilerAgreement, CheckReportsAFieldExactlyWhenTheCompilerRefusesIt) {
  std::string why;
  const std::optional<std::string> harbour = testkit::FindHarbour(why);
  if (!harbour) GTEST_SKIP() << why;

  std::mt19937 random(22);
  std::set<std::string> names;
  while (names.size() < 10000) {
    names.insert(testkit::JoinTokens(testkit::GenerateExpression(random, names.size() % 3 == 0)));
  }
  const std::vector<Field> fields = SaysAndGets(names);
  testkit::TempDir dir;
  const std::vector<bool> refused = Refused(*harbour, dir, fields);

  int refused_count = 0;
  for (const bool r : refused) refused_count += r ? 1 : 0;
  const int disagreements = Disagreements(fields, refused, [](const Field&) { return false; });
  std::cout << fields.size() << " fields, " << refused_count << " refused by the compiler, "
            << disagreements << " disagreements\n";
  // The generator makes both kinds: else the test proves little.
  EXPECT_GE(refused_count, 1000);
  EXPECT_GE(static_cast<int>(fields.size()) - refused_count, 1000);
}

// Near misses around what the compiler reads its own way: messages named
// like its keywords, FIELD-> before an expression list, '@' before a
// call, its own literals (e"", d"", t"", 0d, hashes) and comments, alone
// and inside a call, a sum and an array. A field whose comment would make
// the compiler drop the rest is one to report, whatever it compiles to.
TEST(CompilerAgreement, NearMissesOfTheCompilersOwnForms) {
  std::string why;
  const std::optional<std::string> harbour = testkit::FindHarbour(why);
  if (!harbour) GTEST_SKIP() << why;
  std::vector<std::string> cores;
  for (const char* message :
       {"iif", "if", "nil", "qself", "self", "field", "and", "while", "x", "&m", "&(x)", "&m.y"}) {
    for (const char* form : {"o:%", "o:%()", "o:%(1)", "::%", "::%()", "a[1]:%(1,2)"}) {
      std::string core = form;
      core.replace(core.find('%'), 1, message);
      cores.push_back(core);
    }
  }
  for (const char* core : {"FIELD->(x)",
                           "_FIELD->(x)",
                           "field->x",
                           "Field->&m",
                           "a->(x)",
                           "M->(x,y)",
                           "FIELD->(x,y)",
                           "f(@g(x))",
                           "f(@g())",
                           "f(@g(,))",
                           "{@g()}",
                           "f(@o:m())",
                           "f(@x)",
                           "f(@&m)",
                           "f(@a[1])",
                           "e\"\"",
                           "e\"a\\nb\"",
                           "E\"x\"",
                           "d\"2024-01-01\"",
                           "d\"2024-13-01\"",
                           "d\"2024/02/29\"",
                           "d\"2023/02/29\"",
                           "D\"0000-00-00\"",
                           "d\"x\"",
                           "t\"23:59\"",
                           "t\"24:00\"",
                           "t\"12:00:60\"",
                           "t\"12:00:59.999\"",
                           "t\"12:00:59.9999\"",
                           "t\"2024-01-01\"",
                           "0d20240229",
                           "0d20230229",
                           "0D00000000",
                           "0d1",
                           "{=>}",
                           "{\"a\"=>1}",
                           "{\"a\"=>1,\"b\"=>2}",
                           "{\"a\"=>1,}",
                           "{=>1}",
                           "{\"a\"=>1,\"b\"}",
                           "{\"a\"=>{\"b\"=>1}}",
                           "{x=>y}",
                           "a//b",
                           "a&&b",
                           "a/*b",
                           "a/*b*/",
                           "x[1]//2",
                           "f(\"a//b\")",
                           "f('&&')",
                           "e\"//\"",
                           "d\"2024-01-01\"+1",
                           "[a//b]",
                           "[[a]",
                           "a[[a\"b]]",
                           "a[[a'b]]",
                           "a[[ab]]",
                           "[a/*b*/]",
                           "[a&&b]",
                           "[a\"b]",
                           "[a'b'c]",
                           "[a[b]",
                           "[a]+[b//c]",
                           "[]"}) {
    cores.emplace_back(core);
  }
  std::vector<std::string> names;
  for (const std::string& core : cores) {
    for (const std::string& name : {core, "f(" + core + ")", core + "+1", "{" + core + "}"}) {
      names.push_back(name);
    }
  }
  const std::vector<Field> fields = SaysAndGets(names);
  testkit::TempDir dir;
  const std::vector<bool> refused = Refused(*harbour, dir, fields);
  // A comment that swallows the rest may well compile: reported, it agrees.
  const int disagreements = Disagreements(fields, refused, [](const Field& field) {
    return field.reported && (field.command.find("//") != std::string::npos ||
                              field.command.find("&&") != std::string::npos ||
                              field.command.find("/*") != std::string::npos);
  });
  std::cout << fields.size() << " near misses, " << disagreements << " disagreements\n";
  EXPECT_EQ(disagreements, 0);
}

// The compiled form of one command at line 1 of a file of that name in
// folder: what the compiler reads it as; empty when it refuses it.
std::string Compiled(const std::string& harbour, testkit::TempDir& dir, const std::string& folder,
                     const std::string& command) {
  std::filesystem::create_directories(dir.Path() / folder);
  dir.WriteFile(folder + "/screen.prg", command + "\r\n");
  std::filesystem::remove(dir.Path() / folder / "screen.hrb");
  testkit::RunCommand(dir.Path() / folder, {harbour, "-q", "-w0", "-gh", "screen.prg"});
  const std::filesystem::path hrb = dir.Path() / folder / "screen.hrb";
  return std::filesystem::exists(hrb) ? testkit::ReadFileBytes(hrb) : std::string();
}

// The command as it compares: a SAY as it is; a GET as what the compiler
// makes of it, but for the variable's name as text (which READVAR()
// returns), the one part that keeps the blanks of the code.
std::string Comparable(const std::string& command) {
  const std::size_t get = command.find(" GET ");
  if (get == std::string::npos) return command;
  return "SetPos( 1, 2 ) ; AAdd( GetList, _GET_( " + command.substr(get + 5) + ", \"X\",,, ) )";
}

TEST(CompilerAgreement, TheImportKeepsEveryExpressionOrTheCommand) {
  std::string why;
  const std::optional<std::string> harbour = testkit::FindHarbour(why);
  if (!harbour) GTEST_SKIP() << why;

  std::mt19937 random(2222);
  testkit::TempDir dir;
  int kept = 0;
  int fields = 0;
  int compiled = 0;
  int macro_blocks = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string verb = i % 2 == 0 ? " SAY " : " GET ";
    // Every fifth a pattern whose blanks matter, the others generated.
    static const char* const kHazards[] = {
        "nb - -dd", "&cf .AND. lok", "a + +b",     "a - - b", "&m. .OR. x", "x1 - --a",
        "a++ + b",  "a + ++b",       "&m .AND. b", "a -  -5", "a - -.5",    "a .AND. .T.",
    };
    const std::string expression =
        i % 5 == 0 ? std::string(kHazards[(i / 5) % std::size(kHazards)])
                   : testkit::JoinWithBlanks(testkit::GenerateExpression(random, false), random);
    const std::string code = "@ 1,2" + verb + expression;
    ImportInput input;
    input.Lines = {code};
    StringSink layout;
    class Ignored final : public ImportProblemSink {
      void ReportImportProblem(ImportProblem, std::int64_t, int) override {}
    } problems;
    ImportScreenCode(input, layout, problems);
    testkit::Engine engine;
    std::string back = engine.TranslateBytes(layout.Text());
    if (back.find(code + "\r\n") != std::string::npos) {
      ++kept;
      continue;
    }
    ++fields;
    const std::size_t at = back.find("@ ");
    ASSERT_NE(at, std::string::npos) << code << "\n" << back;
    back = back.substr(at, back.find("\r\n", at) - at);
    // A code block that holds a macro the compiler keeps as its text, to
    // compile at run time, blanks and all: there they make no difference.
    if (expression.find('|') != std::string::npos && expression.find('&') != std::string::npos) {
      ++macro_blocks;
      continue;
    }
    const std::string original = Compiled(*harbour, dir, "original", Comparable(code));
    compiled += original.empty() ? 0 : 1;
    EXPECT_EQ(Compiled(*harbour, dir, "imported", Comparable(back)), original)
        << code << " was imported as " << back;
  }
  std::cout << kept + fields << " commands: " << kept << " kept as code, " << fields
            << " imported as fields (" << macro_blocks
            << " with a code block and a macro, not compared), " << compiled
            << " of them code that compiles\n";
  EXPECT_GE(compiled, 100);
}

}  // namespace
}  // namespace kaplor
