/*
 * Measures a character by switching the calling thread to a locale made once in the constructor,
 * then restoring the one before.
 */
#include "run/posix_character_widths.h"

#include <wchar.h>

namespace kaplor {

LocaleCharacterWidths::LocaleCharacterWidths()
    : utf8_(::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {}

LocaleCharacterWidths::~LocaleCharacterWidths() {
  if (utf8_ != static_cast<locale_t>(nullptr)) ::freelocale(utf8_);
}

int LocaleCharacterWidths::EditorColumns(char32_t code) const {
  if (utf8_ == static_cast<locale_t>(nullptr)) return 1;
  const locale_t before = ::uselocale(utf8_);
  // A code that wcwidth holds unprintable gives -1, passed on as it is.
  const int columns = ::wcwidth(static_cast<wchar_t>(code));
  ::uselocale(before);
  return columns;
}

}  // namespace kaplor
