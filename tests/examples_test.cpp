// The bundled examples: each NAME.SCN converts to the checked-in NAME.PRG,
// byte for byte at the moment they were made, so the examples never go
// stale.
// KAPLOR_UPDATE_GOLDEN=1 rewrites the checked-in outputs.
#include "support/examples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;

TEST(Examples, OutputsAreCurrent) {
  int examples = 0;
  for (const auto& entry : fs::directory_iterator(KAPLOR_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".SCN") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    testkit::TempDir dir;
    dir.WriteFile(name + ".SCN", testkit::ReadFileBytes(entry.path()));
    testkit::RunSettings settings;
    settings.environment = {testkit::kCheckedInSourceDateEpoch};
    std::vector<std::string> arguments = testkit::ExampleOptions(name);
    arguments.push_back(name);
    const auto result = testkit::RunKaplor(dir.Path(), arguments, settings);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.console, "KAPLOR: " + name + ".SCN ==> " + name + ".PRG\n");
    EXPECT_EQ(result.errors, "");
    const std::string produced = dir.ReadFile(name + ".PRG");
    const fs::path expected = entry.path().parent_path() / (name + ".PRG");
    if (std::getenv("KAPLOR_UPDATE_GOLDEN") != nullptr) {
      testkit::WriteFileBytes(expected, produced);
    }
    EXPECT_EQ(produced, testkit::ReadFileBytes(expected));
    ++examples;
  }
  EXPECT_GE(examples, 4);
}

}  // namespace
}  // namespace kaplor
