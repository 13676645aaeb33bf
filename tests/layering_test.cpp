// The folders of src/ depend one way: each includes only from itself and
// the folders it stands over. An include that points back up fails here
// with the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Layering, EveryIncludePointsDown) {
  const std::map<std::string, std::set<std::string>> may_use = {
      {"text", {}},
      {"xbase", {"text"}},
      {"translate", {"text", "xbase"}},
      {"import", {"text", "xbase", "translate"}},
      {"tables", {"text", "xbase", "translate"}},
      {"run", {"text", "xbase", "translate", "import", "tables"}},
  };
  const fs::path src = fs::path(KAPLOR_SOURCE_DIR) / "src";
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    if (relative.begin() == relative.end() || relative.parent_path().empty()) continue;
    const std::string folder = relative.begin()->string();
    const auto allowed = may_use.find(folder);
    ASSERT_NE(allowed, may_use.end()) << "a folder with no place in the layers: " << folder;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (!line.starts_with("#include \"")) continue;
      const std::string target = line.substr(10, line.find('/', 10) - 10);
      if (target == folder) continue;
      EXPECT_TRUE(allowed->second.contains(target))
          << relative.string() << ':' << number << " includes from " << target;
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
