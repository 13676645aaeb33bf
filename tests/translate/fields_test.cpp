/*
 * Tests the fields inside screen lines: '<' produces a GET and '>' a SAY of a name, optionally
 * with a picture given in quotes or through a symbol defined earlier. Text and fields on one line
 * come out in order, each at the column where it is drawn in the layout. Faulty fields still
 * produce output, along with a numbered diagnostic.
 */
#include <gtest/gtest.h>

#include "translate/engine_harness.h"

namespace kaplor {
namespace {

using testkit::RunLayoutCases;

// The name starts one column after its marker, and the picture's own characters count as columns.
// In <x!"99"ab the closing quote is at column 6, so "ab" lands at 7. A marker inside a name
// belongs to it, which makes "b>c" one name.
TEST(Fields, ColumnsAroundFields) {
  RunLayoutCases({
      {"GET after text", {"Name: <cname"}, "@  0, 0 SAY \"Name:\"\r\n@  0, 7 GET cname\r\n"},
      {"SAY with a quoted picture",
       {"Total: >nsum!\"999.99\""},
       "@  0, 0 SAY \"Total:\"\r\n@  0, 8 SAY nsum PICTURE \"999.99\"\r\n"},
      {"symbol picture, then text and a field",
       {"!a @!", "<cname!a  Age: >nage"},
       "@  0, 1 GET cname PICTURE \"@!\"\r\n@  0,10 SAY \"Age:\"\r\n@  0,16 SAY nage\r\n"},
      {"text after a quoted picture lands where drawn",
       {"<x!\"99\"ab"},
       "@  0, 1 GET x PICTURE \"99\"\r\n@  0, 7 SAY \"ab\"\r\n"},
      {"no blank before the marker", {"a<b"}, "@  0, 0 SAY \"a\"\r\n@  0, 2 GET b\r\n"},
      {"fields back to back", {"<a <b>c"}, "@  0, 1 GET a\r\n@  0, 4 GET b>c\r\n"},
      {"field after a tab", {"x\t<y"}, "@  0, 0 SAY \"x\"\r\n@  0, 9 GET y\r\n"},
      {"field splits a long run",
       {std::string(65, 'A') + "<v BBB"},
       "@  0, 0 SAY \"" + std::string(60, 'A') +
           "\"\r\n@  0,60 SAY \"AAAAA\"\r\n@  0,66 GET v\r\n"
           "@  0,68 SAY \"BBB\"\r\n"},
      {"expression name", {">date()"}, "@  0, 1 SAY date()\r\n"},
      {"name runs to white space, PictureChar or the end",
       {"<a>b \"x\""},
       "@  0, 1 GET a>b\r\n@  0, 5 SAY '\"x\"'\r\n"},
      {"name ends at NUL", {std::string("<ab\0cd", 6)}, "@  0, 1 GET ab\r\n"},
      {"second row", {"", ">x"}, "@  1, 1 SAY x\r\n"},
  });
}

// After the name, '!' starts a picture only before a quote, a letter or a blank; otherwise it is
// screen text at its own column. A blank symbol's blank also counts as text, so in "<x! rest" the
// text begins at column 3 and its first letter prints at 4.
TEST(Fields, PictureClauses) {
  RunLayoutCases({
      {"unquoted inline picture stays text",
       {"<x!999"},
       "@  0, 1 GET x\r\n@  0, 2 SAY \"!999\"\r\n"},
      {"symbol letters in either case",
       {"!a 99", "<x!a <y!A"},
       "@  0, 1 GET x PICTURE \"99\"\r\n@  0, 6 GET y PICTURE \"99\"\r\n"},
      {"blank symbol keeps its blank as text",
       {"!  @!", "<x! rest"},
       "@  0, 1 GET x PICTURE \"@!\"\r\n@  0, 4 SAY \"rest\"\r\n"},
      {"PictureChar then a digit stays text", {"<x!9"}, "@  0, 1 GET x\r\n@  0, 2 SAY \"!9\"\r\n"},
      {"lone PictureChar at the end", {"<x!"}, "@  0, 1 GET x\r\n@  0, 2 SAY \"!\"\r\n"},
      {"picture with a blank inside",
       {"<x!\"@R 99 99\" y"},
       "@  0, 1 GET x PICTURE \"@R 99 99\"\r\n@  0,14 SAY \"y\"\r\n"},
      {"empty quoted picture", {"<x!\"\""}, "@  0, 1 GET x PICTURE \"\"\r\n"},
  });
}

TEST(Fields, Diagnostics) {
  RunLayoutCases({
      {"SayChar in text, one SAY", {"x > y"}, "@  0, 0 SAY \"x > y\"\r\n", {"line 1: code 4: > y"}},
      {"GetChar followed by a blank", {"< x"}, "@  0, 0 SAY \"< x\"\r\n", {"line 1: code 3: < x"}},
      {"markers at the end and before PictureChar",
       {"a<", "b>!c"},
       "@  0, 0 SAY \"a<\"\r\n@  1, 0 SAY \"b>!c\"\r\n",
       {"line 1: code 3: <", "line 2: code 4: >!c"}},
      {"unclosed quoted picture",
       {"<x!\"99"},
       "@  0, 1 GET x PICTURE \"99\"\r\n",
       {"line 1: code 0: \"99"}},
      {"undefined letter symbol, as written",
       {"<x!b y"},
       "@  0, 1 GET x PICTURE \"\"\r\n@  0, 5 SAY \"y\"\r\n",
       {"line 1: code 1: !b"}},
      {"undefined blank symbol",
       {"<x! y"},
       "@  0, 1 GET x PICTURE \"\"\r\n@  0, 4 SAY \"y\"\r\n",
       {"line 1: code 1: !"}},
      {"line numbers count directives and comments",
       {"* c", "!a 9", "/*#", "<"},
       "* c\r\n@  0, 0 SAY \"<\"\r\n",
       {"line 4: code 3: <"}},
  });
}

// Pictures follow the quoting rules of screen text. The delimiter suits the value now stored: 9"9
// needs apostrophes, and after redefinition to 99 the double quotes return.
TEST(Fields, PicturesStayValidLiterals) {
  RunLayoutCases({
      {"unquoted symbol holding a double quote",
       {"!a 9\"9", "<x!a"},
       "@  0, 1 GET x PICTURE '9\"9'\r\n"},
      {"symbol holding all three delimiters",
       {"!q x\"'[]", "<v!q"},
       "@  0, 1 GET v PICTURE 'x\"' + \"'[]\"\r\n"},
      {"an '&' before a letter", {"<v!\"@&X\""}, "@  0, 1 GET v PICTURE \"@&\" + \"X\"\r\n"},
      {"symbol with two apostrophes and a double quote",
       {"!q 'x'\"", "<v!q"},
       "@  0, 1 GET v PICTURE \"'x'\" + '\"'\r\n"},
      {"symbol redefined without the double quote",
       {"!a 9\"9", "!a 99", "<x!a"},
       "@  0, 1 GET x PICTURE \"99\"\r\n",
       {"line 2: code 2: !a"}},
      {"quoted inline picture with an apostrophe",
       {"<x!\"it's\""},
       "@  0, 1 GET x PICTURE \"it's\"\r\n"},
  });
}

}  // namespace
}  // namespace kaplor
