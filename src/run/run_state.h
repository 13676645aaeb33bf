// The state of one run: one instance, in RunProgram's frame.
#ifndef KAPLOR_RUN_RUN_STATE_H
#define KAPLOR_RUN_RUN_STATE_H

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "run/posix_input_file.h"
#include "run/posix_output.h"
#include "run/run_outcome.h"
#include "text/short_string.h"
#include "text/system_clock.h"
#include "text/text_helpers.h"
#include "text/text_sink.h"

namespace kaplor {

inline constexpr int kMaxArguments = 10;
inline constexpr int kArgumentCapacity = 127;
// The command tail the arguments are split from.
inline constexpr int kTailCapacity = 127;
// Each name argument, and each completed name before opening, is cut so.
inline constexpr int kFileNameLength = 79;
inline ShortString CutFileName(const ShortString& name) { return LeftPart(name, kFileNameLength); }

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
  // Where a failure of the console itself is reported.
  TextSink* ErrorConsole = nullptr;
  const SystemClock* Clock = nullptr;
};

struct RunState {
  explicit RunState(const Platform& platform) : System(platform) {}

  RunError ErrorCode = RunError::kNone;
  bool FormatOption = false;
  ShortString InFileName;
  ShortString OutFileName;
  InputFile InFile;
  OutputFile OutFile;
  bool InOpen = false;
  bool OutOpen = false;
  // Number of input lines read so far. Wide enough never to wrap.
  std::int64_t LineNo = 0;

  const Platform& System;
  TextSink& Console() const { return *System.Console; }
};

}  // namespace kaplor

#endif
