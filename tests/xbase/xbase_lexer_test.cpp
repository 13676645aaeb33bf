#include "xbase/xbase_lexer.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

// The tokens of code, each as "kind:text", joined by blanks; an
// expression's up to its first error.
template <typename Lexer>
std::string TokensOf(Lexer lexer) {
  static constexpr const char* kKinds[] = {"end", "num",  "str", "log",   "nil",    "name",
                                           "mac", "mac(", "op",  "error", "comment"};
  std::string shown;
  for (;;) {
    const XbaseToken token = lexer.Next();
    if (token.Kind == XbaseTokenKind::kEnd) return shown;
    if (!shown.empty()) shown += ' ';
    shown += kKinds[static_cast<int>(token.Kind)];
    shown += ':';
    shown += token.Text;
  }
}

std::string Tokens(std::string_view code) { return TokensOf(XbaseLexer(code)); }

TEST(XbaseLexer, EveryToken) {
  struct Case {
    const char* code;
    const char* tokens;
  } cases[] = {
      {"12 1.5 .5 0x1F", "num:12 num:1.5 num:.5 num:0x1F"},
      // A number ends where its digits do: "1." leaves a '.', "1e5" a name.
      {"1.", "num:1 error:."},
      {"1e5", "num:1 name:e5"},
      {"\"a b\" + 'c' + [d]", "str:\"a b\" op:+ str:'c' op:+ str:[d]"},
      {"a[1]", "name:a op:[ num:1 op:]"},
      {".T. .f. .y. .N.", "log:.T. log:.f. log:.y. log:.N."},
      {"nil NIL nils", "nil:nil nil:NIL name:nils"},
      {"&m &m. &m.x &m.1 a&m &m&n &m.&n a& &(x)",
       "mac:&m mac:&m. mac:&m.x mac:&m.1 mac:a&m mac:&m&n mac:&m.&n mac:a& mac(:& op:( name:x "
       "op:)"},
      // After "&m." a '[' opens a subscript.
      {"&m.[z]", "mac:&m. op:[ name:z op:]"},
      {"a.and.b .OR. .not.c", "name:a op:.AND. name:b op:.OR. op:.NOT. name:c"},
      {"**= ** *= * := :: : -> -- -= - ++ += +",
       "op:**= op:** op:*= op:* op::= op::: op:: op:-> op:-- op:-= op:- op:++ op:+= op:+"},
      {"== = != ! <> <= < >= > # $ % %= ^ ^= / /= @ , { } |",
       "op:== op:= op:!= op:! op:<> op:<= op:< op:>= op:> op:# op:$ op:% op:%= op:^ op:^= op:/ "
       "op:/= op:@ op:, op:{ op:} op:|"},
      // Longest first: "a--->b" is a, "--", "->", b.
      {"a--->b", "name:a op:-- op:-> name:b"},
      {"a/*x*/+b // rest", "name:a op:+ name:b"},
      {"a/*x", "name:a error:/*x"},
      {"\"abc", "error:\"abc"},
      {"a;b", "name:a error:;"},
      {"a\xb3", "name:a error:\xb3"},
      {"&", "error:&"},
      {"&1", "error:&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Tokens(c.code), c.tokens);
  }
}

// A statement's comments are tokens, and its errors end nothing; the rest
// of a statement has no leading '*' comment.
TEST(XbaseLexer, StatementTokens) {
  enum Reading { kExpression, kStatement, kStatementRest };
  struct Case {
    const char* code;
    Reading reading;
    const char* tokens;
  } cases[] = {
      {"* note", kStatement, "comment:* note"},
      {"  ** x", kStatement, "comment:** x"},
      {"a * b", kStatement, "name:a op:* name:b"},
      {"* b", kStatementRest, "op:* name:b"},
      {"x := 1 // note", kStatement, "name:x op::= num:1 comment:// note"},
      {"x := a&&b && c", kStatement, "name:x op::= name:a comment:&&b && c"},
      {"&m&&x", kStatement, "mac:&m comment:&&x"},
      {"a;b \xb3 c", kStatement, "name:a error:; name:b error:\xb3 name:c"},
      {"a .and. b", kStatement, "name:a op:.and. name:b"},
      {"\"open", kStatement, "error:\"open"},
      // An expression's comment ends it; a '&&' there is no comment.
      {"a // b", kExpression, "name:a"},
      {"a&&b", kExpression, "mac:a& mac:&b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.reading == kExpression ? Tokens(c.code)
                                       : TokensOf(StatementLexer(c.code, c.reading == kStatement)),
              c.tokens);
  }
}

// The import's blank rule: the blanks may go where the tokens stay.
TEST(XbaseLexer, SameTokensWithoutTheBlanks) {
  struct Case {
    const char* code;
    const char* without;
    bool same;
  } cases[] = {
      {"a + b", "a+b", true},
      {"f( x , \"a b\" )", "f(x,\"a b\")", true},
      {"cust -> name", "cust->name", true},
      {"a [ 1 ]", "a[1]", true},
      {"nb - -dd", "nb--dd", false},
      {"a + +b", "a++b", false},
      {"&cf .AND. lok", "&cf.AND.lok", false},
      {"&m. b", "&m.b", false},
      {"a b", "ab", false},
      {"1 .5", "1.5", false},
      {"x := - 5", "x:=-5", true},
      {"a < = b", "a<=b", false},
      // Past what no token starts, nothing is compared: no blank may go.
      {"& &cf", "&&cf", false},
      {"x;y", "x;y", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(SameTokens(c.code, c.without), c.same);
  }
}

}  // namespace
}  // namespace kaplor
