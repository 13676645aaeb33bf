#include "text/text_sink.h"

#include <gtest/gtest.h>

#include <string>

#include "text/debug_check.h"

namespace kaplor {
namespace {

// Pieces and composed lines across the end of the window, and a piece
// larger than the window, all arrive whole and in order.
TEST(StringSink, KeepsEverythingAcrossItsWindow) {
  StringSink sink;
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    const std::string piece(static_cast<std::size_t>(i % 13), static_cast<char>('a' + i % 26));
    sink.Write(piece);
    sink.Write(';');
    sink.WriteComposed<64>([&](char* out) { return PutBytes(out, "<composed>"); });
    expected += piece + ";<composed>";
  }
  const std::string large(StringSink::kWindowSize * 2 + 3, 'L');
  sink.WriteLine(large);
  expected += large + "\r\n";
  EXPECT_EQ(sink.Text(), expected);
  sink.Clear();
  sink.Write("after");
  EXPECT_EQ(sink.Text(), "after");
}

TEST(TextSinkChecks, AComposedLineLongerThanItsBoundStopsTheProgram) {
  if (!kChecksOn) GTEST_SKIP() << "the checks are compiled out of this build";
  StringSink sink;
  EXPECT_DEATH(sink.WriteComposed<4>([](char* out) { return out + 5; }), "KAPLOR_CHECK failed");
}

}  // namespace
}  // namespace kaplor
