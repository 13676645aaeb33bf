// Tables beside a layout, end to end: --dbf for the fields' widths and
// checks, --from-dbf for a starter layout. The tables come from the
// runtime's own driver (tests/run/tables/make_tables.prg).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;
using testkit::RunKaplor;
using testkit::TempDir;

const fs::path kTables = fs::path(KAPLOR_SOURCE_DIR) / "tests" / "run" / "tables";

void CopyTable(const TempDir& dir, const char* name, const char* as = nullptr) {
  fs::copy_file(kTables / name, dir / (as != nullptr ? as : name));
}

TEST(Tables, ACheckKnowsTheFieldsOfTheTables) {
  struct Case {
    std::string layout;
    std::string warnings;
  } cases[] = {
      // A D field's SAY runs into the text after it.
      {"Since: >since (today)",
       "screen.scn:1:8: warning: field wider than the room before the next text : since needs 8 "
       "columns, 6 are free\n"},
      // Past the screen's edge, by the field's own width.
      {std::string(60, ' ') + ">name",
       "screen.scn:1:61: warning: outside the 25 x 80 screen : columns 61 to 90\n"},
      {"<name!\"XXXXXXXXXXXXXXXXXXXX\"",
       "screen.scn:1:1: warning: template narrower than the field, input is cut : name\n"},
      {"<City!\"XXXXXXXXXXXXXXXXXXXXXXXXX\"",
       "screen.scn:1:1: warning: template wider than the field : City\n"},
      {"<every->ntotal!\"99999.9\"",
       "screen.scn:1:1: warning: template decimals differ from the field's : every->ntotal\n"},
      {"<CUSTOMER->NAME!\"@! XXXXXXXXXX\"",
       "screen.scn:1:1: warning: template narrower than the field, input is cut : "
       "CUSTOMER->NAME\n"},
      {"<field->custno!\"9999999\"",
       "screen.scn:1:1: warning: template wider than the field : field->custno\n"},
      // Templates that fit, a memo, and names that are no field of a table.
      {"<name!\"@S10\" <custno!\"99999\" <every->ntotal!\"99999.99\" <mnotes <other->name!\"X\"", ""},
      {"<nothing!\"XX\" >lpaid!\"Y\" <m->name!\"X\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    TempDir dir;
    CopyTable(dir, "customer.dbf");
    CopyTable(dir, "every.dbf");
    dir.WriteFile("screen.scn", c.layout + "\r\n");
    const auto result =
        RunKaplor(dir.Path(), {"--check", "--dbf=customer", "--dbf=every.dbf", "screen"});
    EXPECT_EQ(result.console, c.warnings);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, c.warnings.empty() ? 0 : 6);
  }
}

TEST(Tables, APreviewShowsTheFieldsWidths) {
  TempDir dir;
  CopyTable(dir, "customer.dbf", "CUSTOMER.DBF");
  dir.WriteFile("screen.scn", "<name\r\n>custno\r\n>since\r\n<active\r\n<other\r\n");
  const auto result = RunKaplor(dir.Path(), {"--preview", "--DBF=customer", "screen"});
  EXPECT_EQ(result.status, 0);
  // The table's widths; a name that is no field, its own length.
  EXPECT_EQ(result.console.substr(0, result.console.find("\n\n")),
            " " + std::string(30, '_') + "\n #####\n ########\n _\n _____");
}

TEST(Tables, ATableThatCannotBeReadEndsTheRunBeforeAnythingIsWritten) {
  struct Case {
    std::vector<std::string> arguments;
    const char* errors;
  } cases[] = {
      {{"--dbf=missing", "screen"}, "File not found : missing.dbf\n"},
      {{"--dbf=text.DBF", "screen"}, "Not a database file : text.DBF\n"},
      {{"--dbf=folder", "screen"}, "Not a database file : folder.dbf\n"},
      {{"--from-dbf=Missing"}, "File not found : Missing.DBF\n"},
      {{"--from-dbf=text.dbf"}, "Not a database file : text.dbf\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    TempDir dir;
    dir.WriteFile("screen.scn", "Name: <name\r\n");
    dir.WriteFile("text.dbf", "not a table\r\n");
    fs::create_directories(dir / "folder.dbf");
    const auto result = RunKaplor(dir.Path(), c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_FALSE(dir.Exists("screen.prg"));
    EXPECT_FALSE(dir.Exists("missing.scn"));
  }
}

TEST(Tables, AStarterLayoutIsOnlyCreated) {
  TempDir dir;
  CopyTable(dir, "customer.dbf");
  fs::create_directories(dir / "forms");
  // Named after the table, here; or as given.
  auto result = RunKaplor(dir.Path(), {"--from-dbf=customer"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "KAPLOR: CUSTOMER.DBF ==> CUSTOMER.SCN\n");
  EXPECT_TRUE(dir.Exists("customer.scn"));
  result = RunKaplor(dir.Path(), {"--from-dbf=customer", "forms/Entry"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(dir.Exists("forms/Entry.SCN"));
  // Never over a file, never a program's name.
  const std::string first = dir.ReadFile("customer.scn");
  result = RunKaplor(dir.Path(), {"--from-dbf=customer"});
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.errors, "Layout exists : CUSTOMER.SCN\n");
  EXPECT_EQ(dir.ReadFile("customer.scn"), first);
  result = RunKaplor(dir.Path(), {"--from-dbf=customer", "entry.prg"});
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.errors, "Output would overwrite screen code : ENTRY.PRG\n");
  // Two names, and options that do not go with it.
  EXPECT_EQ(RunKaplor(dir.Path(), {"--from-dbf=customer", "a", "b"}).status, 1);
  result = RunKaplor(dir.Path(), {"--from-dbf=customer", "--check"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')),
            "Options do not combine : --from-dbf=customer --check");
}

}  // namespace
}  // namespace kaplor
