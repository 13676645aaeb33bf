#include "xbase/code_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

// The pieces of code: a literal in braces, '!' before the closing brace
// when it does not close; characters outside literals as they are.
std::string Pieces(std::string_view code, bool after_operand = false) {
  std::string shown;
  for (CodeReader reader(code, after_operand); !reader.AtEnd();) {
    const CodePiece piece = reader.Next();
    if (!piece.IsLiteral) {
      shown += piece.Text;
      continue;
    }
    shown += '{';
    shown += piece.Text;
    if (!piece.IsClosed) shown += '!';
    shown += '}';
    EXPECT_EQ(std::string(piece.Inside()),
              std::string(piece.Text.substr(1, piece.Text.size() - (piece.IsClosed ? 2 : 1))));
  }
  return shown;
}

TEST(CodeReader, LiteralsAndSubscripts) {
  struct Case {
    const char* code;
    bool after_operand;
    const char* pieces;
  } cases[] = {
      // The three delimiters; each holds the other two.
      {R"(x := "a" + 'b' + [c])", false, R"(x := {"a"} + {'b'} + {[c]})"},
      {R"("it's" + 'say "hi"' + [a"b'c])", false, R"({"it's"} + {'say "hi"'} + {[a"b'c]})"},
      // A '[' after an operand opens a subscript, blanks between or not.
      {"a[1] + f(x)[2] + b [3] + {1}[1]", false, "a[1] + f(x)[2] + b [3] + {1}[1]"},
      {R"("abc"[2])", false, R"({"abc"}[2])"},
      {"m[1][2]", false, "m[1][2]"},
      {"\xe9[1]", false, "\xe9[1]"},
      // After an operator, a comma or an opening bracket it opens a literal.
      {"f([a], [b])", false, "f({[a]}, {[b]})"},
      {"a[[x]]", false, "a[{[x]}]"},
      {"x+[a)", false, "x+{[a)!}"},
      // Unclosed literals run to the end of the code.
      {R"(? "abc)", false, R"(? {"abc!})"},
      {"'", false, "{'!}"},
      // Code that continues an operand.
      {"[1]", true, "[1]"},
      {"[1]", false, "{[1]}"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Pieces(c.code, c.after_operand), c.pieces);
  }
}

TEST(CodeReader, AWordSkippedEndsNoOperand) {
  // As after the keyword of a clause: "SAY [x]" shows a literal.
  CodeReader reader("SAY[x]");
  reader.SkipWord(3);
  EXPECT_FALSE(reader.AfterOperand());
  const CodePiece piece = reader.Next();
  EXPECT_TRUE(piece.IsLiteral);
  EXPECT_EQ(piece.Inside(), "x");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_TRUE(reader.AfterOperand());
}

}  // namespace
}  // namespace kaplor
