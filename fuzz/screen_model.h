// What screen code draws, as far as a model can tell without running it:
// the text of every SAY of literals in its cell of a 25 x 80 screen, in
// code order, a CLEAR wiping it; every GET and SAY field by place, name
// and picture; and every other line. The oracle of the import's
// properties.
#ifndef KAPLOR_FUZZ_SCREEN_MODEL_H
#define KAPLOR_FUZZ_SCREEN_MODEL_H

#include <string>
#include <string_view>
#include <vector>

#include "text/columns.h"

namespace kaplor::fuzz {

struct ScreenModel {
  std::vector<std::string> Cells = std::vector<std::string>(25, std::string(80, ' '));
  // In code order: the order in which READ visits them.
  std::vector<std::string> Gets;
  // Sorted: their order matters only where they overlap, which the import
  // does not let them.
  std::vector<std::string> Says;
  // Lines that are no screen command the model draws (statements,
  // comments, screen commands it cannot read), lines ended by " ;" joined
  // to the next as the compiler joins them. In these and in the fields'
  // names and pictures, runs of blanks and tabs count as one blank: the
  // layout's reader turns a kept line's tabs into blanks, which the import
  // warns of where it knows them to stand in a literal.
  std::vector<std::string> Kept;
};

ScreenModel DrawCode(std::string_view code, ColumnRule rule);

}  // namespace kaplor::fuzz

#endif
