// The fuzz properties on the kept seed corpus and on every past finding.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "checks.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;

// The folders a target's fuzz run reads, as .ci/run gives them: the seeds,
// every past finding and, for the layouts, the project's own layouts where
// they stand.
std::vector<fs::path> Folders(const std::string& target) {
  std::vector<fs::path> folders = {fs::path(KAPLOR_FUZZ_DIR) / "corpus" / target,
                                   fs::path(KAPLOR_FUZZ_DIR) / "regressions" / target};
  if (target == "import") {
    folders.push_back(fs::path(KAPLOR_SOURCE_DIR) / "tests" / "import" / "programs");
    for (const auto& golden : fs::directory_iterator(KAPLOR_GOLDEN_DIR)) {
      if (golden.path().filename().string().rfind("import_", 0) == 0) {
        folders.push_back(golden.path() / "in");
      }
    }
  }
  if (target == "translate") {
    folders.push_back(KAPLOR_EXAMPLES_DIR);
    for (const auto& golden : fs::directory_iterator(KAPLOR_GOLDEN_DIR)) {
      if (golden.is_directory()) folders.push_back(golden.path() / "in");
    }
  }
  return folders;
}

template <typename Check>
void CheckEveryFile(const std::string& target, Check check) {
  int files = 0;
  for (const fs::path& folder : Folders(target)) {
    // A folder with no finding yet does not exist in a checkout.
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      SCOPED_TRACE(entry.path().string());
      EXPECT_EQ(check(testkit::ReadFileBytes(entry.path())), "");
      ++files;
    }
  }
  EXPECT_GT(files, 0);
}

TEST(FuzzCorpus, Translation) { CheckEveryFile("translate", fuzz::CheckTranslation); }

TEST(FuzzCorpus, Import) { CheckEveryFile("import", fuzz::CheckImport); }

TEST(FuzzCorpus, CommandTail) { CheckEveryFile("tail", fuzz::CheckCommandTail); }

TEST(FuzzCorpus, TableHeader) { CheckEveryFile("table", fuzz::CheckTableHeader); }

TEST(FuzzChecks, Utf8) {
  EXPECT_TRUE(fuzz::IsValidUtf8("a─é\xf0\x9f\x98\x80"));
  for (const char* bad : {"\x80", "\xe2\x94", "\xc0\x80", "\xed\xa0\x80", "\xf5\x80\x80\x80"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(fuzz::IsValidUtf8(bad));
    EXPECT_TRUE(fuzz::IsValidUtf8(fuzz::MakeValidUtf8(bad)));
  }
  EXPECT_EQ(fuzz::MakeValidUtf8("a─\xff"), "a─\xc3\xbf");
}

}  // namespace
}  // namespace kaplor
