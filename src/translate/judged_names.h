// What the judge said of the field names judged so far: a name's verdict
// depends on its text alone, and layouts repeat their names (a form's
// IIF() on every copy of the form), so a name is judged once while it
// stays in this small table. Without it the realistic layout's one IIF()
// a form costs 2.4 instructions per byte (bench/compare.sh).
#ifndef KAPLOR_TRANSLATE_JUDGED_NAMES_H
#define KAPLOR_TRANSLATE_JUDGED_NAMES_H

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "translate/diagnostics.h"

namespace kaplor {

// A name's verdict: the warning it gets, or none.
struct NameVerdict {
  std::optional<WarningCode> Warning;
};

class JudgedNames {
 public:
  std::optional<NameVerdict> Find(std::string_view name, bool is_get) const {
    const Entry& entry = entries_[Slot(name, is_get)];
    if (!entry.Used || entry.IsGet != is_get || entry.Length != name.size() ||
        std::memcmp(entry.Name, name.data(), name.size()) != 0) {
      return std::nullopt;
    }
    return entry.Verdict;
  }
  void Remember(std::string_view name, bool is_get, NameVerdict verdict) {
    if (name.size() > kLongest) return;
    Entry& entry = entries_[Slot(name, is_get)];
    entry.Used = true;
    entry.IsGet = is_get;
    entry.Length = static_cast<std::uint8_t>(name.size());
    std::memcpy(entry.Name, name.data(), name.size());
    entry.Verdict = verdict;
  }

 private:
  // A name of the layout: at most a line's 255 characters.
  static constexpr std::size_t kLongest = 255;
  static constexpr std::size_t kSlots = 32;
  struct Entry {
    bool Used = false;
    bool IsGet = false;
    std::uint8_t Length = 0;
    char Name[kLongest];
    NameVerdict Verdict;
  };
  // From the length and the bytes at both ends and the middle: cheap, and
  // enough to tell a layout's few judged names apart.
  static std::size_t Slot(std::string_view name, bool is_get) {
    if (name.empty()) return 0;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
    const std::size_t mix = name.size() * 131 + at(0) * 31 + at(name.size() / 2) * 7 +
                            at(name.size() - 1) + (is_get ? 17 : 0);
    return mix % kSlots;
  }
  std::array<Entry, kSlots> entries_{};
};

}  // namespace kaplor

#endif
