/*
 * Starts a program in a chosen directory, waits for it and returns its exit status, output and
 * peak memory. RunKaplor and RunShell prepare words and settings for RunCommand, which sends the
 * streams to files and reads them back after the child has ended. MaskHeaderTime works on such
 * output afterwards.
 */
#include "support/run_binary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

#include "support/temp_dir.h"

namespace kaplor::testkit {

namespace {

// Copies the inherited entries whose names are not overridden, then appends the overrides, so an
// inherited value cannot compete with the one given.
std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
  std::vector<std::string> result;
  const auto overridden = [&](std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('='));
    // Dropped whatever the overrides say; one given there is still appended below.
    if (name == "SOURCE_DATE_EPOCH") return true;
    for (const std::string& over : overrides) {
      if (std::string_view(over).substr(0, over.find('=')) == name) return true;
    }
    return false;
  };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!overridden(*entry)) result.emplace_back(*entry);
  }
  result.insert(result.end(), overrides.begin(), overrides.end());
  return result;
}

// Builds the null-terminated array that argv and envp must be. The pointers lead into words, which
// must outlive them and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProgramResult RunCommand(const std::filesystem::path& directory, std::vector<std::string> words,
                         const RunSettings& settings) {
  // Removed on return, so the captured files have to be read before that. Files, unlike pipes,
  // cannot fill up and block a child that nobody reads from yet.
  TempDir capture;
  const std::string out_path =
      settings.stdout_path.empty() ? (capture / "stdout").string() : settings.stdout_path;
  const std::string err_path =
      settings.stderr_path.empty() ? (capture / "stderr").string() : settings.stderr_path;
  std::vector<char*> argv = Pointers(words);
  std::vector<std::string> environment = Environment(settings.environment);
  std::vector<char*> envp = Pointers(environment);

  // posix_spawn shares no pages with this process, so the child's peak
  // resident size is the program's own.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  ::posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  ::posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  // The file actions run in the order they were added: a relative stream path is opened before the
  // change of directory, so it is relative to the test's own.
  pid_t child = -1;
  if (::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) child = -1;
  ::posix_spawn_file_actions_destroy(&actions);
  ProgramResult result;
  int status = 0;
  rusage usage{};
  // A child that failed to start or was ended by a signal keeps the status -1 and a peak of 0.
  if (child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
    result.peak_rss_kib = usage.ru_maxrss;
  }
  // A redirected stream is not read back: /dev/full, for one, would deliver zero bytes without
  // end.
  if (settings.stdout_path.empty()) result.console = ReadFileBytes(out_path);
  if (settings.stderr_path.empty()) result.errors = ReadFileBytes(err_path);
  return result;
}

ProgramResult RunKaplor(const std::filesystem::path& directory,
                        const std::vector<std::string>& arguments, const RunSettings& settings) {
  std::vector<std::string> words = {KAPLOR_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunCommand(directory, std::move(words), settings);
}

ProgramResult RunShell(const std::filesystem::path& directory, const std::string& script) {
  RunSettings settings;
  // The path travels in the environment, so it need not be quoted into the script text.
  settings.environment = {std::string("KAPLOR=") + KAPLOR_BINARY};
  return RunCommand(directory, {"/bin/sh", "-c", script}, settings);
}

std::string MaskHeaderTime(std::string output) {
  constexpr std::string_view kOpen = " [KAPLOR ";
  const std::size_t line_end = output.find("\r\n");
  const std::size_t open = output.find(kOpen);
  // The header must be on the first line. Without a CR LF line_end is npos, the largest value, and
  // the whole output counts as that line.
  if (open == std::string::npos || open > line_end) return output;
  const std::size_t from = open + kOpen.size();
  const std::size_t close = output.find(']', from);
  if (close == std::string::npos || close > line_end) return output;
  return output.replace(from, close - from, "YYYY-MM-DD HH:MM");
}

}  // namespace kaplor::testkit
