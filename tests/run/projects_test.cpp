// KAPLOR in a project of lower-case files, as Linux projects have them: a
// Makefile rule that sees its targets, and a program that compiles the
// generated files by the names it asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;
using testkit::TempDir;

// The program's folder first on PATH, so that a rule's "kaplor" is it.
testkit::RunSettings WithKaplorOnPath() {
  const char* path = std::getenv("PATH");
  testkit::RunSettings settings;
  settings.environment = {"PATH=" + fs::path(KAPLOR_BINARY).parent_path().string() + ":" +
                          (path == nullptr ? "/usr/bin:/bin" : path)};
  return settings;
}

TEST(Projects, TheMakefileRuleRunsOnlyWhenALayoutChanged) {
  const auto make = testkit::FindOnPath("make");
  if (!make) GTEST_SKIP() << "make not found on PATH";
  TempDir dir;
  dir.WriteFile("stock.scn", "Stock: <nstock!\"999\"\r\n");
  dir.WriteFile("order.scn", "Order: <corder\r\n");
  // The README's rule for lower-case layouts.
  dir.WriteFile("Makefile",
                "all: stock.prg order.prg\n"
                "\n"
                "%.prg: %.scn\n"
                "\tkaplor --check $<\n"
                "\tkaplor $< $@\n");
  const testkit::RunSettings settings = WithKaplorOnPath();
  auto first = testkit::RunCommand(dir.Path(), {*make}, settings);
  ASSERT_EQ(first.status, 0) << first.console << first.errors;
  EXPECT_NE(first.console.find("KAPLOR: STOCK.SCN ==> STOCK.PRG"), std::string::npos);
  EXPECT_NE(first.console.find("KAPLOR: ORDER.SCN ==> ORDER.PRG"), std::string::npos);
  EXPECT_TRUE(dir.Exists("stock.prg"));
  EXPECT_TRUE(dir.Exists("order.prg"));
  auto second = testkit::RunCommand(dir.Path(), {*make}, settings);
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.console.find("kaplor"), std::string::npos) << second.console;
  EXPECT_NE(second.console.find("Nothing to be done"), std::string::npos) << second.console;
}

// The README's Makefile for reproducible output works in a folder that is
// no git checkout too: there the header has the time of the run.
TEST(Projects, TheReproducibleMakefileWorksOutsideAGitCheckout) {
  const auto make = testkit::FindOnPath("make");
  if (!make) GTEST_SKIP() << "make not found on PATH";
  TempDir dir;
  dir.WriteFile("stock.scn", "Stock: <nstock!\"999\"\r\n");
  dir.WriteFile("Makefile",
                "SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)\n"
                "ifneq ($(SOURCE_DATE_EPOCH),)\n"
                "export SOURCE_DATE_EPOCH\n"
                "endif\n"
                "\n"
                "all: stock.prg\n"
                "\n"
                "%.prg: %.scn\n"
                "\tkaplor $< $@\n");
  testkit::RunSettings settings = WithKaplorOnPath();
  // No checkout above the folder is looked for.
  settings.environment.push_back("GIT_CEILING_DIRECTORIES=" + dir.Path().parent_path().string());
  const auto built = testkit::RunCommand(dir.Path(), {*make}, settings);
  EXPECT_EQ(built.status, 0) << built.console << built.errors;
  EXPECT_TRUE(dir.Exists("stock.prg"));
}

TEST(Projects, AProgramRunsTheGeneratedFilesByTheirLowerCaseNames) {
  std::string why;
  const auto hbmk2 = testkit::FindHbmk2(why);
  if (!hbmk2) GTEST_SKIP() << why;
  TempDir dir;
  dir.WriteFile("stock.scn", "Stock: <nstock!\"999\"\r\n");
  dir.WriteFile("e2.scn", "Name: <cname\r\n");
  ASSERT_EQ(testkit::RunKaplor(dir.Path(), {"stock"}).status, 0);
  ASSERT_EQ(testkit::RunKaplor(dir.Path(), {"e2", "/F"}).status, 0);
  // The format file is drawn by calling its procedure: the runtime keeps
  // a SET FORMAT only for a READ that is already active.
  dir.WriteFile("main.prg",
                "PROCEDURE Main()\n"
                "   PRIVATE GetList := {}\n"
                "   PRIVATE nstock := 5, cname := \"Bob\"\n"
                "   SetMode(25, 80)\n"
                "   CLEAR SCREEN\n"
                "   DO stock\n"
                "   hb_MemoWrit(\"stock.txt\", RowText(0))\n"
                "   CLEAR SCREEN\n"
                "   GetList := {}\n"
                "   SET FORMAT TO e2\n"
                "   e2()\n"
                "   hb_MemoWrit(\"e2.txt\", RowText(0))\n"
                "RETURN\n"
                "\n"
                "STATIC FUNCTION RowText(nRow)\n"
                "   LOCAL cCells := SaveScreen(nRow, 0, nRow, 79), cText := \"\", i\n"
                "   FOR i := 1 TO Len(cCells) STEP 2\n"
                "      cText += SubStr(cCells, i, 1)\n"
                "   NEXT\n"
                "RETURN RTrim(cText)\n");
  const auto built = testkit::RunCommand(dir.Path(), {*hbmk2, "-static", "-gtnul", "main.prg"});
  ASSERT_EQ(built.status, 0) << built.console << built.errors;
  const std::string messages = built.console + built.errors;
  EXPECT_EQ(messages.find("Cannot open"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Compiling 'stock.prg'"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Compiling 'e2.fmt'"), std::string::npos) << messages;
  const auto ran = testkit::RunCommand(dir.Path(), {(dir / "main").string()});
  ASSERT_EQ(ran.status, 0) << ran.console << ran.errors;
  EXPECT_EQ(dir.ReadFile("stock.txt"), "Stock:    5");
  EXPECT_EQ(dir.ReadFile("e2.txt"), "Name:  Bob");
}

TEST(Projects, VimLandsOnTheReportedCharacterAfterATabAndAnAccent) {
  const auto vim = testkit::FindOnPath("vim");
  if (!vim) GTEST_SKIP() << "vim not found on PATH";
  TempDir dir;
  dir.WriteFile("screen.scn",
                "Name: <cname\r\n\tGr\xc3\xb6\xc3\x9f"
                "e: <date()\r\n");
  // vim's own defaults (tabstop 8), the plugin as shipped, the layout read
  // as UTF-8 and checked so.
  const auto result = testkit::RunCommand(
      dir.Path(),
      {*vim,
       "-es",
       "-N",
       "-u",
       "NONE",
       "-i",
       "NONE",
       "--cmd",
       "set encoding=utf-8",
       "-c",
       "set rtp^=" KAPLOR_SOURCE_DIR "/contrib/vim",
       "-c",
       "compiler kaplor",
       "-c",
       "setlocal makeprg=kaplor\\ --check\\ --utf8\\ %",
       "-c",
       "silent make",
       "-c",
       "call writefile([line('.') . ':' . getline('.')[col('.') - 1:]], 'landed')",
       "-c",
       "qa!",
       "screen.scn"},
      WithKaplorOnPath());
  ASSERT_TRUE(dir.Exists("landed")) << result.console << result.errors;
  EXPECT_EQ(dir.ReadFile("landed"), "2:<date()\n");

  // A report saved to a file, read with the plugin's format: the README's
  // recipe after "vim -q".
  dir.WriteFile("tabs.scn", "Name: <cname\r\n\tTotal: <date()\r\n");
  const auto report = testkit::RunKaplor(dir.Path(), {"--check", "tabs.scn"});
  ASSERT_EQ(report.status, 6);
  dir.WriteFile("errs.txt", report.console);
  const auto saved = testkit::RunCommand(
      dir.Path(),
      {*vim, "-es", "-N", "-u", "NONE", "-i", "NONE", "-c",
       "set rtp^=" KAPLOR_SOURCE_DIR "/contrib/vim", "-c", "compiler kaplor", "-c",
       "cfile errs.txt", "-c",
       "call writefile([line('.') . ':' . getline('.')[col('.') - 1:]], 'saved')", "-c", "qa!"},
      WithKaplorOnPath());
  ASSERT_TRUE(dir.Exists("saved")) << saved.console << saved.errors;
  EXPECT_EQ(dir.ReadFile("saved"), "2:<date()\n");
}

}  // namespace
}  // namespace kaplor
