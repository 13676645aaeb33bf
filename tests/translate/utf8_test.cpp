// Columns counted in characters for a layout drawn in UTF-8, against the
// same layouts counted in bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/columns.h"
#include "translate/engine_harness.h"

namespace kaplor {
namespace {

// Repeats a whole string because a box character is several bytes long, which std::string's count
// and char constructor can't repeat.
std::string Repeat(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

struct Utf8Case {
  const char* name;
  std::vector<std::string> lines;
  std::string characters;  // the output counting characters
  std::string bytes;       // the output counting bytes, as without --utf8;
                           // empty: not compared
};

// In the box line "│" is one character but three bytes, so everything after it stands two columns
// further right in bytes: the GET at 11 instead of 9. A tab fills up to the next multiple of 8, so
// after "äö" it gives six blanks counting characters and four counting bytes.
TEST(Utf8Columns, AgainstBytes) {
  // 70 columns in characters, 210 in bytes. A SAY is cut every 60 columns, which gives two pieces
  // one way and four the other.
  const std::string box70 = Repeat("─", 70);
  const Utf8Case cases[] = {
      {"box line with text after it",
       {"│ Name: <cname │ x"},
       "@  0, 0 SAY \"│ Name:\"\r\n@  0, 9 GET cname\r\n@  0,15 SAY \"│ x\"\r\n",
       "@  0, 0 SAY \"│ Name:\"\r\n@  0,11 GET cname\r\n@  0,17 SAY \"│ x\"\r\n"},
      {"field after accented text",
       {"Größe: >ngr"},
       "@  0, 0 SAY \"Größe:\"\r\n@  0, 8 SAY ngr\r\n",
       "@  0, 0 SAY \"Größe:\"\r\n@  0,10 SAY ngr\r\n"},
      {"tab after multibyte characters",
       {"äö\tx"},
       "@  0, 0 SAY \"äö      x\"\r\n",
       "@  0, 0 SAY \"äö    x\"\r\n"},
      {"a field's multibyte picture moves the column by its characters",
       {">x!\"€99\" kg"},
       "@  0, 1 SAY x PICTURE \"€99\"\r\n@  0, 9 SAY \"kg\"\r\n",
       "@  0, 1 SAY x PICTURE \"€99\"\r\n@  0,11 SAY \"kg\"\r\n"},
      {"70 box characters cut at 60 characters",
       {box70},
       "@  0, 0 SAY \"" + Repeat("─", 60) + "\"\r\n@  0,60 SAY \"" + Repeat("─", 10) + "\"\r\n",
       // 60 bytes are 20 characters; the cut splits none of these.
       "@  0, 0 SAY \"" + Repeat("─", 20) + "\"\r\n@  0,60 SAY \"" + Repeat("─", 20) +
           "\"\r\n@  0,120 SAY \"" + Repeat("─", 20) + "\"\r\n@  0,180 SAY \"" + Repeat("─", 10) +
           "\"\r\n"},
      {"85 three-byte characters end exactly at 255",
       {Repeat("═", 85) + "x"},
       "@  0, 0 SAY \"" + Repeat("═", 60) + "\"\r\n@  0,60 SAY \"" + Repeat("═", 25) + "\"\r\n",
       "@  0, 0 SAY \"" + Repeat("═", 20) + "\"\r\n@  0,60 SAY \"" + Repeat("═", 20) +
           "\"\r\n@  0,120 SAY \"" + Repeat("═", 20) + "\"\r\n@  0,180 SAY \"" + Repeat("═", 20) +
           "\"\r\n@  0,240 SAY \"" + Repeat("═", 5) + "\"\r\n"},
      {"the limit cuts the 85th character after one ASCII byte",
       {"a" + Repeat("═", 85)},
       "@  0, 0 SAY \"a" + Repeat("═", 59) + "\"\r\n@  0,60 SAY \"" + Repeat("═", 25) + "\"\r\n",
       // Counting bytes, the pieces split characters: not shown here.
       ""},
      {"and after two",
       {"ab" + Repeat("═", 85)},
       "@  0, 0 SAY \"ab" + Repeat("═", 58) + "\"\r\n@  0,60 SAY \"" + Repeat("═", 26) + "\"\r\n",
       ""},
      {"tab expansion reaching the limit inside a character",
       {std::string(31, '\t') + "é1" + "\t" + "ä"},
       // 248 blanks, é and 1, a tab to 256: cut; nothing after it stays.
       "@  0,248 SAY \"é1\"\r\n",
       ""},
  };
  // The reader's limit stays 255 bytes under either rule. With "a" before 85 box characters the
  // line is 256 bytes long, so the last character is dropped whole and 84 remain, as 59 and 25.
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case and rule gets a new engine, since the row number carries on from line to line and
    // the expected code starts at row 0.
    testkit::Engine characters;
    characters.state.Columns = ColumnRule::kCharacters;
    EXPECT_EQ(characters.Translate(c.lines), c.characters);
    if (!c.bytes.empty()) {
      // The column rule is left at its default here, which counts bytes.
      testkit::Engine bytes;
      EXPECT_EQ(bytes.Translate(c.lines), c.bytes);
    }
  }
}

TEST(Utf8Columns, CheckColumnsAreCharacters) {
  testkit::Engine engine;
  engine.state.Columns = ColumnRule::kCharacters;
  // Both problems come after multibyte characters, so the quoted text shows that it still starts
  // exactly at the open quote and at the marker without a name.
  engine.Translate({"Größe: <x!\"99", "│ < y"});
  EXPECT_EQ(engine.diagnostics.lines,
            (std::vector<std::string>{"line 1: code 0: \"99", "line 2: code 3: < y"}));
}

}  // namespace
}  // namespace kaplor
