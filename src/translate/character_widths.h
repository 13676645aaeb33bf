// How wide an editor shows a character: the screen gives every character
// one cell, an editor gives an East Asian wide one two columns and a
// combining or zero-width one none. The system's C library knows it.
#ifndef KAPLOR_TRANSLATE_CHARACTER_WIDTHS_H
#define KAPLOR_TRANSLATE_CHARACTER_WIDTHS_H

namespace kaplor {

class CharacterWidths {
 public:
  virtual ~CharacterWidths() = default;
  // The columns an editor gives the code point: 0, 1 or 2, or -1 for a
  // control character or one it does not know.
  virtual int EditorColumns(char32_t code) const = 0;
};

}  // namespace kaplor

#endif
