#include "xbase/xbase_lexer.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

// The tokens of code, each as "kind:text", joined by blanks.
std::string Tokens(std::string_view code) {
  static constexpr const char* kKinds[] = {"end",  "num", "str",  "log", "nil",
                                           "name", "mac", "mac(", "op",  "error"};
  std::string shown;
  XbaseLexer lexer(code);
  for (;;) {
    const XbaseToken token = lexer.Next();
    if (token.Kind == XbaseTokenKind::kEnd) return shown;
    if (!shown.empty()) shown += ' ';
    shown += kKinds[static_cast<int>(token.Kind)];
    shown += ':';
    shown += token.Text;
    if (token.Kind == XbaseTokenKind::kError) return shown;
  }
}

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
