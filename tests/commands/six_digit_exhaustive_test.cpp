// Every one of the 2^32 singles, on several threads: the six-digit rounding bit for bit against the
// x87 unit, and the short path of a single's text byte for byte against the full steps. Built
// only with BMI_EXHAUSTIVE; each sweep runs for minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "commands/general_number.h"
#include "commands/single_text.h"
#include "commands/six_digit_rounding.h"
#include "tests/commands/six_digit_reference.h"

namespace commands {
namespace {

struct SweepResult {
  std::uint64_t mismatches = 0;
  std::uint64_t first_mismatch = ~std::uint64_t{0};
  std::uint64_t counted = 0;  // what the check chose to count, summed over all singles
};

// Calls check(x, counted) for every single and collects the singles it returns false for.
template <typename Check>
SweepResult SweepEverySingle(Check check) {
  const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<std::uint64_t> first_mismatch{~std::uint64_t{0}};
  std::atomic<std::uint64_t> counted{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      std::uint64_t own_count = 0;
      for (std::uint64_t bits = t; bits <= 0xFFFFFFFFu; bits += threads) {
        if (check(std::bit_cast<float>(static_cast<std::uint32_t>(bits)), own_count)) continue;
        ++mismatches;
        std::uint64_t expected = ~std::uint64_t{0};
        while (bits < expected && !first_mismatch.compare_exchange_weak(expected, bits)) {
        }
      }
      counted += own_count;
    });
  }
  for (std::thread& worker : workers) worker.join();
  return {mismatches.load(), first_mismatch.load(), counted.load()};
}

#ifdef BMI_HAVE_X87_REFERENCE
TEST(SixDigitRoundingExhaustive, EverySingle) {
  const SweepResult result = SweepEverySingle([](float x, std::uint64_t&) {
    return std::bit_cast<std::uint64_t>(RoundToSixDigits(x)) ==
           std::bit_cast<std::uint64_t>(testing::ReferenceSixDigits(x));
  });
  EXPECT_EQ(0u, result.mismatches) << "first at single 0x" << std::hex << result.first_mismatch;
}
#endif

// Where the short path gives a text it is the full steps' text; `counted` is the singles it leaves
// to them.
TEST(SingleTextExhaustive, ShortPathMatchesFullSteps) {
  const SweepResult result = SweepEverySingle([](float x, std::uint64_t& declined) {
    char fast[kGeneralNumberBuffer];
    const std::size_t length = detail::FormatSingleShort(x, fast);
    if (length == 0) {
      ++declined;
      return true;
    }
    char full[kGeneralNumberBuffer];
    return length == detail::FormatSingleByFullSteps(x, full) &&
           std::memcmp(fast, full, length) == 0;
  });
  EXPECT_EQ(0u, result.mismatches) << "first at single 0x" << std::hex << result.first_mismatch;
  // Zero, subnormals, infinities and NaNs are 2 * (2^23 + 2^23) singles; the normal singles the
  // full steps take are those near halves, about one in a thousand.
  const std::uint64_t not_normal = 4u << 23;
  const std::uint64_t normal_declined = result.counted - not_normal;
  std::printf("the full steps took %llu singles, %llu of them normal\n",
              static_cast<unsigned long long>(result.counted),
              static_cast<unsigned long long>(normal_declined));
  EXPECT_LT(normal_declined, (std::uint64_t{1} << 32) / 500);
}

}  // namespace
}  // namespace commands
