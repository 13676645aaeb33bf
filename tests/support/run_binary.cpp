#include "support/run_binary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

#include "support/temp_dir.h"

namespace kaplor::testkit {

ProgramResult RunKaplor(const std::filesystem::path& directory,
                        const std::vector<std::string>& arguments, const std::string& stdout_path) {
  TempDir capture;
  const std::string out_path = stdout_path.empty() ? (capture / "stdout").string() : stdout_path;
  const std::string err_path = (capture / "stderr").string();
  std::vector<std::string> words = {KAPLOR_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // posix_spawn shares no pages with this process, so the child's peak
  // resident size is the program's own.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  ::posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  ::posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t child = -1;
  if (::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) child = -1;
  ::posix_spawn_file_actions_destroy(&actions);
  ProgramResult result;
  int status = 0;
  rusage usage{};
  if (child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
    result.peak_rss_kib = usage.ru_maxrss;
  }
  if (stdout_path.empty()) result.console = ReadFileBytes(out_path);
  result.errors = ReadFileBytes(err_path);
  return result;
}

std::string MaskHeaderTime(std::string output) {
  constexpr std::string_view kOpen = " [KAPLOR ";
  const std::size_t line_end = output.find("\r\n");
  const std::size_t open = output.find(kOpen);
  if (open == std::string::npos || open > line_end) return output;
  const std::size_t from = open + kOpen.size();
  const std::size_t close = output.find(']', from);
  if (close == std::string::npos || close > line_end) return output;
  return output.replace(from, close - from, "YYYY-MM-DD HH:MM");
}

}  // namespace kaplor::testkit
