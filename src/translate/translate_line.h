// The one way a layout line enters the engine: tabs expanded at the
// layout's tab width, then routed by ProcessLine. The program, the tests,
// the fuzz targets and the benchmarks all come through here.
#ifndef KAPLOR_TRANSLATE_TRANSLATE_LINE_H
#define KAPLOR_TRANSLATE_TRANSLATE_LINE_H

#include <string_view>

#include "translate/translation_state.h"

namespace kaplor {

// What the reader saw of a line: whether it may hold a tab, a form feed,
// a byte from 0x80 up. The engine looks for each only where it may: most
// lines hold none.
struct LineSeen {
  bool Tab = true;
  bool FormFeed = true;
  bool HighByte = true;
};

// raw is a line as read (at most 255 characters, without its line break),
// which may be Line itself; lost_when_read: the reader dropped text of it
// at that limit.
void TranslateLine(TranslationState& state, std::string_view raw, bool lost_when_read = false,
                   LineSeen seen = {});

}  // namespace kaplor

#endif
