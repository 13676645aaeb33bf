// What is known of a field's value from outside the layout (a table's
// header): its type, length and decimals, and the cells it takes.
#ifndef KAPLOR_TRANSLATE_KNOWN_FIELDS_H
#define KAPLOR_TRANSLATE_KNOWN_FIELDS_H

#include <cstdint>
#include <optional>
#include <string_view>

#include "xbase/picture_functions.h"

namespace kaplor {

struct KnownField {
  char Type = 'C';  // C N F D L M
  std::int64_t Length = 0;
  int Decimals = 0;
  // Nothing for a memo, which no SAY or GET shows whole.
  std::optional<std::int64_t> Width;
};

// What a picture's cells need of a field: nothing of a memo.
inline std::optional<ValueKnown> ValueOf(const std::optional<KnownField>& field) {
  if (!field || !field->Width) return std::nullopt;
  return ValueKnown{*field->Width, field->Type == 'N' || field->Type == 'F'};
}

class KnownFields {
 public:
  virtual ~KnownFields() = default;
  // The field a layout's name stands for, when it is known.
  virtual std::optional<KnownField> Find(std::string_view name) const = 0;
};

}  // namespace kaplor

#endif
