// The edges of UTF-8 layouts, counting characters: bytes that are part of
// no well-formed character, a byte order mark past the start, and
// characters an editor shows wider or narrower than the screen's one cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translate/engine_harness.h"

namespace kaplor {
namespace {

// An editor's widths for the characters of these cases.
class EditorWidths final : public CharacterWidths {
 public:
  // Fixed widths keep the expected warnings independent of any real editor: two columns for the
  // ideographs, none for combining accents, the zero-width space and the byte order mark, one for
  // the rest, such as é or €.
  int EditorColumns(char32_t code) const override {
    if (code >= 0x4E00 && code <= 0x9FFF) return 2;
    if ((code >= 0x0300 && code <= 0x036F) || code == 0x200B || code == 0xFEFF) return 0;
    return 1;
  }
};

// Keeps the two warnings these cases are about and drops the others. A check also warns of text
// past the screen's edge, which the rows of 254 columns below would otherwise bring in.
class Warnings final : public DiagnosticSink {
 public:
  void ReportDiagnostic(DiagnosticCode, int, std::string_view) override {}
  void ReportWarning(WarningCode code, int column, std::string_view text) override {
    if (code == WarningCode::kNotUtf8 || code == WarningCode::kEditorWidth) {
      // Columns in warnings count from 1, those in the code from 0: a stray byte drawn at column 6
      // is reported at 7.
      shown += std::to_string(column) + (code == WarningCode::kNotUtf8 ? " stray " : " width ") +
               std::string(text) + "; ";
    }
  }
  std::string shown;
};

struct Checked {
  std::string code;
  std::string warnings;
};

Checked CheckBytes(std::string_view layout) {
  testkit::Engine engine;
  Warnings warnings;
  const EditorWidths widths;
  engine.state.Diagnostics = &warnings;
  engine.state.Columns = ColumnRule::kCharacters;
  engine.state.MakeWarnings = true;
  engine.state.Widths = &widths;
  // The braces matter: their initializers run from left to right, so the translation has filled
  // the warnings before they are copied.
  return {engine.TranslateBytes(layout), warnings.shown};
}

// Each stray byte takes one column: the two of "\xC0\xAF" put the marker at 2 and the GET at 3. An
// accent takes a cell of its own too, so "e\xCC\x81té: <x" has its GET at 7. A line gives at most
// one warning of each kind, which is why the last two characters of the mixed line go unreported.
TEST(Utf8Edges, ColumnsAndWarnings) {
  struct Case {
    const char* name;
    std::string layout;
    std::string code;
    std::string warnings;
  } cases[] = {
      {"the mark past the start stays a character, zero-width", "a\xEF\xBB\xBF<x",
       "@  0, 0 SAY \"a\xEF\xBB\xBF\"\r\n@  0, 3 GET x\r\n", "2 width \xEF\xBB\xBF; "},
      {"a lone continuation byte takes a column", "\x80 <x",
       "@  0, 0 SAY \"\x80\"\r\n@  0, 3 GET x\r\n", "1 stray 0x80; "},
      {"a character cut short at the end of a line: each byte a column", "ab <x \xE2\x82",
       "@  0, 0 SAY \"ab\"\r\n@  0, 4 GET x\r\n@  0, 6 SAY \"\xE2\x82\"\r\n", "7 stray 0xE2; "},
      {"an overlong form", "\xC0\xAF<x", "@  0, 0 SAY \"\xC0\xAF\"\r\n@  0, 3 GET x\r\n",
       "1 stray 0xC0; "},
      {"only the first stray byte of a line", "\xFF\xFE <x",
       "@  0, 0 SAY \"\xFF\xFE\"\r\n@  0, 4 GET x\r\n", "1 stray 0xFF; "},
      {"a wide character: one cell, two in an editor", "名前: <cname",
       "@  0, 0 SAY \"名前:\"\r\n@  0, 5 GET cname\r\n", "1 width 名; "},
      {"a combining accent: one cell, none in an editor", "e\xCC\x81té: <x",
       "@  0, 0 SAY \"e\xCC\x81té:\"\r\n@  0, 7 GET x\r\n", "2 width \xCC\x81; "},
      {"a zero-width space",
       "a\xE2\x80\x8B"
       "b <x",
       "@  0, 0 SAY \"a\xE2\x80\x8B"
       "b\"\r\n@  0, 5 GET x\r\n",
       "2 width \xE2\x80\x8B; "},
      {"both in one line, each the first of its kind", "\xE2\x82x 名 \x80 前",
       "@  0, 0 SAY \"\xE2\x82x 名 \x80 前\"\r\n", "1 stray 0xE2; 5 width 名; "},
      {"well-formed text: nothing", "Größe │ €: <x",
       "@  0, 0 SAY \"Größe │ €:\"\r\n@  0,12 GET x\r\n", ""},
  };
  for (const Case& c : cases) {
    const Checked checked = CheckBytes(c.layout + "\r\n");
    EXPECT_EQ(checked.code, c.code) << c.name;
    EXPECT_EQ(checked.warnings, c.warnings) << c.name;
  }
}

TEST(Utf8Edges, TheReadersLimit) {
  // A character the limit cuts is dropped whole, unwarned; one cut short
  // where the line ends, at the limit itself, is bytes of their own.
  const Checked cut = CheckBytes(std::string(254, 'a') + "\xE2\x82\xAC" + "b\r\n");
  // The limit is 255 bytes and the euro sign would fill bytes 255 to 257. Finding no 0xE2 shows
  // that not even its first byte was left behind.
  EXPECT_EQ(cut.code.find('\xE2'), std::string::npos);
  EXPECT_EQ(cut.warnings, "");
  const Checked at_limit = CheckBytes(std::string(253, 'a') + "\xE2\x82\r\n");
  // 253 letters and two bytes make exactly 255, so both bytes stay. The quote in the search shows
  // that they end the literal.
  EXPECT_NE(at_limit.code.find("\xE2\x82\""), std::string::npos);
  EXPECT_EQ(at_limit.warnings, "254 stray 0xE2; ");
}

TEST(Utf8Edges, CountingBytesNothingChanges) {
  testkit::Engine engine;
  Warnings warnings;
  engine.state.Diagnostics = &warnings;
  engine.state.MakeWarnings = true;
  // The mark's three bytes take columns 0 to 2, which moves the GET to 10. The byte 0x80, reported
  // as stray when counting characters, draws no such warning here although warnings are on.
  EXPECT_EQ(engine.TranslateBytes("\xEF\xBB\xBFName: <cname\r\n\x80 <x\r\n"),
            "@  0, 0 SAY \"\xEF\xBB\xBFName:\"\r\n@  0,10 GET cname\r\n"
            "@  1, 0 SAY \"\x80\"\r\n@  1, 3 GET x\r\n");
  EXPECT_EQ(warnings.shown, "");
}

}  // namespace
}  // namespace kaplor
