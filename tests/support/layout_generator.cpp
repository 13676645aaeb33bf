/*
 * Writes a screen layout from a seed: fixed heading lines, 5 to 22 random rows put together from
 * the tables of labels, fields and pictures, and a closing [READ]. The seed and the order of the
 * draws decide the text, so a Below or Pick call added, dropped or moved changes the layouts that
 * existing seeds give.
 */
#include "support/layout_generator.h"

#include <array>
#include <string_view>
#include <vector>

namespace kaplor::testkit {
namespace {

class Random {
 public:
  // Unsigned arithmetic wraps, so any seed will do; seed 0 starts from state 1.
  explicit Random(unsigned seed) : state_(seed * 2654435761u + 1) {}
  unsigned Below(unsigned n) {
    state_ = state_ * 1103515245u + 12345u;
    // Uses the upper bits, because the low bits of such a generator repeat after short periods. n
    // must not be 0.
    return (state_ >> 16) % n;
  }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[Below(N)];
  }

 private:
  unsigned state_;
};

constexpr std::array<std::string_view, 12> kLabels = {
    "Name:",         "Customer's name:", "Street:", "Say \"hi\":", "City:",  "Zip:",
    "Amount (EUR):", "It's \"due\":",    "Phone:",  "Note:",       "Total:", "'Ref' [1]:",
};
constexpr std::array<std::string_view, 8> kGets = {
    "cname", "m->city", "cust->zip", "aitem[1]", "nqty", "dsince", "_memo1", "o:phone",
};
constexpr std::array<std::string_view, 6> kSays = {
    "ntotal", "str(nnet,8,2)", "dtoc(date())", "upper(cname)", "cust->name", "aval[2]",
};
constexpr std::array<std::string_view, 6> kPictures = {
    "\"999.99\"", "\"@!\"", "\"99/99/99\"", "\"@R 999-999\"", "\"XXXXXXXX\"", "\"@S10\"",
};

}  // namespace

std::string GenerateLayout(unsigned seed) {
  Random random(seed);
  std::vector<std::string> lines;
  lines.push_back("* Screen " + std::to_string(seed));
  // The rows refer to these two symbols as "!a" and "!n"; another symbol used there needs its
  // definition here.
  lines.push_back("!a @!");
  lines.push_back("!n \"999,999.99\"");
  lines.push_back("[CLEAR]");
  const unsigned rows = 5 + random.Below(18);
  for (unsigned row = 0; row < rows; ++row) {
    std::string line;
    // Up to two label-and-field pairs a row, spaced to stay on the screen.
    const unsigned pairs = random.Below(3);
    for (unsigned pair = 0; pair < pairs; ++pair) {
      line += std::string(2 + random.Below(4), ' ');
      if (random.Below(4) == 0) line += '\t';
      line += random.Pick(kLabels);
      line += ' ';
      if (random.Below(3) == 0) {
        line += '>';
        line += random.Pick(kSays);
      } else {
        line += '<';
        line += random.Pick(kGets);
      }
      // Half of the fields get no picture, a quarter an inline one and a quarter a symbol.
      switch (random.Below(4)) {
        case 0:
          line += '!';
          line += random.Pick(kPictures);
          break;
        case 1:
          line += random.Below(2) == 0 ? "!a" : "!n";
          break;
        default:
          break;
      }
    }
    // A row without pairs is either a lone label or an empty line.
    if (pairs == 0 && random.Below(2) == 0) line = "   " + std::string(random.Pick(kLabels));
    lines.push_back(line);
    if (random.Below(8) == 0) lines.push_back("* between rows");
  }
  lines.push_back("[READ]");
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace kaplor::testkit
