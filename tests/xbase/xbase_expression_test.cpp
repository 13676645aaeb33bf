// Field names as the compiler judges them: every row is the verdict of a
// Clipper-compatible compiler (Harbour) on "@ 1,2 SAY name" and
// "@ 1,2 GET name", each followed by another command line.
#include "xbase/xbase_expression.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/expression_generator.h"
#include "xbase/xbase_lexer.h"

namespace kaplor {
namespace {

// A row gives one of three verdicts: both commands compile, only the SAY does, or neither. No row
// has a GET without a SAY, since a GET needs an expression that can also be assigned to. Both
// verdicts come from the flags of a single JudgeExpression call, so a change to the judge that
// touches only one of them fails in one column alone.
TEST(JudgeExpression, AsTheCompilerJudgesSayAndGet) {
  // Many rows turn on the longest operator being read first. a-->b is a, --, > and b, a decrement
  // compared with b, so the SAY compiles; a--->b is a, --, -> and b, which is no expression. In
  // the same way a+++b reads as a++ + b, a++b leaves b without an operator before it, and the
  // blank in a+ +b keeps the two signs apart. Comments are dropped before judging: a//b is just a,
  // and so can be a GET.
  struct Case {
    // In a macro the first dot ends the variable's name, and what follows it belongs to the same
    // token: &a.b is one token, and so is &a.1. A second dot lies past that token, so &a.b.c and
    // &a.1.2 are refused. a&&b is no comment here but two macros, a& and &b, with no operator
    // between them.
    const char* name;
    bool say;  // the SAY compiles
    // This depends on the last thing applied and on what it is applied to. The result of f() is no
    // target, but its element f()[1] and its member f():b are, while an element of a literal
    // array, {1,2}[1], is not. a:=1 passes where a+=1 and a++ do not, and +a passes where -a does
    // not. An IIF needs all three arguments filled: iif(a,,c) is good for a SAY alone.
    bool get;  // the GET compiles
  } cases[] = {
      {"1.", false, false},
      {".5", true, false},
      {"1.5.", false, false},
      {"0x1F", true, false},
      {"1e5", false, false},
      {"1.5", true, false},
      {".T.", true, false},
      {".t.", true, false},
      {".y.", true, false},
      {".N.", true, false},
      {"NIL", true, false},
      {"nil", true, false},
      {"SELF", true, true},
      {"a->b", true, true},
      {"(a)->b", true, true},
      {"a->(b)", true, false},
      {"a->b->c", false, false},
      {"&a", true, true},
      {"&a.", true, true},
      {"&a.b", true, true},
      {"&a.1", true, true},
      {"&(a)", true, false},
      {"&a.()", true, false},
      {"&a()", true, false},
      {"a()", true, false},
      {"a()()", false, false},
      {"a[1]", true, true},
      {"a[1,2]", true, true},
      {"a[1][2]", true, true},
      {"{1,2}", true, false},
      {"{}", true, false},
      {"{|x|x+1}", true, false},
      {"{||1}", true, false},
      {"{|x,y|x}", true, false},
      {"o:b", true, true},
      {"o:b()", true, false},
      {"o:b:c", true, true},
      {"::b", true, true},
      {"::b()", true, false},
      {"a:=1", true, true},
      {"a++", true, false},
      {"++a", true, false},
      {"-a", true, false},
      {"+a", true, true},
      {"!a", true, false},
      {".NOT.a", true, false},
      {".not.a", true, false},
      {"a.AND.b", true, false},
      {"a.and.b", true, false},
      {"a.OR.b", true, false},
      {"a$b", true, false},
      {"a==b", true, false},
      {"a!=b", true, false},
      {"a<>b", true, false},
      {"a#b", true, false},
      {"a**b", true, false},
      {"a^b", true, false},
      {"a%b", true, false},
      {"a+=1", true, false},
      {"a-=1", true, false},
      {"a*=1", true, false},
      {"a/=1", true, false},
      {"a^=1", true, false},
      {"a%=1", true, false},
      {"a**=1", true, false},
      {"@a", true, false},
      {"f(@a)", true, false},
      {"f(,)", true, false},
      {"f(a,)", true, false},
      {"(a,b)", true, false},
      {"()", false, false},
      {"(a)", true, true},
      {"[abc]", true, false},
      {"iif(a,b,c)", true, true},
      {"if(a,b,c)", true, true},
      {"x:=y:=1", true, true},
      {"a=b", true, false},
      {"a<b", true, false},
      {"a>b", true, false},
      {"a<=b", true, false},
      {"a>=b", true, false},
      {"5%", false, false},
      {"$500", false, false},
      {"&", false, false},
      {"a.", false, false},
      {"\"a\"", true, false},
      {"'a'", true, false},
      {"a//b", true, true},
      {"a&&b", false, false},
      {"a;b", false, false},
      {"a+", false, false},
      {"+", false, false},
      {"a--b", false, false},
      {"a--", true, false},
      {"--a", true, false},
      {"a-->b", true, false},
      {"a.b", false, false},
      {"a:", false, false},
      {"a::b", false, false},
      {"a->", false, false},
      {"->a", false, false},
      {"a[]", false, false},
      {"a[1", false, false},
      {"a]", false, false},
      {"f(", false, false},
      {"f)", false, false},
      {"(a", false, false},
      {"a)", false, false},
      {"{1", false, false},
      {"{|x", false, false},
      {"{||}", false, false},
      {"a[1]()", false, false},
      {"f()[1]", true, true},
      {"f():b", true, true},
      {"a:b[1]", true, true},
      {"\"a\"[1]", false, false},
      {"{1,2}[1]", true, false},
      {"&a[1]", true, true},
      {"&(a)[1]", true, true},
      {"a->b[1]", true, true},
      {"a->b()", false, false},
      {"a->b:c", true, true},
      {"_a", true, true},
      {"a_1", true, true},
      {"1a", false, false},
      {"a1", true, true},
      {".a.", false, false},
      {".x.", false, false},
      {"..", false, false},
      {"a...b", false, false},
      {"a,b", false, false},
      {",a", false, false},
      {"a,", false, false},
      {"a,b,c", false, false},
      {"@a+1", false, false},
      {"a+@b", false, false},
      {"a%", false, false},
      {"a*", false, false},
      {"a/", false, false},
      {"a^", false, false},
      {"a**", false, false},
      {"a$", false, false},
      {"a=", false, false},
      {"a==", false, false},
      {"a:=", false, false},
      {"a+=", false, false},
      {"a!", false, false},
      {"!", false, false},
      {".NOT.", false, false},
      {"a.NOT.b", false, false},
      {"a.AND.", false, false},
      {".AND.a", false, false},
      {"a<", false, false},
      {"a>", false, false},
      {"a>=", false, false},
      {"a#", false, false},
      {"1[1]", false, false},
      {"[a][1]", false, false},
      {".T.[1]", false, false},
      {"nil[1]", false, false},
      {"(a)[1]", true, true},
      {"a[1][2][3]", true, true},
      {"a:b:c()", true, false},
      {"a:b():c", true, true},
      {"&a:b", true, true},
      {"&a.b.c", false, false},
      {"&a.:b", true, true},
      {"&a..", false, false},
      {"&(a).b", false, false},
      {"&a.1.2", false, false},
      {"&1", false, false},
      {"&\"a\"", false, false},
      {"&&a", false, false},
      {"&.a", false, false},
      {"&a.b()", true, false},
      {"a->&b", true, true},
      {"&a->b", true, true},
      {"(a)->(b)", true, false},
      {"a->(b)()", false, false},
      {"f(a)->b", false, false},
      {"1->b", true, true},
      {"\"a\"->b", false, false},
      {"a->b:=1", true, true},
      {"a->b++", true, false},
      {"{|x|}", false, false},
      {"{|x|x,y}", true, false},
      {"{|x| x}", true, false},
      {"{|| }", false, false},
      {"{1,}", true, false},
      {"{,1}", true, false},
      {"{,}", true, false},
      {"{|a,|a}", false, false},
      {"iif(a,b)", false, false},
      {"if(a)", false, false},
      {"a:=b:=c", true, true},
      {"a++b", false, false},
      {"a+++b", true, false},
      {"a+ +b", true, false},
      {"++a++", false, false},
      {"a--->b", false, false},
      {"a<-b", true, false},
      {"a<--b", true, false},
      {"a-=-b", true, false},
      {"-(-a)", true, false},
      {"--5", false, false},
      {"-5", true, false},
      {"+-5", true, false},
      {"!!a", true, false},
      {"a!=!b", true, false},
      {"a", true, true},
      {"&(cvar)", true, false},
      {"(calias)->name", true, true},
      {"::name", true, true},
      {"f()", true, false},
      {"date()", true, false},
      {"a+1", true, false},
      {"1", true, false},
      {"a[\"x\"]", true, true},
      {"a['x']", true, true},
      {"a[\"'\"]", true, true},
      {"a[[x]]", true, true},
      {"a[\"]\"]", true, true},
      {"{|x|x}", true, false},
      {"{1}", true, false},
      {"::b[1]", true, true},
      {"a:b:=1", true, true},
      {"&(a):b", true, true},
      {"(&a)", true, true},
      {"(a)++", true, false},
      {"(1)[1]", false, false},
      {"(a,1)[1]", true, true},
      {"iif(a,,c)", true, false},
      {"@(a)", false, false},
      {"@a->b", false, false},
      {"@f()", true, false},
      {"a+b:=1", false, false},
      {"-a:=1", true, false},
      {"(a:=1)", true, false},
      {"((a))", true, true},
      {"a/*b*/", true, true},
      {"a/*b", false, false},
      {"a/**/+b", true, false},
      {"{|x|x}[1]", false, false},
      {"a->b:=1", true, true},
      {"f(@a+1)", false, false},
      {"{@a}", true, false},
      {"a[@b]", false, false},
      {"\"a", false, false},
      {"'a", false, false},
      {"[a", false, false},
      // The compiler's own literals, and what it reads its own way.
      {"e\"a\\nb\"", true, false},
      {"d\"2024-02-29\"", true, false},
      {"d\"2023-02-29\"", false, false},
      {"t\"23:59:59.5\"", true, false},
      {"t\"24:00\"", false, false},
      {"0d20240229", true, false},
      {"0d2024022", false, false},
      {"{\"a\"=>1,\"b\"=>2}", true, false},
      {"{=>}", true, false},
      {"{\"a\"=>1,}", false, false},
      {"{=>1}", false, false},
      {"o:&(x)", true, true},
      {"o:&(x)(1)", true, false},
      {"o:iif()", false, false},
      {"o:iif", true, true},
      {"::if(1,2,3)", false, false},
      {"o:qself()", false, false},
      {"o:qself(1)", true, false},
      {"FIELD->(x)", false, false},
      {"_field->(x)", false, false},
      {"f(@g())", true, false},
      {"f(@g(x))", false, false},
      {"f(@o:m())", false, false},
      {"clocat\xb3"
       "",
       false, false},
      {"a\xe9"
       "",
       false, false},
  };
  for (const Case& c : cases) {
    // The checks below print only true or false, so the trace is what names the failing row.
    SCOPED_TRACE(c.name);
    const ExpressionJudgement judgement = JudgeExpression(c.name);
    // Either flag can turn a row down, and the table does not say which: false is met by an
    // unbalanced name as well as by a balanced one that is no expression.
    EXPECT_EQ(judgement.Balanced && judgement.IsExpression, c.say);
    EXPECT_EQ(judgement.Balanced && judgement.IsAssignable, c.get);
  }
}

// A yes is final, but a no only hands the code to the judge: a[1] and {1,2} are refused here and
// still compile as a SAY in the table above. Constants show how narrow the path is: n*1.1 is taken
// because one side is a name, while 1+2 is left alone. Argument counts matter too, so date() is
// taken and date(1) is not.
TEST(QuickSayAccepts, TheCommonFormsAndNothingTheJudgeReadsItsOwnWay) {
  struct Case {
    const char* code;
    bool accepted;
  } cases[] = {
      {"iif(mbal>mlimit,\"OVER\",\"ok\")", true},
      {"str(nbal,10,2)", true},
      {"customer->name", true},
      {"trim(cfirst)+\" \"+clast", true},
      {"(a+b)*c", true},
      {"-n", true},
      {"n*1.1", true},
      {"date()", true},
      {"upper(substr(cname,1,5))", true},
      {"a.AND.b", true},
      {"'x'$cflags", true},
      // The judge's: folding, counts the compiler checks, IIF's condition.
      {"1+2", false},
      {"-1", false},
      {"\"a\"-1", false},
      {"(1)+(2)", false},
      {"len(a,b)", false},
      {"date(1)", false},
      {"iif(.T.,a,b)", false},
      {"iif(1,a,b)", false},
      {"iif((1),a,b)", false},
      {"iif(a,b)", false},
      {"f(,a)", false},
      // Forms the judge reads its own way.
      {"a[1]", false},
      {"{1,2}", false},
      {"&cvar", false},
      {"o:name", false},
      {"a:=1", false},
      {"a/*x*/", false},
      {"a//x", false},
      {"e\"x\"", false},
      {"[a]", false},
      {"\"AT&T\"", false},
      {"0d20260101", false},
      {"nil", false},
      {".T.", false},
      {"field->(a)", false},
      {"@f()", false},
      {"a+", false},
      {"f(a", false},
      {"a)", false},
  };
  for (const Case& c : cases) {
    // Both directions are pinned, so widening the fast path means changing a row here even where
    // the judge would agree.
    EXPECT_EQ(QuickSayAccepts(c.code), c.accepted) << c.code;
    if (c.accepted) {
      EXPECT_TRUE(JudgeExpression(c.code).IsExpression) << c.code;
    }
  }
}

// Whatever the fast path takes, the judge takes: over generated
// expressions, near misses among them.
TEST(QuickSayAccepts, TheJudgeTakesEveryExpressionItAccepts) {
  // The fixed seed gives the same numbers on each run, so a failing expression can be met again.
  // Another seed also changes how many expressions are accepted.
  std::mt19937 random(37);
  // Counts the expressions that really reach the judge. The floor at the end is 200000 / 20, so at
  // least 10000 must get there.
  int accepted = 0;
  constexpr int kExpressions = 200000;
  for (int i = 0; i < kExpressions; ++i) {
    // The flag is true for i = 0, 3, 6 and so on, one expression in three.
    const std::string code = testkit::JoinTokens(testkit::GenerateExpression(random, i % 3 == 0));
    // A refusal is no failure, whatever the judge would say: the property runs one way, from the
    // fast path to the judge.
    if (!QuickSayAccepts(code)) continue;
    ++accepted;
    const ExpressionJudgement judgement = JudgeExpression(code);
    EXPECT_TRUE(judgement.Balanced && judgement.IsExpression) << code;
  }
  // Else the property proves little.
  EXPECT_GE(accepted, kExpressions / 20);
}

// Pairs must match in kind, so (] fails though it opens and closes once. A bracket inside quotes
// does not count, which is why a lone ( in a string is balanced, and neither does a quote of the
// other kind. A square bracket has two readings: in a[f(1)] it opens a subscript, whose contents
// must pair as well, and in a[[x]] the outer pair is a subscript and the inner one a literal.
TEST(IsBalanced, QuotesAndBracketsPair) {
  struct Case {
    const char* name;
    bool balanced;
  } cases[] = {
      {"x", true},
      {"str(n,5)", true},
      {"\"it's\"", true},
      {"'a\"b'", true},
      {"a[f(1)]", true},
      {"{1,2}", true},
      {"\"(\"", true},
      {"str(n,5)+\"", false},
      {"f(a", false},
      {"a]", false},
      {"(]", false},
      {"'x", false},
      // Brackets after an operator open a literal, which may hold anything.
      {"x+[a(]", true},
      {"[a\"]", true},
      {"x+[a", false},
      {"a[[x]]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsBalanced(c.name), c.balanced);
  }
}

// The rest is the text that follows an expression. It needs one blank, an operator, another blank,
// then a string or a call: two blanks in front, or no blank after the plus, and it is refused. A
// bare name is not enough, as in " - Customer", and neither is an equals sign before a string.
// Only the first operand decides, so the plain clast at the end of the first row does no harm. An
// empty rest continues nothing.
TEST(ContinuesExpression, AnOperatorAndAStringOrACallAfterOneBlank) {
  struct Case {
    const char* rest;
    bool continues;
  } cases[] = {
      {" + \" \" + clast", true}, {" - f(x)", true},      {" $ 'abc'", true},   {" ^ [x]", true},
      {" % p.a.", false},         {" - Customer", false}, {"  + \"x\"", false}, {" +\"x\"", false},
      {" = \"x\"", false},        {" + ", false},         {"", false},          {" * f (x)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    EXPECT_EQ(ContinuesExpression(c.rest), c.continues);
  }
}

}  // namespace
}  // namespace kaplor
