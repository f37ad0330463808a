// The text of a single: the short path byte for byte against the full steps over random singles of
// every exponent, the neighbourhoods of six-digit halves and of powers of ten, subnormals and
// special values. The exhaustive sweep (BMI_EXHAUSTIVE) does the same for every single.
#include "commands/single_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "commands/general_number.h"

namespace commands {
namespace {

float Single(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// Holds FormatSingle and, where it gives a text, the short path against the full steps.
class SingleTextTest : public ::testing::Test {
 protected:
  void Check(float x) {
    ++checked_;
    char full[kGeneralNumberBuffer];
    const std::string expected(full, detail::FormatSingleByFullSteps(x, full));
    char text[kGeneralNumberBuffer];
    const std::size_t length = detail::FormatSingleShort(x, text);
    if (length == 0) ++declined_;
    if (length != 0 && std::string(text, length) != expected && ++failures_ <= 10) {
      ADD_FAILURE() << "short path, single 0x" << std::hex << std::bit_cast<std::uint32_t>(x)
                    << ": \"" << std::string(text, length) << "\", full steps \"" << expected
                    << "\"";
    }
    if (std::string(text, FormatSingle(x, text)) != expected && ++failures_ <= 10) {
      ADD_FAILURE() << "FormatSingle, single 0x" << std::hex << std::bit_cast<std::uint32_t>(x);
    }
  }
  // Both sides of x by `steps` representable singles, x included, and the same negated.
  void CheckAround(float x, int steps) {
    for (int i = 0; i < steps; ++i) x = std::nextafter(x, 0.0f);
    for (int i = 0; i <= 2 * steps; ++i) {
      Check(x);
      Check(-x);
      x = std::nextafter(x, std::numeric_limits<float>::infinity());
    }
  }

  int failures_ = 0;
  int checked_ = 0;
  int declined_ = 0;
};

// 2000 random significands for each sign and exponent field: normals, subnormals and zero,
// infinities and NaNs with their payloads. The short path takes all normal ones but about one in
// a thousand, nearly all of them exact halves of the fields from 2^17 to 2^24.
TEST_F(SingleTextTest, EveryExponent) {
  std::mt19937 rng(2024);
  for (std::uint32_t high = 0; high < 512; ++high) {
    for (int i = 0; i < 2000; ++i) Check(Single((high << 23) | (rng() & 0x7FFFFF)));
  }
  const int not_normal = 4 * 2000;
  EXPECT_LT(declined_ - not_normal, checked_ / 500) << "declined " << declined_;
}

// The singles nearest (m + 1/2) * 10^p for six-digit m, which decide between two texts, from
// the subnormals to the largest singles.
TEST_F(SingleTextTest, SixDigitHalves) {
  std::mt19937 rng(11);
  for (int p = -50; p <= 33; ++p) {
    for (int i = 0; i < 200; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "%u5e%d", static_cast<unsigned>(100000 + rng() % 900000),
                    p - 1);
      CheckAround(std::strtof(text, nullptr), 3);
    }
  }
}

// Halves that singles hold exactly, which the short path leaves to the full steps: whole
// numbers and a half (100000.5), whole numbers ending in 5 above 10^6, odd multiples of 1/32 in
// the BMI range, and 3/512 (585937.5 * 10^-8).
TEST_F(SingleTextTest, ExactHalves) {
  std::mt19937 rng(5);
  for (int i = 0; i < 2000; ++i) {
    const auto m = static_cast<float>(100000 + rng() % 900000);
    CheckAround(m + 0.5f, 1);
    CheckAround(static_cast<float>(1000005 + 10 * (rng() % 900000)), 1);
    CheckAround(static_cast<float>(2 * (rng() % 1000) + 321) / 32, 1);  // 10.03125 to 72.46875
  }
  CheckAround(3.0f / 512, 2);
  EXPECT_GT(declined_, 0) << "the full steps' side of the short path is exercised";
}

// Powers of ten, where the scaling moves to the next decimal exponent and the text between the
// fixed and the exponent form, and 999999.5 and 99999.95 of each decade, which carry into it.
TEST_F(SingleTextTest, DecadeBoundaries) {
  for (int p = -45; p <= 38; ++p) {
    for (const char* form : {"1e%d", "9.999995e%d", "9.99999e%d"}) {
      char text[24];
      std::snprintf(text, sizeof text, form, p);
      CheckAround(std::strtof(text, nullptr), 40);
    }
  }
}

// Subnormals round to multiples of 1e-44 or keep six digits from 1e-38 on; the smallest normals
// and the largest singles; zeros, infinities and NaNs.
TEST_F(SingleTextTest, SubnormalsAndSpecials) {
  std::mt19937 rng(3);
  for (int i = 0; i < 20000; ++i) Check(Single(rng() & 0x807FFFFF));
  for (std::uint32_t bits = 0; bits < 2000; ++bits) {
    Check(Single(bits));
    Check(Single(0x80000000u | bits));
  }
  CheckAround(1e-38f, 50);
  CheckAround(std::numeric_limits<float>::min(), 50);
  CheckAround(std::numeric_limits<float>::max(), 50);
  for (const std::uint32_t bits :
       {0x7F800000u, 0xFF800000u, 0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0xFFBFFFFFu}) {
    Check(Single(bits));
  }
}

}  // namespace
}  // namespace commands
