// What a run does, chosen by its long options: one mode a run, each a row
// of what it reads, what it writes and where its problems go. The options
// that choose a mode combine only where a row is made of them.
#ifndef KAPLOR_RUN_RUN_MODE_H
#define KAPLOR_RUN_RUN_MODE_H

#include <array>
#include <optional>

namespace kaplor {

enum class RunMode {
  kConvert,        // a layout to a code file
  kCheck,          // --check: a layout's problems, no file
  kImport,         // --import: code to a new layout
  kCheckImport,    // --import --check: code's problems, no file
  kPreview,        // --preview: a layout's screen on the console, no file
  kStarterLayout,  // --from-dbf=FILE: a table to a new layout
};

// The long options that choose a mode, as bits of a set.
enum class ModeOption : unsigned { kCheck = 1, kImport = 2, kPreview = 4, kFromTable = 8 };
inline constexpr std::array<ModeOption, 4> kModeOptions = {
    ModeOption::kCheck, ModeOption::kImport, ModeOption::kPreview, ModeOption::kFromTable};

enum class ModeInput { kLayout, kCode, kTable };
enum class ModeOutput {
  kCodeFile,    // replaces only a file that KAPLOR made
  kLayoutFile,  // only created: the code or layout it came from may be there
  kNothing,
  kScreen,  // the console
};
enum class ModeReport {
  // Diagnostics on the standard error, as a plain run gives them.
  kDiagnostics,
  // Every problem as PATH:LINE:COL on the standard output.
  kLocated,
};

struct ModeTraits {
  RunMode Mode;
  unsigned Options;  // the ModeOption bits that choose it
  ModeInput Input;
  ModeOutput Output;
  ModeReport Report;
  // A layout's checks: every warning made, and the widths an editor shows.
  bool ChecksLayout;
};

namespace detail {
constexpr unsigned Bits(ModeOption option) { return static_cast<unsigned>(option); }
}  // namespace detail

inline constexpr std::array<ModeTraits, 6> kModes = {{
    {RunMode::kConvert, 0, ModeInput::kLayout, ModeOutput::kCodeFile, ModeReport::kDiagnostics,
     false},
    {RunMode::kCheck, detail::Bits(ModeOption::kCheck), ModeInput::kLayout, ModeOutput::kNothing,
     ModeReport::kLocated, true},
    {RunMode::kImport, detail::Bits(ModeOption::kImport), ModeInput::kCode, ModeOutput::kLayoutFile,
     ModeReport::kLocated, false},
    {RunMode::kCheckImport, detail::Bits(ModeOption::kCheck) | detail::Bits(ModeOption::kImport),
     ModeInput::kCode, ModeOutput::kNothing, ModeReport::kLocated, false},
    {RunMode::kPreview, detail::Bits(ModeOption::kPreview), ModeInput::kLayout, ModeOutput::kScreen,
     ModeReport::kDiagnostics, false},
    {RunMode::kStarterLayout, detail::Bits(ModeOption::kFromTable), ModeInput::kTable,
     ModeOutput::kLayoutFile, ModeReport::kLocated, false},
}};

constexpr const ModeTraits& TraitsOf(RunMode mode) {
  for (const ModeTraits& row : kModes) {
    if (row.Mode == mode) return row;
  }
  return kModes.front();
}

// The mode of mode's options and option; nothing where no mode is made of
// them.
constexpr std::optional<RunMode> WithOption(RunMode mode, ModeOption option) {
  const unsigned options = TraitsOf(mode).Options | detail::Bits(option);
  for (const ModeTraits& row : kModes) {
    if (row.Options == options) return row.Mode;
  }
  return std::nullopt;
}

// Whether a progress line names the files: only where one is written.
constexpr bool WritesFile(const ModeTraits& traits) {
  return traits.Output == ModeOutput::kCodeFile || traits.Output == ModeOutput::kLayoutFile;
}

}  // namespace kaplor

#endif
