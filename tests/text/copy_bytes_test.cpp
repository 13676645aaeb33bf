#include "text/copy_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace kaplor {
namespace {

TEST(CopyBytes, EveryLengthAroundTheFixedSizeCopies) {
  // Each length is copied exactly: the bytes around the target stay.
  const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t count = 0; count <= 40; ++count) {
    std::string target(48, '.');
    char* end = PutBytes(target.data() + 4, std::string_view(source.data(), count));
    EXPECT_EQ(end, target.data() + 4 + count);
    EXPECT_EQ(target, std::string(4, '.') + source.substr(0, count) + std::string(44 - count, '.'))
        << "count " << count;
  }
}

TEST(CopyBytes, LooselyCopiesEveryLength) {
  // The copy's bytes are the text's, whatever it wrote past them, and
  // nothing is written before the target or past its slack.
  const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t count = 0; count <= 40; ++count) {
    for (const std::size_t loadable : {count, std::size_t{16}, source.size()}) {
      if (loadable < count) continue;
      std::string target(4 + count + kLooseCopySlack + 4, '.');
      char* end =
          PutBytesLoosely(target.data() + 4, std::string_view(source.data(), count), loadable);
      EXPECT_EQ(end, target.data() + 4 + count);
      EXPECT_EQ(target.substr(0, 4 + count), std::string(4, '.') + source.substr(0, count))
          << "count " << count << " loadable " << loadable;
      EXPECT_EQ(target.substr(target.size() - 4), "....") << "count " << count;
    }
  }
}

}  // namespace
}  // namespace kaplor
