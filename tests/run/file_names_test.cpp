#include "run/file_names.h"

#include <gtest/gtest.h>

namespace kaplor {
namespace {

TEST(WithoutDrivePrefix, OnlyALetterAndAColon) {
  // Narrower than the header's bare name (header.h): anything else stays
  // part of the name.
  struct Case {
    const char* name;
    const char* rest;
  } cases[] = {
      {"C:X.SCN", "X.SCN"},   {"c:\\d\\x", "\\d\\x"}, {"z:", ""},         {"AB:X.SCN", "AB:X.SCN"},
      {"1:X.SCN", "1:X.SCN"}, {":X.SCN", ":X.SCN"},   {"X.SCN", "X.SCN"}, {"C", "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithoutDrivePrefix(c.name), c.rest);
  }
}

TEST(SplitFileName, TheExtensionIsInTheLastComponent) {
  struct Case {
    const char* name;
    const char* directory;
    const char* base;
    const char* extension;
  } cases[] = {
      {"SCREEN", "", "SCREEN", ""},
      {"SCREEN.SCN", "", "SCREEN", "SCN"},
      {"A.B.C", "", "A", "B.C"},
      {"C:\\DIR\\SCREEN.SCN", "C:\\DIR\\", "SCREEN", "SCN"},
      {"DIR.V2\\SCREEN", "DIR.V2\\", "SCREEN", ""},
      {"APP.V2/SUPPLIER", "APP.V2/", "SUPPLIER", ""},
      {"../FORMS/SUPPLIER", "../FORMS/", "SUPPLIER", ""},
      {"..\\SCREEN", "..\\", "SCREEN", ""},
      {"/HOME/ME/X.FMT", "/HOME/ME/", "X", "FMT"},
      {"C:SCREEN", "C:", "SCREEN", ""},
      {"C:.SCN", "C:", "", "SCN"},
      {"AB:X", "", "AB:X", ""},
      {".SCN", "", "", "SCN"},
      {"..", "", "", "."},
      {"DIR\\", "DIR\\", "", ""},
      {"OUT/.FMT", "OUT/", "", "FMT"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileNameParts parts = SplitFileName(ShortString(c.name));
    EXPECT_EQ(parts.Directory.View(), c.directory);
    EXPECT_EQ(parts.Base.View(), c.base);
    EXPECT_EQ(parts.Extension.View(), c.extension);
  }
}

TEST(SpellFileName, BaseAsWrittenOrOnDiskDefaultExtensionInItsCase) {
  struct Case {
    const char* written;
    const char* base_spelling;
    bool default_extension;
    const char* spelled;
  } cases[] = {
      {"stock.PRG", "", true, "stock.prg"},
      {"Report.PRG", "", true, "Report.PRG"},
      {"STOCK.PRG", "stock", true, "stock.prg"},
      {"STOCK.PRG", "", true, "STOCK.PRG"},
      {"CUSTOMER.PRG", "CUSTOMER", true, "CUSTOMER.PRG"},
      {"stock.FMT", "Stock", true, "Stock.FMT"},
      // A written extension keeps its case.
      {"stock.Txt", "", false, "stock.Txt"},
      {"STOCK.fmt", "stock", false, "stock.fmt"},
      // Directories as written; only the last component is spelled.
      {"OUT/stock.PRG", "stock", true, "OUT/stock.prg"},
      {"c:\\Forms\\CUST.SCN", "cust", true, "c:\\Forms\\cust.scn"},
      // Digits and marks have no case: the base has no upper-case letter.
      {"2024_v1.PRG", "", true, "2024_v1.prg"},
      // The cut to 79 characters took part of the base, or the dot.
      {"out/STO", "stock", true, "out/sto"},
      {"STOCK", "stock", true, "stock"},
      {"ST.P", "stock", true, "st.p"},
      // A spelling that is not the same name is not taken.
      {"STOCK.PRG", "other", true, "STOCK.PRG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(SpellFileName(ShortString(c.written), c.base_spelling, c.default_extension).View(),
              c.spelled);
  }
}

}  // namespace
}  // namespace kaplor
