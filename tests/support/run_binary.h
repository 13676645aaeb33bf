// Runs the built kaplor program as a user would, in a given directory.
#ifndef KAPLOR_TESTS_SUPPORT_RUN_BINARY_H
#define KAPLOR_TESTS_SUPPORT_RUN_BINARY_H

#include <filesystem>
#include <string>
#include <vector>

namespace kaplor::testkit {

struct ProgramResult {
  int status = -1;  // exit status, or -1 when the program did not exit
  std::string console;
  std::string errors;
  long peak_rss_kib = 0;  // the child's maximum resident set size
};

// stdout_path, when set, replaces the captured console (e.g. /dev/full).
ProgramResult RunKaplor(const std::filesystem::path& directory,
                        const std::vector<std::string>& arguments,
                        const std::string& stdout_path = "");

// The header comment's date and time, replaced by a fixed mask so that
// output of the real program can be compared byte for byte.
std::string MaskHeaderTime(std::string output);

}  // namespace kaplor::testkit

#endif
