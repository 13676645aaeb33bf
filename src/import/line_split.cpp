#include "import/line_split.h"

#include <algorithm>

#include "import/code_statement.h"
#include "text/char_class.h"
#include "text/columns.h"
#include "text/expand_tabs.h"
#include "translate/layout_language.h"

namespace kaplor {
namespace {

// Where code may be split: its blanks and tabs outside literals, before any
// comment ("//" or "&&"), whose end of line must stay its own.
std::vector<bool> CodeSplits(std::string_view code) {
  std::vector<bool> splits(code.size(), false);
  CodeOutsideComment(code, [&](std::size_t at, bool in_literal) {
    splits[at] = !in_literal && (code[at] == ' ' || code[at] == '\t');
  });
  return splits;
}

}  // namespace

std::size_t LaidOutBytes(std::string_view text, std::size_t prefix, ColumnRule rule) {
  TabExpansion laid_out(prefix, kTabWidth, rule);
  for (const char c : text) laid_out.Add(c);
  return laid_out.Bytes();
}

std::optional<std::vector<std::string>> SplitKeptLine(std::string_view text, std::size_t prefix,
                                                      std::size_t limit, ColumnRule rule,
                                                      bool may_be_comment) {
  const std::string_view marker = may_be_comment ? CommentMarker(text) : std::string_view();
  const bool comment = !marker.empty();
  std::vector<bool> splits;
  if (comment) {
    splits.assign(text.size(), false);
    // From after the marker, which may follow blanks.
    const std::size_t from = static_cast<std::size_t>(marker.data() - text.data()) + marker.size();
    for (std::size_t i = from; i < text.size(); ++i) {
      splits[i] = text[i] == ' ' || text[i] == '\t';
    }
  } else {
    splits = CodeSplits(text);
  }
  // Each piece holds more than blanks: a line's last piece keeps its end,
  // such as a ';' that continues it on the next line.
  const std::size_t last = text.find_last_not_of(" \t");
  for (std::size_t i = last == std::string_view::npos ? 0 : last; i < splits.size(); ++i) {
    splits[i] = false;
  }
  // A comment's pieces after the first begin with its marker and a blank;
  // code's pieces but the last end in " ;".
  const std::string lead = comment ? std::string(marker) + " " : std::string();
  const std::string_view tail = comment ? "" : " ;";
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (LaidOutBytes(text.substr(start), prefix + (pieces.empty() ? 0 : lead.size()), rule) >
         limit) {
    const std::size_t piece_prefix = prefix + (pieces.empty() ? 0 : lead.size());
    TabExpansion laid_out(piece_prefix, kTabWidth, rule);
    std::size_t cut = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
      if (splits[i] && i > start && laid_out.Bytes() + tail.size() <= limit) cut = i;
      laid_out.Add(text[i]);
      if (laid_out.Bytes() + tail.size() > limit) break;
    }
    if (cut == 0) return std::nullopt;
    pieces.push_back((pieces.empty() ? std::string() : lead) +
                     std::string(text.substr(start, cut - start)) + std::string(tail));
    start = cut + 1;
  }
  pieces.push_back((pieces.empty() ? std::string() : lead) + std::string(text.substr(start)));
  return pieces;
}

}  // namespace kaplor
