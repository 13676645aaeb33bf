// The fuzz properties on the kept seed corpus and on every past finding.
#include <gtest/gtest.h>

#include <filesystem>

#include "checks.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;

template <typename Check>
void CheckEveryFile(const std::string& target, Check check) {
  int files = 0;
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path folder = fs::path(KAPLOR_FUZZ_DIR) / kind / target;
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

TEST(FuzzCorpus, CommandTail) { CheckEveryFile("tail", fuzz::CheckCommandTail); }

TEST(FuzzChecks, DecodeLiterals) {
  EXPECT_EQ(fuzz::DecodeLiterals(R"("a" + 'b"' + [c'])"), std::optional<std::string>("ab\"c'"));
  EXPECT_EQ(fuzz::DecodeLiterals(R"("a"b")"), std::nullopt);
  EXPECT_EQ(fuzz::DecodeLiterals(R"("a" +)"), std::nullopt);
  EXPECT_EQ(fuzz::DecodeLiterals(""), std::nullopt);
}

}  // namespace
}  // namespace kaplor
