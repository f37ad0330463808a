// The stages of the text path one by one: the scanner's decimal, the power table, and the decimal
// to double step (fast decision and exact comparison) against strtod.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "commands/decimal_scanner.h"
#include "commands/decimal_to_double.h"
#include "commands/midpoint_comparison.h"
#include "commands/pow10_table.h"
#include "tests/commands/exact_reference.h"

namespace commands {
namespace {

using testing::BigUint;

// Checks each stage between a text and its double separately, so that a failure points at one
// stage. ScanDecimal must give the expected mantissa, decimal exponent and sign; the entries of
// kPow10 are proved with big integers; and both decimal-to-double routes must return the same bits
// as strtod. CompareDecimalWithBinary, the exact comparison, has its own table of signs. 128-bit
// values become decimal text here, both for failure messages and as input to strtod and BigUint.
std::string ToDecimal(UInt128 value) {
  std::string digits;
  // The body runs once even for zero, which therefore gives "0" and not an empty string.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

// Exact up to n = 38; 10^39 no longer fits in 128 bits.
UInt128 Power10(int n) {
  UInt128 result = 1;
  while (n-- > 0) result *= 10;
  return result;
}

TEST(DecimalScanner, KeepsTwentyFourDigitsAndThePoint) {
  const struct {
    const char* text;
    const char* mantissa;
    std::int64_t exponent;
    bool negative;
  } cases[] = {
      {"", "0", 0, false},
      {"-", "0", 0, false},
      {"-x1", "0", 0, false},
      {"-0", "0", 0, true},
      {"0.00120", "120", -5, false},
      {"00012.5e-1", "125", -2, false},
      {"+7.", "7", 0, false},
      {"1234567890123456789012345", "123456789012345678901235", 1, false},
      {"1234567890123456789012344999", "123456789012345678901234", 4, false},
      {"0.00009999999999999999999999999", "1000000000000000000000000", -28, false},
      {"12345678901234567890.12345678", "123456789012345678901235", -4, false},
      {"5e5200", "5", 5200, false},
      {"5e5201", "5", 5201, false},
      {"5e-123456789", "5", -5201, false},
      {"5.0e-5201", "50", -5202, false},
      // －３．２ｄ＋１
      {"\xA3\xAD\xA3\xB3\xA3\xAE\xA3\xB2\xA3\xE4\xA3\xAB\xA3\xB1", "32", 0, true},
      {"4e+x", "4", 0, false},
      {"4.5.6", "45", -1, false},
  };
  for (const auto& c : cases) {
    const ScannedDecimal d = ScanDecimal(c.text);
    EXPECT_EQ(ToDecimal(d.mantissa), c.mantissa) << c.text;
    // A zero mantissa makes the exponent meaningless, so it is left unchecked.
    if (d.mantissa != 0) {
      EXPECT_EQ(d.exponent, c.exponent) << c.text;
    }
    EXPECT_EQ(d.negative, c.negative) << c.text;
  }
  EXPECT_EQ(ToDecimal(ScanDecimal(nullptr).mantissa), "0");
}

TEST(Pow10Table, EveryEntryIsThePowerRoundedDown) {
  for (int q = kPow10MinExponent; q <= kPow10MaxExponent; ++q) {
    const Pow10Entry& e = kPow10[q - kPow10MinExponent];
    // The top bit must be set: the significand uses all 128 bits.
    ASSERT_NE(e.high >> 63, 0u) << q;
    const UInt128 significand = (UInt128{e.high} << 64) | e.low;
    // With p the significand and b the binary exponent: p * 10^-q <= 2^-b < (p + 1) * 10^-q,
    // or for q >= 0, where the entry is exact, p * 2^b == 10^q; all of it in integers.
    BigUint lower = BigUint::FromDecimal(ToDecimal(significand));
    BigUint upper = BigUint::FromDecimal(ToDecimal(significand + 1));
    BigUint power(1);
    if (q >= 0) {
      BigUint ten = BigUint::PowerOfTen(q);
      // A negative binary exponent is moved to the other side as a left shift, so both sides stay
      // integers.
      if (e.binary_exponent >= 0) {
        lower.ShiftLeft(e.binary_exponent);
      } else {
        ten.ShiftLeft(-e.binary_exponent);
      }
      EXPECT_EQ(Compare(lower, ten), 0) << q;
    } else {
      power.ShiftLeft(-e.binary_exponent);
      // For q = -1 the entry must satisfy p * 10 <= 2^131 < (p + 1) * 10, which makes p the floor
      // of 2^131 / 10.
      for (int k = 0; k < -q; ++k) {
        lower.MultiplyBy(10);
        upper.MultiplyBy(10);
      }
      EXPECT_LE(Compare(lower, power), 0) << q;
      EXPECT_LT(Compare(power, upper), 0) << q;
    }
  }
}

// Comparing bit patterns makes a difference in the last place a failure.
std::uint64_t StrtodBits(UInt128 mantissa, int exponent) {
  const std::string text = ToDecimal(mantissa) + "e" + std::to_string(exponent);
  return std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr));
}

// Mantissas of every length up to 24 digits, biased towards the ends of the ranges.
UInt128 RandomMantissa(std::mt19937_64& rng) {
  const int digits = 1 + static_cast<int>(rng() % 24);
  UInt128 m = 0;
  for (int i = 0; i < digits; ++i) m = m * 10 + rng() % 10;
  // One draw in eight is replaced by a value just under a power of ten: with three digits, 999,
  // 998 or 997.
  if (rng() % 8 == 0) m = Power10(digits) - 1 - rng() % 3;
  return m == 0 ? 1 : m;
}

int RandomExponent(std::mt19937_64& rng) {
  // The + 1 makes kPow10MaxExponent itself reachable.
  return kPow10MinExponent + static_cast<int>(rng() % (kPow10MaxExponent - kPow10MinExponent + 1));
}

TEST(DecimalToDouble, MatchesStrtod) {
  std::mt19937_64 rng(1);
  for (int i = 0; i < 300000; ++i) {
    const UInt128 m = RandomMantissa(rng);
    const int q = RandomExponent(rng);
    ASSERT_EQ(DecimalToDoubleBits(m, q), StrtodBits(m, q)) << ToDecimal(m) << "e" << q;
  }
}

// Calls the comparison route directly, so its result is checked even for values the fast decision
// could settle.
TEST(DecimalToDouble, ExactComparisonAloneMatchesStrtod) {
  std::mt19937_64 rng(2);
  for (int i = 0; i < 100000; ++i) {
    const UInt128 m = RandomMantissa(rng);
    const int q = RandomExponent(rng);
    ASSERT_EQ(DecimalToDoubleBitsByComparison(m, q), StrtodBits(m, q)) << ToDecimal(m) << "e" << q;
  }
}

// Halfway points between two doubles, and their neighbours: H odd with 54 bits is a midpoint,
// and H * 5^k * 10^-k is the same value written with an inexact power of ten.
TEST(DecimalToDouble, HalfwayPointsTieToEven) {
  std::mt19937_64 rng(3);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t h = (std::uint64_t{1} << 53) | rng() | 1;
    const int k = static_cast<int>(rng() % 12);
    UInt128 m = h;
    for (int j = 0; j < k; ++j) m *= 5;
    // The neighbours one unit away must round by their own side, not as ties.
    for (const UInt128 mantissa : {m - 1, m, m + 1}) {
      for (const int shift : {0, 1}) {  // the same midpoint with one more zero digit
        const UInt128 written = shift != 0 ? mantissa * 10 : mantissa;
        if (written >= Power10(24)) continue;
        // With k = 2, m is 25h and q is -2, giving h / 4; the extra zero makes it 250h with q =
        // -3, the same value.
        const int q = -k - shift;
        ASSERT_EQ(DecimalToDoubleBits(written, q), StrtodBits(written, q))
            << ToDecimal(written) << "e" << q;
        ASSERT_EQ(DecimalToDoubleBitsByComparison(written, q), StrtodBits(written, q))
            << ToDecimal(written) << "e" << q;
      }
    }
  }
}

TEST(DecimalToDouble, EndsOfTheTable) {
  // 10^22 is the largest power of ten a double holds exactly, so 22 and 23 lie on either side of
  // that limit, as do their negatives. Among the mantissas, 9007199254740993 is 2^53 + 1, a tie at
  // q = 0.
  for (const int q : {kPow10MinExponent, -23, -22, 0, 22, 23, kPow10MaxExponent}) {
    for (const UInt128 m : {UInt128{1}, Power10(24), Power10(24) - 1, UInt128{9007199254740993},
                            Power10(19) + 1, UInt128{~std::uint64_t{0}}}) {
      EXPECT_EQ(DecimalToDoubleBits(m, q), StrtodBits(m, q)) << ToDecimal(m) << "e" << q;
      EXPECT_EQ(DecimalToDoubleBitsByComparison(m, q), StrtodBits(m, q))
          << ToDecimal(m) << "e" << q;
    }
  }
}

// Expected is the sign of mantissa * 10^decimal_exponent minus significand * 2^binary_exponent:
// 1e1 against 11 gives -1, against 5 * 2 gives 0. The rows with exponents -69 and 38 try operands
// of very different sizes.
TEST(MidpointComparison, SignOfTheDifference) {
  const struct {
    UInt128 mantissa;
    int decimal_exponent;
    std::uint64_t significand;
    int binary_exponent;
    int expected;
  } cases[] = {
      {1, 0, 1, 0, 0},
      {5, -1, 1, -1, 0},  // 0.5
      {5, -1, 3, -3, 1},  // 0.5 > 0.375
      {1, 1, 5, 1, 0},    // 10
      {1, 1, 11, 0, -1},
      {Power10(24), -69, 1, -150, 1},
      {Power10(24), 38, ~std::uint64_t{0}, 140, 1},
      {1, -69, ~std::uint64_t{0}, -300, 1},
      {1, 38, 1, 127, -1},  // 10^38 < 2^127
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        CompareDecimalWithBinary(c.mantissa, c.decimal_exponent, c.significand, c.binary_exponent),
        c.expected)
        << ToDecimal(c.mantissa) << "e" << c.decimal_exponent << " vs " << c.significand << "p"
        << c.binary_exponent;
  }
}

}  // namespace
}  // namespace commands
