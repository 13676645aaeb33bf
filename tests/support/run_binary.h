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

// The moment the checked-in outputs (examples, golden cases) were made at:
// 2026-04-07 09:05 UTC.
inline constexpr const char* kCheckedInSourceDateEpoch = "SOURCE_DATE_EPOCH=1775552700";

struct RunSettings {
  // When set, replace the captured streams (e.g. /dev/full).
  std::string stdout_path;
  std::string stderr_path;
  // NAME=VALUE entries over the test's own environment. SOURCE_DATE_EPOCH
  // is taken out of it unless given here, so headers show the time of the
  // run.
  std::vector<std::string> environment;
};

ProgramResult RunKaplor(const std::filesystem::path& directory,
                        const std::vector<std::string>& arguments,
                        const RunSettings& settings = {});
inline ProgramResult RunKaplor(const std::filesystem::path& directory,
                               const std::vector<std::string>& arguments,
                               const std::string& stdout_path) {
  RunSettings settings;
  settings.stdout_path = stdout_path;
  return RunKaplor(directory, arguments, settings);
}
// Any program, words[0] its path, run in directory.
ProgramResult RunCommand(const std::filesystem::path& directory, std::vector<std::string> words,
                         const RunSettings& settings = {});
// script run by /bin/sh in directory, with "$KAPLOR" naming the program:
// the shell expands globs as a user's would.
ProgramResult RunShell(const std::filesystem::path& directory, const std::string& script);

// The header comment's date and time, replaced by a fixed mask so that
// output of the real program can be compared byte for byte.
std::string MaskHeaderTime(std::string output);

}  // namespace kaplor::testkit

#endif
