// The state of one run: one instance, in RunProgram's frame.
#ifndef KAPLOR_RUN_RUN_STATE_H
#define KAPLOR_RUN_RUN_STATE_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/posix_input_file.h"
#include "run/posix_output.h"
#include "run/run_mode.h"
#include "run/run_outcome.h"
#include "tables/table_fields.h"
#include "text/short_string.h"
#include "text/system_clock.h"
#include "text/text_sink.h"

namespace kaplor {

inline constexpr int kMaxArguments = 10;
inline constexpr int kArgumentCapacity = 127;
// The command tail the arguments are split from.
inline constexpr int kTailCapacity = 127;

struct ArgumentList {
  std::array<ShortString, kMaxArguments> Items;
  int Count = 0;
};

// What a run needs from the system around it. The program's entry fills it
// with the real process arguments and standard streams; tests fill their
// own.
struct Platform {
  // The process arguments after the program name.
  std::vector<std::string> Arguments;
  TextSink* Console = nullptr;
  // The standard error: diagnostics and the final error lines, and where
  // a failure of the standard output is reported.
  TextSink* ErrorConsole = nullptr;
  // A diagnostic beeps only on a terminal: in a log the BEL is noise.
  bool ErrorConsoleIsTerminal = false;
  // A preview marks its fields with video attributes only on a terminal.
  bool ConsoleIsTerminal = false;
  const SystemClock* Clock = nullptr;
  // The environment's SOURCE_DATE_EPOCH, when it is set (empty included).
  std::optional<std::string> SourceDateEpoch;
};

struct RunState {
  explicit RunState(const Platform& platform) : System(platform) {}

  RunError ErrorCode = RunError::kNone;
  // Why the arguments were refused: the line before the usage text.
  std::string UsageReason;
  // The system's error number when a file could not be opened.
  int OpenError = 0;
  bool FormatOption = false;
  // What the run does: --check, --import, --preview, --from-dbf.
  RunMode Mode = RunMode::kConvert;
  const ModeTraits& Traits() const { return TraitsOf(Mode); }
  // --utf8: the layout is UTF-8, its columns count characters.
  bool Utf8Option = false;
  // --dbf=FILE, as written, in order: tables whose fields the layout
  // shows; and the fields read from them.
  std::vector<std::string> TableNames;
  TableFields Tables;
  // --from-dbf=FILE: a starter layout is written for this table.
  std::string StarterTable;
  TableHeader StarterHeader;
  // The table that could not be read, as the final line names it.
  std::string FailedTable;
  ShortString InFileName;
  // The input as opened on the file system, as a check names it.
  std::string InPath;
  ShortString OutFileName;
  // The two names as the user wrote them, completed and cut the same way:
  // letter for letter the names above but for case. Default extensions
  // stand in upper case; SpellFileName gives them their case.
  ShortString InWritten;
  ShortString OutWritten;
  // The names as written passed the limit of a name, and were cut.
  bool InNameCut = false;
  bool OutNameCut = false;
  bool InDefaultExtension = false;
  bool OutDefaultExtension = false;
  // No output base was named: it is the input's, spelled as on disk.
  bool OutBaseFromInput = false;
  InputFile InFile;
  OutputFile OutFile;
  bool InOpen = false;
  bool OutOpen = false;
  // Number of input lines read so far. Wide enough never to wrap.
  std::int64_t LineNo = 0;
  // Problems a check has printed.
  std::int64_t ProblemsReported = 0;

  // The moment of SOURCE_DATE_EPOCH, when it was given and is valid.
  std::optional<FixedClock> EpochClock;

  const Platform& System;
  TextSink& Console() const { return *System.Console; }
  TextSink& ErrorConsole() const { return *System.ErrorConsole; }
  bool ConsoleFailed() const { return Console().Failed() || ErrorConsole().Failed(); }
  // The header's clock: the fixed moment, or the system's.
  const SystemClock& HeaderClock() const {
    return EpochClock ? static_cast<const SystemClock&>(*EpochClock) : *System.Clock;
  }
};

}  // namespace kaplor

#endif
