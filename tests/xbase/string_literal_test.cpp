#include "xbase/string_literal.h"

#include <gtest/gtest.h>

namespace kaplor {
namespace {

std::string Literal(std::string_view text) {
  std::string literal(StringLiteralBound(text.size()), '\0');
  literal.resize(
      static_cast<std::size_t>(FormatStringLiteral(literal.data(), text) - literal.data()));
  return literal;
}

TEST(StringLiteral, DelimiterChoice) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"Name:", R"("Name:")"},
      {"", R"("")"},
      {"it's", R"("it's")"},
      {"a]b[", R"("a]b[")"},
      {R"(say "hi")", R"('say "hi"')"},
      {R"(")", R"('"')"},
      // Both quotes: the longest front one quote can enclose, repeatedly;
      // never square brackets, which the preprocessor reads otherwise.
      {R"(a"b'c)", R"('a"b' + "'c")"},
      {R"("it's")", R"('"it' + "'s" + '"')"},
      {R"(Visit "Joe's Tools" at x)", R"('Visit "Joe' + "'s Tools" + '" at x')"},
      {R"(Say "don't" /* not */ now)", R"('Say "don' + "'t" + '" /* not */ now')"},
      {R"(a"b'c]d)", R"('a"b' + "'c]d")"},
      // An '&' before a letter or '_' ends its literal: no macro inside.
      {"AT&T Wireless", R"("AT&" + "T Wireless")"},
      {"Q&_a", R"("Q&" + "_a")"},
      {"&&x", R"("&&" + "x")"},
      {"a & b, &1, x&", R"("a & b, &1, x&")"},
      {R"("&a)", R"('"&' + "a")"},
      {"&", R"("&")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Literal(c.text), c.expected);
  }
}

TEST(StringLiteral, ReadStringLiterals) {
  struct Case {
    const char* code;
    std::optional<std::string> text;
  } cases[] = {
      {R"("a" + 'b"' + [c'])", "ab\"c'"},
      {R"(  "a"+'b'  )", "ab"},
      {R"("a"b")", std::nullopt},
      {R"("a" +)", std::nullopt},
      {"", std::nullopt},
      {"x", std::nullopt},
      // Brackets around two apostrophes do not show their text.
      {"[a'b'c]", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ReadStringLiterals(c.code), c.text);
  }
  // Whatever the writer writes reads back as the text.
  for (const char* text :
       {"Name:", R"(say "hi")", R"(Say 'hi' "now")", R"(a"b'c]d)", "AT&T", R"("&a'&_b")"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadStringLiterals(Literal(text)), std::optional<std::string>(text));
  }
}

}  // namespace
}  // namespace kaplor
