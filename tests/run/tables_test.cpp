// Tables beside a layout, end to end: --dbf for the fields' widths and
// checks, --from-dbf for a starter layout. The tables come from the
// runtime's own driver (tests/run/tables/make_tables.prg).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/table_bytes.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"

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
       "screen.scn:1:1: warning: template narrower than the field, input is cut : every->ntotal\n"
       "screen.scn:1:1: warning: template decimals differ from the field's : every->ntotal\n"},
      {"<every->ntotal!\"9999.999\"",
       "screen.scn:1:1: warning: template decimals differ from the field's : every->ntotal\n"},
      {"<CUSTOMER->NAME!\"@! XXXXXXXXXX\"",
       "screen.scn:1:1: warning: template narrower than the field, input is cut : "
       "CUSTOMER->NAME\n"},
      {"<field->custno!\"9999999\"",
       "screen.scn:1:1: warning: template wider than the field : field->custno\n"},
      // A number's input is cut too; a SAY only shows.
      {"<custno!\"9999\" >custno!\"999\"",
       "screen.scn:1:1: warning: template narrower than the field, input is cut : custno\n"},
      // Templates that fit, a memo, and names that are no field of a table.
      {"<name!\"@S10\" <custno!\"99999\" <every->ntotal!\"99999.99\" <mnotes <other->name!\"X\"",
       ""},
      {"<nothing!\"XX\" >lpaid!\"Y\" <m->name!\"X\"", ""},
      // A template's symbols count, not its cells: a number's ',' and
      // @C's " CR" hold no digit, @R's literals no character.
      {"<every->ntotal!\"@E 99,999.99\" <every->ntotal!\"@C 99999.99\" <custno!\"@R 99-999\"", ""},
      // @C after a table's number: its width and " CR"; a text has none.
      {std::string(69, ' ') + ">ntotal!\"@C\"",
       "screen.scn:1:70: warning: outside the 25 x 80 screen : columns 70 to 80\n"},
      {std::string(69, ' ') + ">cname!\"@C\"", ""},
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
  dir.WriteFile("screen.scn",
                "<name\r\n>custno\r\n>since\r\n<active\r\n<other\r\n>custno!\"@X\"\r\n");
  const auto result = RunKaplor(dir.Path(), {"--preview", "--DBF=customer", "screen"});
  EXPECT_EQ(result.status, 0);
  // The table's widths; a name that is no field, its own length.
  EXPECT_EQ(result.console.substr(0, result.console.find("\n\n")),
            " " + std::string(30, '_') + "\n #####\n ########\n _\n _____\n ########");
}

TEST(Tables, ATableThatCannotBeReadEndsTheRunBeforeAnythingIsWritten) {
  struct Case {
    std::vector<std::string> arguments;
    const char* errors;
  } cases[] = {
      {{"--dbf=missing", "screen"}, "File not found : missing.dbf\n"},
      {{"--dbf=text.DBF", "screen"}, "Not a database file : text.DBF\n"},
      // A directory as a layout is; a pipe without a writer at once.
      {{"--dbf=folder", "screen"}, "Can't open input : folder.dbf (Is a directory)\n"},
      {{"--dbf=pipe", "screen"}, "Not a database file : pipe.dbf\n"},
      {{"--from-dbf=Missing"}, "File not found : Missing.DBF\n"},
      {{"--from-dbf=text.dbf"}, "Not a database file : text.dbf\n"},
      {{"--from-dbf=pipe"}, "Not a database file : pipe.dbf\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    TempDir dir;
    dir.WriteFile("screen.scn", "Name: <name\r\n");
    dir.WriteFile("text.dbf", "not a table\r\n");
    fs::create_directories(dir / "folder.dbf");
    ASSERT_EQ(::mkfifo((dir / "pipe.dbf").c_str(), 0600), 0);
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

// A starter layout converted, built and run on its table: each READ
// records itself and each GET (its name, place, width) and the screen's
// text from it on; the end, the GETs no READ took.
constexpr std::string_view kShowTable =
    "#command READ => Record( GetList ) ; GetList := {}\n"
    "PROCEDURE Main( cTable )\n"
    "   PRIVATE GetList := {}\n"
    "   SetMode( 25, 80 )\n"
    "   SET CENTURY OFF\n"
    "   USE ( cTable )\n"
    "   CLEAR SCREEN\n"
    "   #include \"screen.prg\"\n"
    "   hb_MemoWrit( \"gets.txt\", hb_MemoRead( \"gets.txt\" ) + \"END \" + ;\n"
    "      hb_ntos( Len( GetList ) ) + hb_eol() )\n"
    "RETURN\n"
    "\n"
    "PROCEDURE Record( aGets )\n"
    "   LOCAL oGet, cText := hb_MemoRead( \"gets.txt\" ), cCells, cShown, i, cPicture, nWidth\n"
    "   cText += \"READ\" + hb_eol()\n"
    "   FOR EACH oGet IN aGets\n"
    "      cPicture := hb_defaultValue( oGet:Picture, \"\" )\n"
    "      nWidth := iif( Upper( Left( cPicture, 2 ) ) == \"@S\", Val( SubStr( cPicture, 3 ) ), ;\n"
    "         Len( Transform( oGet:VarGet(), cPicture ) ) )\n"
    "      cCells := SaveScreen( oGet:Row, oGet:Col, oGet:Row, 79 )\n"
    "      cShown := \"\"\n"
    "      FOR i := 1 TO Len( cCells ) STEP 2\n"
    "         cShown += SubStr( cCells, i, 1 )\n"
    "      NEXT\n"
    "      cText += oGet:Name + \" \" + hb_ntos( oGet:Row ) + \" \" + hb_ntos( oGet:Col ) + \" \" "
    "+ ;\n"
    "         hb_ntos( nWidth ) + \" \" + AllTrim( cShown ) + hb_eol()\n"
    "   NEXT\n"
    "   hb_MemoWrit( \"gets.txt\", cText )\n"
    "RETURN\n";

// A field as a table's header describes it, and its value in the record.
struct TableColumn {
  std::string name;  // up to 11 bytes, written without a NUL when 11
  char type;
  int length;
  int decimals;
  std::string value;  // as the record holds it
};

// A dBase III table of one record, byte by byte.
std::string MakeTable(const std::vector<TableColumn>& columns) {
  std::string record = " ";
  std::vector<std::string> descriptors;
  for (const TableColumn& c : columns) {
    std::string value = c.value;
    const int length = c.type == 'C' ? c.length + 256 * c.decimals : c.length;
    if (c.type == 'N')
      value.insert(0, std::string(static_cast<std::size_t>(length) - value.size(), ' '));
    value.resize(static_cast<std::size_t>(length), ' ');
    record += value;
    descriptors.push_back(testkit::DescriptorBytes(c.name, c.type, static_cast<unsigned>(c.length),
                                                   static_cast<unsigned>(c.decimals)));
  }
  return testkit::HeaderBytes(descriptors, 0x03, 1, static_cast<std::uint16_t>(record.size())) +
         record + "\x1A";
}

TEST(Tables, AStarterLayoutShowsEachFieldsValueAtItsGet) {
  std::string why;
  const auto hbmk2 = testkit::FindHbmk2(why);
  if (!hbmk2) GTEST_SKIP() << why;
  struct Case {
    std::string table;
    // What each GET shows of the record: name, then its text on the screen.
    std::vector<std::string> shown;
    // The GETs each READ takes.
    std::vector<int> reads;
    std::vector<TableColumn> made = {};  // a table made here, not checked in
  };
  const std::string wide_warning =
      "screen.scn:5:15: warning: outside the 25 x 80 screen : columns 15 to 89\n";
  std::vector<Case> cases = {
      {"customer",
       {"CUSTNO 4711", "NAME Jane Doe", "CITY Springfield", "SINCE 04/07/26", "ACTIVE Y"},
       {5}},
      // The memo's comment takes a line of the first page.
      {"ledger", {}, {19, 20, 5}},
      // Names the runtime reads otherwise than they stand, or a GET cannot
      // take; a number too wide for a picture, and for the screen: its
      // value stands past the edge, which the check says.
      {"hostile",
       {"ELEVEN_CHA eleven", "CODE abc", "WIDE "},
       {3},
       {{"ELEVEN_CHAR", 'C', 6, 0, "eleven"},
        {"NIL", 'C', 3, 0, "nil"},
        {"CODE", 'C', 3, 0, "abc"},
        {"WIDE", 'N', 75, 2, "12345.67"}}},
      {"seven", {}, {7}},
      {"many22", {}, {20, 2}},
  };
  // The ledger's record, as make_tables.prg wrote it.
  for (int i = 1; i <= 45; ++i) {
    const std::string n = std::to_string(i);
    if (i == 7) continue;  // the memo: no GET
    if (i == 12) {
      cases[1].shown.push_back("ADDRESS v12");
    } else if (i % 5 == 0) {
      cases[1].shown.push_back("AMOUNT" + n + " " + n + ".25");
    } else if (i % 7 == 0) {
      cases[1].shown.push_back("DATE" + n + " 12/24/26");
    } else if (i % 11 == 0) {
      cases[1].shown.push_back("FLAG" + n + " Y");
    } else {
      cases[1].shown.push_back("TEXT" + n + " v" + n);
    }
  }
  for (Case* c : {&cases[3], &cases[4]}) {
    const int count = c->table == "seven" ? 7 : 22;
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      c->made.push_back({"F" + n, 'C', 4, 0, "v" + n});
      c->shown.push_back("F" + n + " v" + n);
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    TempDir dir;
    const std::string& table = c.table;
    if (c.made.empty()) {
      CopyTable(dir, (table + ".dbf").c_str());
      if (fs::exists(kTables / (table + ".dbt"))) CopyTable(dir, (table + ".dbt").c_str());
    } else {
      dir.WriteFile(table + ".dbf", MakeTable(c.made));
    }
    ASSERT_NE(RunKaplor(dir.Path(), {"--from-dbf=" + table, "screen"}).status, 1);
    // Clean under a check, with the table beside it.
    const auto check = RunKaplor(dir.Path(), {"--check", "--dbf=" + table, "screen"});
    EXPECT_EQ(check.console, table == "hostile" ? wide_warning : "");
    ASSERT_EQ(RunKaplor(dir.Path(), {"screen"}).status, 0);
    dir.WriteFile("main.prg", kShowTable);
    const auto built =
        testkit::RunCommand(dir.Path(), {*hbmk2, "-static", "-q", "-gtnul", "main.prg"});
    ASSERT_EQ(built.status, 0) << built.console << built.errors;
    const auto ran = testkit::RunCommand(dir.Path(), {(dir / "main").string(), table});
    ASSERT_EQ(ran.status, 0) << ran.console << ran.errors;
    std::vector<std::string> shown;
    std::vector<int> reads;
    std::string end;
    std::istringstream gets(dir.ReadFile("gets.txt"));
    for (std::string line; std::getline(gets, line);) {
      if (line == "READ") {
        reads.push_back(0);
        continue;
      }
      if (line.starts_with("END ")) {
        end = line;
        continue;
      }
      ASSERT_FALSE(reads.empty()) << "a GET before any READ: " << line;
      ++reads.back();
      std::istringstream words(line);
      std::string name, text;
      int row = 0, col = 0, width = 0;
      words >> name >> row >> col >> width;
      std::getline(words >> std::ws, text);
      // Within the screen; the row holds the value alone.
      EXPECT_LE(row, 24) << line;
      // A number too wide for a picture shows as wide as it is.
      if (name != "WIDE") {
        EXPECT_LE(col + width, 80) << line;
      }
      shown.push_back(name + " " + text);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(reads, c.reads);
    // Every GET taken by a READ: none left when the code ends.
    EXPECT_EQ(end, "END 0");
  }
}

}  // namespace
}  // namespace kaplor
