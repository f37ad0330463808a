// The cases that the browser runner's own test runs one at a time (--gtest_filter): how each
// ends is what run_in_chromium.py must report. Built for the web with -sEXIT_RUNTIME=1; never
// run as a whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Spins for `milliseconds` without giving the browser's event loop a turn, as a long test does.
void BusyFor(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
  }
}

TEST(Runner, Passes) {
  std::printf("to stdout: 一二三\n");
  std::fprintf(stderr, "to stderr\n");
  EXPECT_EQ(2 + 2, 4);
}

TEST(Runner, Fails) { EXPECT_EQ(std::string("seen"), std::string("expected")); }

TEST(Runner, Aborts) { std::abort(); }

TEST(Runner, Traps) { __builtin_trap(); }

TEST(Runner, ExitsWithSeven) { std::exit(7); }

// Prints a line, then stays busy for a second and a half before it prints the next.
TEST(Runner, PrintsBeforeALongWait) {
  std::printf("before the wait\n");
  std::fflush(stdout);
  BusyFor(1500);
  std::printf("after the wait\n");
}

TEST(Runner, NeverEnds) {
  for (;;) {
    BusyFor(1000);
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
