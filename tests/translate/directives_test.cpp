/*
 * Tests the two directives that change how later layout lines are read: '!' with a letter or blank
 * defines a picture symbol, and '/' with two characters swaps a command character. Most cases
 * therefore follow the directive with a line that uses it. A directive takes no screen row,
 * whereas a line that fails to form one is printed as screen text and does take a row.
 */
#include <gtest/gtest.h>

#include "translate/engine_harness.h"

namespace kaplor {
namespace {

using testkit::RunLayoutCases;

// Symbol letters match in either case. One blank after the symbol is skipped, and a quoted picture
// ends at its closing quote. A field is placed one column after its marker, so "<x" at the start
// of a line gives column 1.
TEST(DefineSymbol, Forms) {
  RunLayoutCases({
      {"unquoted picture",
       {"!a 999-99-999", "<ssn!a"},
       "@  0, 1 GET ssn PICTURE \"999-99-999\"\r\n"},
      {"quoted picture with a blank, remark ignored",
       {"!B \"@R 99 99\" remark", "<x!b"},
       "@  0, 1 GET x PICTURE \"@R 99 99\"\r\n"},
      {"blank symbol", {"!  @!", "<x! "}, "@  0, 1 GET x PICTURE \"@!\"\r\n"},
      {"PictureChar and a blank alone define an empty picture",
       {"! ", "<x! "},
       "@  0, 1 GET x PICTURE \"\"\r\n"},
      {"letter alone defines an empty picture", {"!c", "<x!c"}, "@  0, 1 GET x PICTURE \"\"\r\n"},
      {"no blank needed after the letter", {"!a999", "<x!a"}, "@  0, 1 GET x PICTURE \"999\"\r\n"},
      {"the second letter starts the picture",
       {"!abc", "<x!a"},
       "@  0, 1 GET x PICTURE \"bc\"\r\n"},
      {"a digit makes a screen line", {"!1"}, "@  0, 0 SAY \"!1\"\r\n"},
      {"a lone PictureChar is a screen line", {"!"}, "@  0, 0 SAY \"!\"\r\n"},
      {"definitions take no row", {"!a 9", "x"}, "@  0, 0 SAY \"x\"\r\n"},
      {"high byte after PictureChar is a screen line", {"!\xe4"}, "@  0, 0 SAY \"!\xe4\"\r\n"},
  });
}

// These diagnostics do not stop the definition: code 2 reports a redefinition, whose new value
// wins, and code 0 an unclosed quote, whose text is stored as if closed. When both apply, 2 comes
// first.
TEST(DefineSymbol, Diagnostics) {
  RunLayoutCases({
      {"redefinition reported, second value kept",
       {"!a 9", "!a X", "<x!A"},
       "@  0, 1 GET x PICTURE \"X\"\r\n",
       {"line 2: code 2: !a"}},
      {"redefinition of the blank symbol", {"!  9", "!  X"}, "", {"line 2: code 2: !"}},
      {"unclosed quote stores the picture closed",
       {"!a \"99", "<x!a"},
       "@  0, 1 GET x PICTURE \"99\"\r\n",
       {"line 1: code 0: \"99"}},
      {"redefinition with an unclosed quote: 2, then 0",
       {"!A 9", "!a \"x"},
       "",
       {"line 2: code 2: !a", "line 2: code 0: \"x"}},
  });
}

// The form is '/', the present character, then its replacement. After "//#" the '/' is plain text
// and '#' introduces changes. A letter in either place, or a first character that is no command
// character, leaves the line as screen text.
TEST(ChangeCommandChar, Changes) {
  RunLayoutCases({
      {"new CommentChar", {"/*#", "# note", "* text"}, "# note\r\n@  0, 0 SAY \"* text\"\r\n"},
      {"blank as CommentChar", {"/* ", " indented", "x"}, " indented\r\n@  0, 0 SAY \"x\"\r\n"},
      {"GetChar moved frees '<' for text",
       {"/<{", "a < b {x"},
       "@  0, 0 SAY \"a < b\"\r\n@  0, 7 GET x\r\n"},
      {"ChangeChar replaces itself", {"//#", "/x", "#>:"}, "@  0, 0 SAY \"/x\"\r\n"},
      {"new PictureChar in fields and definitions",
       {"/!^", "^a 99", "<x^a!"},
       "@  0, 1 GET x PICTURE \"99\"\r\n@  0, 4 SAY \"!\"\r\n"},
      {"EmbedCloseChar", {"/]}", "[a]b}"}, "a]b\r\n"},
      {"same character twice changes nothing", {"/**", "*x"}, "*x\r\n"},
      {"replaced is no command character",
       {"/-=", "x"},
       "@  0, 0 SAY \"/-=\"\r\n@  1, 0 SAY \"x\"\r\n"},
      {"same non-command character twice", {"/--"}, "@  0, 0 SAY \"/--\"\r\n"},
      {"too short", {"/*"}, "@  0, 0 SAY \"/*\"\r\n"},
      {"a letter", {"/a#"}, "@  0, 0 SAY \"/a#\"\r\n"},
      {"a letter as replacement", {"/*a"}, "@  0, 0 SAY \"/*a\"\r\n"},
      {"rest of the line ignored", {"/*# comment", "#x"}, "#x\r\n"},
      {"changes take no row", {"/*#", "x"}, "@  0, 0 SAY \"x\"\r\n"},
  });
}

// A replacement already in use as another command character is refused with code 5. This is
// decided before the replaced character is looked at, so "/-<" is reported although '-' has no
// role, while "/-=" is just text. The refused line still takes no row.
TEST(ChangeCommandChar, Conflicts) {
  RunLayoutCases({
      {"replacement is another command character",
       {"/*<", "* still a comment"},
       "* still a comment\r\n",
       {"line 1: code 5: /*<"}},
      {"refused even when the replaced is no command character",
       {"/-<", "x"},
       "@  0, 0 SAY \"x\"\r\n",
       {"line 1: code 5: /-<"}},
      {"only the first three characters are named", {"/!>rest"}, "", {"line 1: code 5: /!>"}},
  });
}

}  // namespace
}  // namespace kaplor
