// The import's last step: the command characters the layout needs, and its
// lines. Text that would read back as something else (a '<' or '>' in
// text; '[', '!' or '/' where a screen line begins; a field name holding
// the picture character; a ']' in an embedded command) moves the command
// character concerned to punctuation the layout does not use otherwise.
#ifndef KAPLOR_IMPORT_LAYOUT_WRITER_H
#define KAPLOR_IMPORT_LAYOUT_WRITER_H

#include <array>
#include <string_view>

#include "import/layout_placer.h"
#include "text/text_sink.h"
#include "translate/layout_language.h"

namespace kaplor {

struct CommandCharChoice {
  std::array<char, kCommandRoles> Chars = kDefaultCommandChars;
  // The default characters that needed a change no free character could
  // take: the commands that need them must fall back.
  std::array<bool, 256> Stuck{};
  bool AnyStuck = false;
};

CommandCharChoice ChooseCommandChars(const PlacerState& state);

// The changes, the symbol definitions, then the body, each line ending in
// line_end.
void WriteLayout(const PlacerState& state, const CommandCharChoice& choice, TextSink& out,
                 std::string_view line_end);

}  // namespace kaplor

#endif
