// KAPLOR in a project of lower-case files, as Linux projects have them: a
// Makefile rule that sees its targets, and a program that compiles the
// generated files by the names it asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// The hbmk2 plugin: layouts as sources of a Harbour build, each drawn by
// its procedure; under -inc converted again only when changed; a layout
// whose code would not compile stops the build with its FILE:LINE:COL.
TEST(Projects, TheHbmk2PluginBuildsLayoutsIntoTheProgram) {
  std::string why;
  const auto hbmk2 = testkit::FindHbmk2(why);
  if (!hbmk2) GTEST_SKIP() << why;
  TempDir dir;
  dir.WriteFile("orders.scn", "Order: <corder!\"@!\"\r\nQty:   <nqty!\"9999\"\r\n");
  dir.WriteFile("cust.scn", "Customer: <cname\r\n");
  dir.WriteFile("main.prg",
                "PROCEDURE Main()\n"
                "   PRIVATE GetList := {}, corder := \"a-1\", nqty := 12, cname := \"Jane\"\n"
                "   SetMode( 25, 80 )\n"
                "   CLEAR SCREEN\n"
                "   DO orders\n"
                "   hb_MemoWrit( \"orders.txt\", RowText( 0 ) + \"|\" + RowText( 1 ) )\n"
                "   CLEAR SCREEN\n"
                "   GetList := {}\n"
                "   DO cust\n"
                "   hb_MemoWrit( \"cust.txt\", RowText( 0 ) )\n"
                "RETURN\n"
                "\n"
                "STATIC FUNCTION RowText( nRow )\n"
                "   LOCAL cCells := SaveScreen( nRow, 0, nRow, 79 ), cText := \"\", i\n"
                "   FOR i := 1 TO Len( cCells ) STEP 2\n"
                "      cText += SubStr( cCells, i, 1 )\n"
                "   NEXT\n"
                "RETURN RTrim( cText )\n");
  const std::string plugin =
      "-plugin=" + (fs::path(KAPLOR_SOURCE_DIR) / "contrib" / "hbmk2" / "kaplor.hb").string();
  testkit::RunSettings settings;
  settings.environment = {std::string("KAPLOR=") + KAPLOR_BINARY};
  const auto build = [&](std::vector<std::string> sources, const char* main = "main.prg") {
    std::vector<std::string> words = {*hbmk2, plugin, "-static", "-gtnul", "-inc", main};
    words.insert(words.end(), sources.begin(), sources.end());
    return testkit::RunCommand(dir.Path(), words, settings);
  };
  const std::vector<std::string> sources = {"orders.scn", "-pflag=kaplor:/F", "cust.scn"};
  const auto run = [&]() {
    const auto ran = testkit::RunCommand(dir.Path(), {(dir / "main").string()});
    EXPECT_EQ(ran.status, 0) << ran.console << ran.errors;
  };

  auto first = build(sources);
  ASSERT_EQ(first.status, 0) << first.console << first.errors;
  EXPECT_NE(first.console.find("KAPLOR: ORDERS.SCN ==> "), std::string::npos) << first.console;
  EXPECT_NE(first.console.find("/KAPLOR/CODE/CUST.FMT"), std::string::npos) << first.console;
  run();
  EXPECT_EQ(dir.ReadFile("orders.txt"), "Order:  A-1|Qty:      12");
  EXPECT_EQ(dir.ReadFile("cust.txt"), "Customer:  Jane");

  // Nothing changed: nothing converted, nothing built.
  auto second = build(sources);
  ASSERT_EQ(second.status, 0) << second.console << second.errors;
  EXPECT_EQ(second.console.find("==>"), std::string::npos) << second.console;
  EXPECT_NE((second.console + second.errors).find("up to date"), std::string::npos)
      << second.console << second.errors;

  // An edited layout, and it alone, converted again. hbmk2 compares times
  // in seconds: the build before made as if a minute ago.
  for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
    fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::minutes(1));
  }
  dir.WriteFile("orders.scn", "Order: <corder!\"@!\"   Qty: <nqty!\"9999\"\r\n");
  auto third = build(sources);
  ASSERT_EQ(third.status, 0) << third.console << third.errors;
  EXPECT_NE(third.console.find("ORDERS.SCN ==>"), std::string::npos) << third.console;
  EXPECT_EQ(third.console.find("CUST.SCN ==>"), std::string::npos) << third.console;
  run();
  EXPECT_EQ(dir.ReadFile("orders.txt"), "Order:  A-1           Qty:    12|");

  // A warning lets the build go on; code that would not compile stops it,
  // KAPLOR's line saying where.
  dir.WriteFile("wide.scn", std::string(90, ' ') + "<x\r\n");
  // A program of its own, which needs none of the layouts before.
  dir.WriteFile("solo.prg",
                "PROCEDURE Main()\n   PRIVATE GetList := {}, x := 1\n   DO wide\nRETURN\n");
  auto warned = build({"wide.scn"}, "solo.prg");
  EXPECT_EQ(warned.status, 0) << warned.console << warned.errors;
  EXPECT_NE(warned.errors.find("wide.scn:1:91: warning: outside the 25 x 80 screen"),
            std::string::npos)
      << warned.errors;
  // A stale conversion beside the layout, which DO would compile too.
  dir.WriteFile("wide.prg", "");
  EXPECT_NE(build({"wide.scn"}, "solo.prg")
                .errors.find("kaplor: warning: wide.prg in the current folder"),
            std::string::npos);
  dir.WriteFile("bad.scn", "Name: <a+b\r\n");
  auto stopped = build({"wide.scn", "bad.scn"}, "solo.prg");
  EXPECT_NE(stopped.status, 0);
  EXPECT_NE(("\n" + stopped.errors)
                .find("\nbad.scn:1:7: warning: GET of a value that cannot be assigned to : a+b\n"),
            std::string::npos)
      << stopped.errors;
  EXPECT_NE(stopped.errors.find("kaplor: code that does not compile: bad.scn"), std::string::npos)
      << stopped.errors;
}

}  // namespace
}  // namespace kaplor
