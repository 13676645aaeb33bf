// Golden cases: each folder under tests/golden holds
//   args      the arguments, one a line
//   in/       the files the run starts with
//   expected/ every file that differs from in/ after the run
//   console   the bytes of the standard output, errors those of the
//             standard error, and status the exit status.
// The run has SOURCE_DATE_EPOCH set, so every byte is compared, the
// header's date and time included. KAPLOR_UPDATE_GOLDEN=1 rewrites
// expected/, console and status from the actual run, for review in a diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;
using testkit::ReadFileBytes;
using testkit::WriteFileBytes;

std::map<std::string, std::string> FilesIn(const fs::path& root) {
  std::map<std::string, std::string> files;
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), root).string()] = ReadFileBytes(entry.path());
    }
  }
  return files;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, MatchesExpectedFiles) {
  const fs::path golden = fs::path(KAPLOR_GOLDEN_DIR) / GetParam();
  // A case says every part of what it expects: a missing file would read
  // as empty and pass for a run that printed nothing.
  const bool updating = std::getenv("KAPLOR_UPDATE_GOLDEN") != nullptr;
  for (const char* part : {"args", "status", "console", "errors"}) {
    if (part != std::string_view("args") && updating) continue;
    ASSERT_TRUE(fs::is_regular_file(golden / part)) << "the case has no " << part << " file";
  }
  testkit::TempDir dir;
  const auto inputs = FilesIn(golden / "in");
  for (const auto& [name, bytes] : inputs) {
    fs::create_directories((dir / name).parent_path());
    dir.WriteFile(name, bytes);
  }
  testkit::RunSettings settings;
  settings.environment = {testkit::kCheckedInSourceDateEpoch};
  const auto result =
      testkit::RunKaplor(dir.Path(), Lines(ReadFileBytes(golden / "args")), settings);

  std::map<std::string, std::string> produced;
  for (const auto& [name, bytes] : FilesIn(dir.Path())) {
    auto input = inputs.find(name);
    if (input == inputs.end() || input->second != bytes) produced[name] = bytes;
  }
  const std::string status = std::to_string(result.status) + "\n";

  if (updating) {
    fs::remove_all(golden / "expected");
    for (const auto& [name, bytes] : produced) {
      fs::create_directories((golden / "expected" / name).parent_path());
      WriteFileBytes(golden / "expected" / name, bytes);
    }
    WriteFileBytes(golden / "console", result.console);
    WriteFileBytes(golden / "errors", result.errors);
    WriteFileBytes(golden / "status", status);
    GTEST_SKIP() << "expected files rewritten";
  }
  EXPECT_EQ(ReadFileBytes(golden / "status"), status);
  EXPECT_EQ(result.console, ReadFileBytes(golden / "console"));
  EXPECT_EQ(result.errors, ReadFileBytes(golden / "errors"));
  const auto expected = FilesIn(golden / "expected");
  EXPECT_EQ(produced.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    SCOPED_TRACE(name);
    auto actual = produced.find(name);
    ASSERT_NE(actual, produced.end()) << "not produced";
    EXPECT_EQ(actual->second, bytes);
  }
}

std::vector<std::string> GoldenCases() {
  std::vector<std::string> cases;
  for (const auto& entry : fs::directory_iterator(KAPLOR_GOLDEN_DIR)) {
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kaplor
