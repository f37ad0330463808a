// Every one of the 2^32 singles through the six-digit rounding, bit for bit against the x87 unit,
// on several threads. Built only with BMI_EXHAUSTIVE; it runs for minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "commands/six_digit_rounding.h"
#include "tests/commands/six_digit_reference.h"

namespace commands {
namespace {

#ifdef BMI_HAVE_X87_REFERENCE
TEST(SixDigitRoundingExhaustive, EverySingle) {
  const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<std::uint64_t> first_mismatch{~std::uint64_t{0}};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::uint64_t bits = t; bits <= 0xFFFFFFFFu; bits += threads) {
        const float x = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const double ours = RoundToSixDigits(x);
        const double reference = testing::ReferenceSixDigits(x);
        if (std::bit_cast<std::uint64_t>(ours) != std::bit_cast<std::uint64_t>(reference)) {
          ++mismatches;
          std::uint64_t expected = ~std::uint64_t{0};
          while (bits < expected && !first_mismatch.compare_exchange_weak(expected, bits)) {
          }
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(0u, mismatches.load()) << "first at single 0x" << std::hex << first_mismatch.load();
}
#endif

}  // namespace
}  // namespace commands
