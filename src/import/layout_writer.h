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
};

// What the layout's lines need of the command characters: the roles whose
// default character they would be taken for, and every character they use.
class LayoutNeeds final : public LayoutLineSink {
 public:
  void AddLayoutLine(LayoutLine&& line) override;

  std::array<bool, kCommandRoles> Role{};
  std::array<bool, 256> Used{};
  // The code's line of the first embedded command that holds a ']'.
  std::int64_t FirstCloseCharLine = 0;
};

CommandCharChoice ChooseCommandChars(const PlacerState& state, const LayoutNeeds& needs);

// The changes and the symbol definitions that begin the layout, each line
// ending in line_end.
void WriteLayoutHead(const PlacerState& state, const CommandCharChoice& choice, TextSink& out,
                     std::string_view line_end);

// Writes the layout's lines as the rows close.
class LayoutWriter final : public LayoutLineSink {
 public:
  LayoutWriter(const CommandCharChoice& choice, TextSink& out, ColumnRule rule,
               std::string_view line_end)
      : choice_(choice), out_(out), rule_(rule), line_end_(line_end) {}
  void AddLayoutLine(LayoutLine&& line) override;

 private:
  const CommandCharChoice& choice_;
  TextSink& out_;
  ColumnRule rule_;
  std::string_view line_end_;
};

}  // namespace kaplor

#endif
