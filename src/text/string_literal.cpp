#include "text/string_literal.h"

#include <algorithm>

namespace kaplor {
namespace {

struct Delimiters {
  char open;
  char close;
};

// In order of preference: ties go to the earlier entry.
constexpr Delimiters kDelimiters[] = {{'"', '"'}, {'\'', '\''}, {'[', ']'}};

}  // namespace

void WriteStringLiteral(TextSink& out, std::string_view text) {
  if (text.find('"') == std::string_view::npos) {
    out.Write('"');
    out.Write(text);
    out.Write('"');
    return;
  }
  bool first = true;
  do {
    // The longest prefix that one pair of delimiters can enclose. Text that
    // needs splitting holds all three closers, so its first character is
    // at most one of them and some prefix is never empty.
    const Delimiters* best = nullptr;
    std::size_t best_length = 0;
    for (const Delimiters& delimiters : kDelimiters) {
      const std::size_t length = std::min(text.find(delimiters.close), text.size());
      if (best == nullptr || length > best_length) {
        best = &delimiters;
        best_length = length;
      }
    }
    if (!first) out.Write(" + ");
    out.Write(best->open);
    out.Write(text.substr(0, best_length));
    out.Write(best->close);
    text.remove_prefix(best_length);
    first = false;
  } while (!text.empty());
}

}  // namespace kaplor
