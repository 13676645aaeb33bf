/*
 * Holds the lookups of reserved and runtime function names against fixed rows, then the reserved
 * ones against the Harbour compiler. The first test needs nothing outside the process. The second
 * takes names from the tables, writes a one-line program named after each, compiles it and
 * compares the outcome with IsReservedFunction; it skips where no compiler is found.
 */
#include "xbase/runtime_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"

namespace kaplor {
namespace {

// The two answers are separate: ALERT belongs to the runtime without being reserved, MONTH is
// both. MONT is long enough to stand for MONTH, MON is not, and MONTHS matches nothing. The
// lookups want capitals, so month is in neither table.
TEST(RuntimeFunctions, NamesAndTheirAbbreviations) {
  struct Case {
    const char* name;
    bool reserved;
    bool runtime;
  } cases[] = {
      {"MONTH", true, true},   {"MONT", true, true},       {"MON", false, false},
      {"SUBS", true, true},    {"TRANS", true, true},      {"SELECT", true, true},
      {"STR", true, true},     {"UPPE", true, true},       {"DBSELECTAREA", true, true},
      {"DBSE", false, false},  {"ALERT", false, true},     {"SETCOLOR", false, true},
      {"DEVOUT", false, true}, {"CUSTOMER", false, false}, {"MONTHS", false, false},
      {"", false, false},      {"month", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsReservedFunction(c.name), c.reserved);
    EXPECT_EQ(IsRuntimeFunction(c.name), c.runtime);
  }
  // Only the last dot after the last separator starts the extension: A.B.PRG gives A.B, and the
  // dot in dir.v2 is left alone. Either slash separates.
  for (const auto& [file, procedure] :
       std::vector<std::pair<std::string, std::string>>{{"MONTH.PRG", "MONTH"},
                                                        {"forms/alert.fmt", "ALERT"},
                                                        {"C:\\APP\\A.B.PRG", "A.B"},
                                                        {"noext", "NOEXT"},
                                                        {"dir.v2/x", "X"}}) {
    EXPECT_EQ(ProcedureNameOf(file), procedure) << file;
  }
}

// The compiler is the judge: a file named after each reserved name, and
// after its abbreviation of four letters, is refused (E0008); one named
// after any other function of the table, or after no function, compiles.
TEST(RuntimeFunctions, TheCompilerRefusesTheReservedNamesAlone) {
  std::string why;
  const std::optional<std::string> harbour = testkit::FindHarbour(why);
  if (!harbour) GTEST_SKIP() << why;
  testkit::TempDir dir;
  const auto refused = [&](std::string_view name) {
    std::string file;
    for (const char c : name) file += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    file += ".prg";
    dir.WriteFile(file, "@ 0,0 SAY \"x\"\r\n");
    const auto compiled = testkit::RunCommand(dir.Path(), {*harbour, "-s", "-q", "-w0", file});
    // A compile that fails without E0008 does not count as a refusal, so a reserved name would
    // then show up as a disagreement.
    return compiled.status != 0 &&
           (compiled.console + compiled.errors).find("E0008") != std::string::npos;
  };
  std::vector<std::string> names;
  for (std::size_t i = 0; i < detail::kReservedFunctionCount; ++i) {
    const std::string name(detail::kReservedFunctions[i].Name);
    names.push_back(name);
    // The short form is only a candidate: DBSE is not reserved though DBSELECTAREA is, and the
    // loop below asks just that both sides agree.
    if (name.size() > 4) names.push_back(name.substr(0, 4));
  }
  // Every 25th function of the runtime, and names of none.
  for (std::size_t i = 0; i < detail::kRuntimeFunctionCount; i += 25) {
    names.emplace_back(detail::kRuntimeFunctions[i]);
  }
  for (const char* none : {"CUSTOMER", "MON", "ORDERS", "MONTHS"}) names.emplace_back(none);
  int disagreements = 0;
  for (const std::string& name : names) {
    if (refused(name) != IsReservedFunction(name)) {
      ++disagreements;
      ADD_FAILURE() << name << ": the compiler " << (refused(name) ? "refuses" : "takes") << " it";
    }
  }
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace kaplor
