// The six-digit rounding of singles: fixed results, and bit for bit against the same steps in
// the x87 unit over ten million singles of every exponent, six-digit halves and powers of ten.
#include "commands/six_digit_rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

#include "tests/commands/six_digit_reference.h"

namespace commands {
namespace {

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }
float Single(std::uint32_t bits) { return std::bit_cast<float>(bits); }

TEST(SixDigitRounding, FixedResults) {
  struct Case {
    std::uint32_t single;
    double expected;
  };
  const Case cases[] = {
      {0x497423F8, 1e6},  // 999999.5 rounds up to a seventh digit
      {0x47C34FFA, 1e5},  // 99999.953125
      {0x42C80000, 100},
      {0x3F000000, 0.5},
      {0x00000023, 5e-44},  // a subnormal: a multiple of 1e-44
      {0x00000002, 0},      // too small for 1e-44
      {0x80000000, 0},      // -0 becomes +0
      {0x7F800000, std::numeric_limits<double>::infinity()},
      {0xFF800000, -std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    const double result = RoundToSixDigits(Single(c.single));
    // Exact where the scaled-back product happens to be the nearest double, within an ulp else.
    if (std::isinf(c.expected)) {
      EXPECT_EQ(c.expected, result);
    } else {
      EXPECT_NEAR(c.expected, result, std::abs(c.expected) * 2e-16) << std::hex << c.single;
    }
    EXPECT_EQ(std::signbit(c.expected), std::signbit(result)) << std::hex << c.single;
  }
  // Every NaN comes out positive and quiet.
  for (const std::uint32_t nan : {0x7FC00000u, 0xFFC00000u, 0xFF800001u, 0x7FBFFFFFu}) {
    const double result = RoundToSixDigits(Single(nan));
    EXPECT_TRUE(std::isnan(result) && !std::signbit(result)) << std::hex << nan;
    EXPECT_NE(0u, Bits(result) & (std::uint64_t{1} << 51)) << std::hex << nan;
  }
}

#ifdef BMI_HAVE_X87_REFERENCE

using testing::ReferenceSixDigits;

void ExpectSameAsX87(float x, int& failures) {
  const double ours = RoundToSixDigits(x);
  const double reference = ReferenceSixDigits(x);
  if (Bits(ours) != Bits(reference) && ++failures <= 10) {
    ADD_FAILURE() << std::hexfloat << "single " << std::bit_cast<std::uint32_t>(x) << " (" << x
                  << "): ours " << ours << ", x87 " << reference;
  }
}

// 20000 random significands for each sign and exponent field, NaN payloads included.
TEST(SixDigitRoundingAgainstX87, EveryExponent) {
  std::mt19937 rng(42);
  int failures = 0;
  for (std::uint32_t high = 0; high < 512; ++high) {
    for (int i = 0; i < 20000; ++i) {
      ExpectSameAsX87(Single((high << 23) | (rng() & 0x7FFFFF)), failures);
    }
  }
}

// The singles nearest (m + 1/2) * 10^p for six-digit m, and their neighbours.
TEST(SixDigitRoundingAgainstX87, SixDigitHalves) {
  std::mt19937 rng(7);
  int failures = 0;
  for (int p = -50; p <= 33; ++p) {
    for (int i = 0; i < 1000; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "%u5e%d", static_cast<unsigned>(100000 + rng() % 900000),
                    p - 1);
      const float half = std::strtof(text, nullptr);
      float x = half;
      for (int step = 0; step < 4; ++step) x = std::nextafter(x, 0.0f);
      for (int step = 0; step < 9;
           ++step, x = std::nextafter(x, std::numeric_limits<float>::infinity())) {
        ExpectSameAsX87(x, failures);
        ExpectSameAsX87(-x, failures);
      }
    }
  }
}

// Powers of ten, where the scaling moves to the next decimal exponent, and their neighbours.
TEST(SixDigitRoundingAgainstX87, PowersOfTen) {
  int failures = 0;
  for (int p = -45; p <= 38; ++p) {
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", p);
    float x = std::strtof(text, nullptr);
    for (int step = 0; step < 64; ++step) x = std::nextafter(x, 0.0f);
    for (int step = 0; step < 129;
         ++step, x = std::nextafter(x, std::numeric_limits<float>::infinity()))
      ExpectSameAsX87(x, failures);
  }
}

#endif

}  // namespace
}  // namespace commands
