#include "tables/starter_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kaplor {
namespace {

class Problems final : public StarterLayoutProblems {
 public:
  void ReportField(StarterProblem problem, std::size_t field, std::string_view name) override {
    reported.push_back(std::to_string(static_cast<int>(problem)) + " " + std::to_string(field) +
                       " " + std::string(name));
  }
  std::vector<std::string> reported;
};

TableField Field(std::string name, char type, std::int64_t length, int decimals = 0) {
  return {std::move(name), type, length, decimals};
}

// Fields a GET cannot show as the others: a memo and a NIL get a comment,
// a number whose picture would pass column 79 or the line gets none.
TEST(StarterLayout, FieldsThatGetNoGetOrNoPicture) {
  TableHeader table;
  table.Fields = {Field("NAME", 'C', 20),    Field("NOTES", 'M', 10),      Field("NIL", 'C', 5),
                  Field("WIDE", 'N', 71, 2), Field("HUGE", 'N', 255, 254), Field("RATE", 'N', 6, 2),
                  Field("FITS", 'N', 70)};
  StringSink out;
  Problems problems;
  WriteStarterLayout(table, "odd.dbf", out, problems);
  EXPECT_EQ(out.Text(),
            "* Table odd.dbf\n"
            "  Name:  <NAME\n"
            "* NOTES: a memo field, no GET edits it\n"
            "* NIL: a GET cannot take this name\n"
            "  Wide:  <WIDE\n"
            "  Huge:  <HUGE\n"
            "  Rate:  <RATE!\"999.99\"\n"
            "  Fits:  <FITS!\"" +
                std::string(70, '9') +
                "\"\n"
                "[READ]\n");
  EXPECT_EQ(problems.reported,
            (std::vector<std::string>{"0 1 NOTES", "1 2 NIL", "2 3 WIDE", "2 4 HUGE"}));
}

// 20 fields make one page; every page ends in a READ, the last too, and
// page breaks stand only between pages.
TEST(StarterLayout, EveryPageEndsInARead) {
  for (const std::size_t count : {std::size_t{7}, std::size_t{20}, std::size_t{22}}) {
    SCOPED_TRACE(count);
    TableHeader table;
    for (std::size_t i = 1; i <= count; ++i)
      table.Fields.push_back(Field("F" + std::to_string(i), 'L', 1));
    StringSink out;
    Problems problems;
    WriteStarterLayout(table, "t.dbf", out, problems);
    const std::string& text = out.Text();
    const auto count_of = [&](std::string_view what) {
      std::size_t n = 0;
      for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
      return n;
    };
    const std::size_t pages = (count + kFieldsPerPage - 1) / kFieldsPerPage;
    EXPECT_EQ(count_of("[READ]\n"), pages);
    EXPECT_EQ(count_of("\n\f\n"), pages - 1);
    EXPECT_EQ(count_of("[CLEAR]\n"), pages - 1);
    EXPECT_TRUE(text.ends_with("[READ]\n"));
    EXPECT_EQ(count_of("\r"), 0u);
  }
}

}  // namespace
}  // namespace kaplor
