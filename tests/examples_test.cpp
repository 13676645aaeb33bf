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

// Each layout is copied into a temporary folder of its own and converted there, so a run writes
// its .PRG beside the copy and the checked-in one stays as it is for the comparison.
TEST(Examples, OutputsAreCurrent) {
  int examples = 0;
  for (const auto& entry : fs::directory_iterator(KAPLOR_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".SCN") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    testkit::TempDir dir;
    dir.WriteFile(name + ".SCN", testkit::ReadFileBytes(entry.path()));
    testkit::RunSettings settings;
    // The generated code carries a date and time, so the run gets a fixed moment; with the current
    // time the byte comparison would fail.
    settings.environment = {testkit::kCheckedInSourceDateEpoch};
    std::vector<std::string> arguments = testkit::ExampleOptions(name);
    arguments.push_back(name);
    const auto result = testkit::RunKaplor(dir.Path(), arguments, settings);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.console, "KAPLOR: " + name + ".SCN ==> " + name + ".PRG\n");
    EXPECT_EQ(result.errors, "");
    const std::string produced = dir.ReadFile(name + ".PRG");
    const fs::path expected = entry.path().parent_path() / (name + ".PRG");
    // Rewriting comes before the comparison, which then reads back the bytes just written.
    if (std::getenv("KAPLOR_UPDATE_GOLDEN") != nullptr) {
      testkit::WriteFileBytes(expected, produced);
    }
    EXPECT_EQ(produced, testkit::ReadFileBytes(expected));
    ++examples;
  }
  // A folder without layouts would pass the loop with nothing checked.
  EXPECT_GE(examples, 4);
}

// The indented block that follows the first line of text holding after.
std::string IndentedBlockAfter(const std::string& text, std::string_view after) {
  std::size_t at = text.find(after);
  if (at == std::string::npos) return {};
  // The block starts after the blank line that closes the paragraph holding after.
  at = text.find("\n\n", at) + 2;
  std::string block;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    // A blank line does not end the block; text indented by fewer than four spaces does.
    if (!line.empty() && line.rfind("    ", 0) != 0) break;
    // Only four spaces go: a line indented by six keeps two, so the layout's own columns survive.
    block += (line.empty() ? "" : line.substr(4)) + "\n";
    at = end + 1;
  }
  while (block.ends_with("\n\n")) block.pop_back();
  return block;
}

TEST(Examples, TheReadmesGuideShowsCustomerAndItsPreviewAsTheyAre) {
  const std::string readme = testkit::ReadFileBytes(fs::path(KAPLOR_SOURCE_DIR) / "README.md");
  const fs::path layout = fs::path(KAPLOR_EXAMPLES_DIR) / "CUSTOMER.SCN";
  std::string lines = testkit::ReadFileBytes(layout);
  // The block is built with bare "\n" line ends, so the layout's are brought to the same form; the
  // program still gets the original bytes below.
  for (std::size_t cr; (cr = lines.find('\r')) != std::string::npos;) lines.erase(cr, 1);
  EXPECT_EQ(IndentedBlockAfter(readme, "`examples/CUSTOMER.SCN`, a customer entry form:"), lines);
  testkit::TempDir dir;
  dir.WriteFile("CUSTOMER.SCN", testkit::ReadFileBytes(layout));
  const auto preview = testkit::RunKaplor(dir.Path(), {"--preview", "customer"});
  // A failed run stops here, before its console text is cut up.
  ASSERT_EQ(preview.status, 0);
  // The block leaves out the empty rows around the screen.
  std::string shown = preview.console.substr(preview.console.find_first_not_of('\n'));
  while (shown.ends_with("\n\n")) shown.pop_back();
  EXPECT_EQ(IndentedBlockAfter(readme, "shows it before anything is compiled"), shown);
}

}  // namespace
}  // namespace kaplor
