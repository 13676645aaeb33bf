// A fresh directory for one test, removed with everything in it at the end
// of the scope, even when the test fails.
#ifndef KAPLOR_TESTS_SUPPORT_TEMP_DIR_H
#define KAPLOR_TESTS_SUPPORT_TEMP_DIR_H

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kaplor::testkit {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void WriteFile(std::string_view name, std::string_view bytes) const;
  std::string ReadFile(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The names of the entries at the top, sorted.
  std::vector<std::string> Files() const;

 private:
  std::filesystem::path path_;
};

// Makes directory the process's working directory for its scope. Each test
// runs in a process of its own (gtest_discover_tests), so nothing else sees
// the change.
class ScopedWorkingDirectory {
 public:
  explicit ScopedWorkingDirectory(const std::filesystem::path& directory);
  ~ScopedWorkingDirectory();
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kaplor::testkit

#endif
