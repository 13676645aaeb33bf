// What the layout language fixes: its command characters, its symbols, its
// tab stops and the screen it draws.
// The translation reads layouts by them and the import writes layouts by
// them.
#ifndef KAPLOR_TRANSLATE_LAYOUT_LANGUAGE_H
#define KAPLOR_TRANSLATE_LAYOUT_LANGUAGE_H

#include <array>
#include <cstdint>

namespace kaplor {

// Indexes into CommandChars. The seven characters are always distinct and
// always punctuation (a blank included).
enum CommandRole : int {
  CommentChar = 0,
  EmbedOpenChar = 1,
  EmbedCloseChar = 2,
  PictureChar = 3,
  GetChar = 4,
  SayChar = 5,
  ChangeChar = 6,
};
inline constexpr int kCommandRoles = 7;
inline constexpr std::array<char, kCommandRoles> kDefaultCommandChars = {'*', '[', ']', '!',
                                                                         '<', '>', '/'};

// The symbols: the 26 letters, and the blank symbol, named by '@' inside
// the program (the PictureChar and a blank in a layout).
inline constexpr int kLetterSymbols = 26;
inline constexpr int kSymbolCount = kLetterSymbols + 1;
inline constexpr char kBlankSymbolName = '@';

// The translation writes a line's text in SAY commands of at most this
// many characters each.
inline constexpr int kSayPieceLength = 60;

// The screen a layout draws, as dBase III's: 25 rows of 80 columns.
inline constexpr std::int64_t kScreenRows = 25;
inline constexpr std::int64_t kScreenColumns = 80;

// Tab stops of a layout, as every DOS editor draws them.
inline constexpr int kTabWidth = 8;

// A line of one form feed (Ctrl-L, the page break of editors and
// printers), blanks and tabs around it, breaks the layout into pages.
inline constexpr char kFormFeed = '\f';

}  // namespace kaplor

#endif
