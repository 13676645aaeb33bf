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

}  // namespace
}  // namespace kaplor
