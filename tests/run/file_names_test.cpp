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

}  // namespace
}  // namespace kaplor
