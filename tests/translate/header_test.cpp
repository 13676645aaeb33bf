#include "translate/header.h"

#include <gtest/gtest.h>

namespace kaplor {
namespace {

std::string Header(std::string_view name, SystemDate date, SystemTime time) {
  StringSink out;
  WriteHeader(out, ShortString(name), FixedClock({date, time}));
  return out.Text();
}

TEST(WriteHeader, BareNameOfEveryForm) {
  for (const char* name : {"SCREEN.PRG", "C:SCREEN.PRG", "\\WORK\\SCREEN.PRG",
                           "C:\\WORK\\SCREEN.PRG", "WORK/SUB\\SCREEN.PRG", "C:\\A/SCREEN.PRG"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Header(name, {2026, 4, 7}, {9, 5, 0, 0}),
              "* SCREEN.PRG [KAPLOR 2026-04-07 09:05]\r\n");
  }
}

TEST(BareFileName, DropsEverythingUpToTheFirstColon) {
  // Wider than the drive that opening a file drops (a letter and ':'): the
  // header never opens anything.
  struct Case {
    const char* name;
    const char* bare;
  } cases[] = {
      {"C:X.PRG", "X.PRG"},     {"AB:X.PRG", "X.PRG"},     {"1:X.PRG", "X.PRG"},
      {"A:B:X.PRG", "B:X.PRG"}, {"DIR\\A:X.PRG", "X.PRG"}, {"X.PRG", "X.PRG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BareFileName(ShortString(c.name)).View(), c.bare);
  }
}

TEST(WriteHeader, ZeroPaddingAndTheFullYear) {
  EXPECT_EQ(Header("OUT.FMT", {1999, 12, 31}, {23, 59, 59, 99}),
            "* OUT.FMT [KAPLOR 1999-12-31 23:59]\r\n");
  EXPECT_EQ(Header("OUT.FMT", {10000, 1, 1}, {0, 0, 0, 0}),
            "* OUT.FMT [KAPLOR 10000-01-01 00:00]\r\n");
  EXPECT_EQ(Header("OUT.FMT", {987, 1, 2}, {3, 4, 0, 0}), "* OUT.FMT [KAPLOR 987-01-02 03:04]\r\n");
}

// The one reader of a first line: the header as written, or a line that
// only marks the file as KAPLOR's (a header edited by hand), or neither.
TEST(ReadHeaderLine, ExactMarkedOrNone) {
  struct Case {
    const char* line;
    HeaderForm form;
  } cases[] = {
      {"* CUSTOMER.PRG [KAPLOR 2026-04-07 09:05]", HeaderForm::kExact},
      {"* A.PRG [KAPLOR 12026-04-07 09:05]", HeaderForm::kExact},
      {"* CUSTOMER.PRG [KAPLOR 2026-04-07 09:05] edited", HeaderForm::kMarked},
      {"* CUSTOMER.PRG [KAPLOR 2026-4-07 09:05]", HeaderForm::kMarked},
      {"*CUSTOMER.PRG [KAPLOR 2026-04-07 09:05]", HeaderForm::kMarked},
      {"*  [KAPLOR 2026-04-07 09:05]", HeaderForm::kMarked},
      {"* [KAPLOR 2026-04-07 09:05]", HeaderForm::kMarked},
      {"* CUSTOMER.PRG [KAPLOR -04-07 09:05]", HeaderForm::kMarked},
      {"  * CUSTOMER.PRG [KAPLOR 2026-04-07 09:05]", HeaderForm::kNone},
      {"* CUSTOMER.PRG (KAPLOR 2026-04-07 09:05)", HeaderForm::kNone},
      {"", HeaderForm::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReadHeaderLine(c.line), c.form);
  }
}

}  // namespace
}  // namespace kaplor
