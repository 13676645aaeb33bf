#include "support/run_binary.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "support/temp_dir.h"

namespace kaplor::testkit {

ProgramResult RunKaplor(const std::filesystem::path& directory,
                        const std::vector<std::string>& arguments,
                        const std::string& stdout_path) {
  TempDir capture;
  const std::string out_path = stdout_path.empty() ? (capture / "stdout").string() : stdout_path;
  const std::string err_path = (capture / "stderr").string();
  std::vector<std::string> words = {KAPLOR_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
        ::chdir(directory.c_str()) != 0) {
      ::_exit(127);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ProgramResult result;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  }
  if (stdout_path.empty()) result.console = ReadFileBytes(out_path);
  result.errors = ReadFileBytes(err_path);
  return result;
}

std::string MaskHeaderTime(std::string output) {
  static const std::regex kHeaderTime(R"(\[KAPLOR \d{4,}-\d\d-\d\d \d\d:\d\d\])");
  return std::regex_replace(output, kHeaderTime, "[KAPLOR YYYY-MM-DD HH:MM]",
                            std::regex_constants::format_first_only);
}

}  // namespace kaplor::testkit
