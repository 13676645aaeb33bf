// How a run ends: the start-up error that stopped it, a fatal I/O failure,
// or a conversion that went through. One table turns each ending into the
// process exit status and the run's final console line.
#ifndef KAPLOR_RUN_RUN_OUTCOME_H
#define KAPLOR_RUN_RUN_OUTCOME_H

#include <cstdint>
#include <string>
#include <string_view>

namespace kaplor {

// The run's ErrorCode: set during start-up only, and only from kNone to
// another value. Every step that can set it returns it.
// clang-format off
enum class [[nodiscard]] RunError : std::int16_t {
  kNone = 0,
  kUsage = 1,
  kInputNotFound = 2,
  kOutputNotOpened = 3,
  kOutputIsInput = 4,
  // Exit status 4 like kOutputIsInput, with its own final line.
  kOutputIsLayout = 5,
  // Exit status 1 like kUsage, with its own final line.
  kInvalidSourceDateEpoch = 6,
  // An import only creates: exit status 4 like kOutputIsInput.
  kLayoutExists = 7,
  kOutputIsScreenCode = 8,
  // Exit status 4: an existing output without a KAPLOR header.
  kOutputNotByKaplor = 9,
  // Exit status 2 like kInputNotFound: the input exists, but cannot be
  // read.
  kInputNotOpened = 10,
  // Exit status 2 like kInputNotFound: a table named beside the layout.
  kTableNotFound = 11,
  kNotATable = 12,
  // Exit status 2: a table that exists but cannot be read, a directory.
  kTableNotOpened = 13,
};
// clang-format on

class [[nodiscard]] RunOutcome {
 public:
  enum class Kind {
    kCompleted,
    // A check that went through and printed problems.
    kProblemsReported,
    kStartupFailed,
    kFatal,
    // Found only once the input was read: nothing is written (exit 4).
    kRefused,
  };

  static RunOutcome Completed() { return RunOutcome(Kind::kCompleted, RunError::kNone, {}); }
  static RunOutcome ProblemsReported() {
    return RunOutcome(Kind::kProblemsReported, RunError::kNone, {});
  }
  // kNone counts as completed start-up.
  static RunOutcome FromStartup(RunError error) {
    return RunOutcome(error == RunError::kNone ? Kind::kCompleted : Kind::kStartupFailed, error,
                      {});
  }
  // message: the one line that says what failed, with the file and reason.
  static RunOutcome Fatal(std::string message) {
    return RunOutcome(Kind::kFatal, RunError::kNone, std::move(message));
  }
  static RunOutcome Refused(std::string message) {
    return RunOutcome(Kind::kRefused, RunError::kNone, std::move(message));
  }

  Kind GetKind() const { return kind_; }
  bool IsCompleted() const { return kind_ == Kind::kCompleted; }
  bool IsFatal() const { return kind_ == Kind::kFatal; }
  bool IsRefused() const { return kind_ == Kind::kRefused; }
  RunError Error() const { return error_; }
  // The line of a fatal failure or a refusal.
  const std::string& Message() const { return message_; }

 private:
  RunOutcome(Kind kind, RunError error, std::string message)
      : kind_(kind), error_(error), message_(std::move(message)) {}

  Kind kind_;
  RunError error_;
  std::string message_;
};

// What Finish prints for an ending.
enum class FinalLine {
  kNothing,
  kUsageText,
  // Message, then the completed input name.
  kInputName,
  // Message, then the completed output name.
  kOutputName,
  // Message, the completed input name, and the system's reason.
  kInputNameAndReason,
  // Message, the completed output name, and the system's reason.
  kOutputNameAndReason,
  // Message, then the value of SOURCE_DATE_EPOCH.
  kSourceDateEpoch,
  // Message, then the table's name.
  kTableName,
  // Message, the table's name, and the system's reason.
  kTableNameAndReason,
  // The fatal failure's or the refusal's own message.
  kOwnMessage,
};

struct Ending {
  int ExitStatus;
  FinalLine Line;
  std::string_view Message;
};

// The row of the table for outcome.
const Ending& EndingOf(const RunOutcome& outcome);
inline int ExitStatus(const RunOutcome& outcome) { return EndingOf(outcome).ExitStatus; }

}  // namespace kaplor

#endif
