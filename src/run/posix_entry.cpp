// The program's entry on a POSIX process: its arguments and standard
// streams.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "run/posix_clock.h"
#include "run/posix_output.h"
#include "run/run_program.h"

namespace kaplor {

int RunProgram(int argc, char** argv) {
  // A closed pipe on the console is an I/O error to report, not a signal
  // that ends the process silently.
  ::signal(SIGPIPE, SIG_IGN);
  const bool console_on_terminal = ::isatty(STDOUT_FILENO) == 1;
  ConsoleSink console(STDOUT_FILENO, console_on_terminal);
  const bool errors_on_terminal = ::isatty(STDERR_FILENO) == 1;
  ConsoleSink errors(STDERR_FILENO, errors_on_terminal);
  Platform platform;
  for (int i = 1; i < argc; ++i) platform.Arguments.emplace_back(argv[i]);
  platform.Console = &console;
  platform.ErrorConsole = &errors;
  platform.ErrorConsoleIsTerminal = errors_on_terminal;
  platform.ConsoleIsTerminal = console_on_terminal;
  const PosixClock clock;
  platform.Clock = &clock;
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) platform.SourceDateEpoch = epoch;
  return RunProgram(platform);
}

}  // namespace kaplor
