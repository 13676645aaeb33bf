// Writes a layout of about the given size for the benchmarks:
//   realistic  customer forms: text, fields, pictures, symbols, tabs
//   long       lines of 255 characters full of markers and tabs
//   short      short screen lines with one field each
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "realistic_layout.h"

namespace {

std::string LongLine() {
  std::string line;
  const std::string pattern = "<a!\"99\"\t>b!x c<d ";
  while (line.size() + pattern.size() <= 200) line += pattern;
  // Tabs widen the line: fill to 255 characters after expansion.
  std::size_t column = 0;
  for (char c : line) column = c == '\t' ? (column / 8 + 1) * 8 : column + 1;
  while (column < 255) {
    line += column % 10 == 0 ? '<' : 'x';
    ++column;
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_layout realistic|long|short BYTES FILE\n");
    return 1;
  }
  const std::string kind = argv[1];
  const long long size = std::atoll(argv[2]);
  std::vector<std::string> lines;
  if (kind == "realistic") {
    lines = kaplor::bench::RealisticLines();
  } else if (kind == "long") {
    lines = {"!x \"@!\"", LongLine()};
  } else if (kind == "short") {
    lines = {"!x \"@!\"", "Name: <cname", "Age: >nage!x", " <a <b", "Total"};
  } else {
    std::fprintf(stderr, "make_layout: unknown kind %s\n", argv[1]);
    return 1;
  }
  std::FILE* out = std::fopen(argv[3], "wb");
  if (out == nullptr) {
    std::perror(argv[3]);
    return 1;
  }
  long long written = 0;
  // After the first line (a definition), only the screen lines repeat.
  for (std::size_t i = 0; written < size; ++i) {
    const std::string& line = kind == "realistic" || i == 0
                                  ? lines[i % lines.size()]
                                  : lines[1 + (i - 1) % (lines.size() - 1)];
    std::fputs(line.c_str(), out);
    std::fputs("\r\n", out);
    written += static_cast<long long>(line.size()) + 2;
  }
  if (std::fclose(out) != 0) {
    std::perror(argv[3]);
    return 1;
  }
  return 0;
}
