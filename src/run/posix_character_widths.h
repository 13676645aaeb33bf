// Character widths as the C library's wcwidth() gives them in a UTF-8
// locale, set for the call alone: the rest of the program keeps the
// classic locale.
#ifndef KAPLOR_RUN_POSIX_CHARACTER_WIDTHS_H
#define KAPLOR_RUN_POSIX_CHARACTER_WIDTHS_H

#include <locale.h>

#include "translate/character_widths.h"

namespace kaplor {

class LocaleCharacterWidths final : public CharacterWidths {
 public:
  LocaleCharacterWidths();
  ~LocaleCharacterWidths() override;
  LocaleCharacterWidths(const LocaleCharacterWidths&) = delete;
  LocaleCharacterWidths& operator=(const LocaleCharacterWidths&) = delete;

  // Without a UTF-8 locale on the system, every character is one column:
  // nothing is warned about.
  int EditorColumns(char32_t code) const override;

 private:
  locale_t utf8_;
};

}  // namespace kaplor

#endif
