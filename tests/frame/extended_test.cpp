// frame::Extended against fixed bit patterns everywhere, and bit for bit against the x87 unit of
// x86-64 (whose long double is the same format) over millions of operands of every class.
#include "frame/values/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace frame {
namespace {

using E = Extended;

// Both parts as fixed-width hexadecimal. Comparing this text tells -0 from +0 and one NaN from
// another, which the == operator cannot do, and a failure prints the exact bits.
std::string Hex(E x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.SignExponent(), x.Significand());
  return text;
}

constexpr E Bits(std::uint16_t sign_exponent, std::uint64_t significand) {
  return E::FromBits(sign_exponent, significand);
}

#define EXPECT_SAME(expected, actual) EXPECT_EQ(Hex(expected), Hex(actual))

// The first number holds the sign in its top bit and a 15-bit exponent biased by 0x3FFF. The
// second is the significand with its integer bit stored explicitly in bit 63. Three is thus 0x4000
// for a factor of 2 and 0xC000000000000000 for 1.5.
const E kOne = Bits(0x3FFF, 0x8000000000000000u);
const E kThree = Bits(0x4000, 0xC000000000000000u);
const E kMaxFinite = Bits(0x7FFE, 0xFFFFFFFFFFFFFFFFu);
const E kMinNormal = Bits(0x0001, 0x8000000000000000u);
const E kMinDenormal = Bits(0x0000, 0x0000000000000001u);
const E kInf = E::Infinity(false);
// Bit 62 is set in a quiet NaN and clear in a signaling one. The low bits are a payload, which
// lets the tests see which operand a result came from.
const E kQuietNaN = Bits(0x7FFF, 0xC000000000001234u);
const E kSignalingNaN = Bits(0xFFFF, 0x8000000000005678u);

// Fixed results, so that the rules hold on machines without an x87 unit too.
TEST(Extended, ArithmeticTable) {
  struct Case {
    const char* what;
    E result;
    E expected;
  };
  // Adjacent values just above one are 2^-63 apart, so exponent 0x3FBF, which is 2^-64, is exactly
  // half a step. Added to one it ties and falls back to the even one; added to one plus a step it
  // ties and goes up to two steps. Cancellation leaves that single step, 2^-63, with exponent
  // 0x3FC0. 0x7FBE is the same half step for the largest finite value.
  const Case cases[] = {
      {"1/3 rounds up", kOne / kThree, Bits(0x3FFD, 0xAAAAAAAAAAAAAAABu)},
      {"2/3 rounds up", (kOne + kOne) / kThree, Bits(0x3FFE, 0xAAAAAAAAAAAAAAABu)},
      {"tie to even, down", kOne + Bits(0x3FBF, 0x8000000000000000u), kOne},
      {"tie to even, up", Bits(0x3FFF, 0x8000000000000001u) + Bits(0x3FBF, 0x8000000000000000u),
       Bits(0x3FFF, 0x8000000000000002u)},
      {"above the tie", kOne + Bits(0x3FBF, 0x8000000000000001u),
       Bits(0x3FFF, 0x8000000000000001u)},
      {"carry out of the top",
       Bits(0x3FFF, 0xFFFFFFFFFFFFFFFFu) + Bits(0x3FBF, 0x8000000000000000u),
       Bits(0x4000, 0x8000000000000000u)},
      {"cancellation", Bits(0x3FFF, 0x8000000000000001u) - kOne, Bits(0x3FC0, 0x8000000000000000u)},
      {"x - x is +0", kThree - kThree, E{}},
      {"-0 + -0 is -0", E{}.Negated() + E{}.Negated(), E{}.Negated()},
      {"overflow", kMaxFinite * kThree, kInf},
      {"overflow by rounding", kMaxFinite + Bits(0x7FBE, 0x8000000000000000u), kInf},
      {"underflow to a denormal", kMinNormal / kThree, Bits(0x0000, 0x2AAAAAAAAAAAAAABu)},
      {"half the smallest denormal ties to 0", kMinDenormal / (kOne + kOne), E{}},
      {"denormal rounds up to normal",
       Bits(0x0000, 0x7FFFFFFFFFFFFFFFu) + Bits(0x0000, 0x0000000000000001u), kMinNormal},
      {"0/0", E{} / E{}, E::DefaultNaN()},
      {"inf-inf", kInf - kInf, E::DefaultNaN()},
      {"0*inf", E{} * kInf.Negated(), E::DefaultNaN()},
      {"inf/inf", kInf / kInf, E::DefaultNaN()},
      {"x/0", kThree.Negated() / E{}, kInf.Negated()},
      {"NaN operand comes back quiet", kSignalingNaN * kThree, Bits(0xFFFF, 0xC000000000005678u)},
      {"quiet beats signaling", kSignalingNaN + kQuietNaN, kQuietNaN},
      {"larger significand wins", Bits(0x7FFF, 0xC000000000000002u) - kQuietNaN.Negated(),
       kQuietNaN.Negated()},
      {"equal payloads: the positive one", kQuietNaN.Negated() / kQuietNaN, kQuietNaN},
  };
  for (const Case& c : cases) EXPECT_SAME(c.expected, c.result) << c.what;
}

// Conversion from double is exact bit work, so constants can be made at compile time.
static_assert(E::FromDouble(1.0).SignExponent() == 0x3FFF);
// The sign of a zero has to survive the conversion.
static_assert(E::FromDouble(-0.0).SignExponent() == 0x8000 &&
              E::FromDouble(-0.0).Significand() == 0);
// The smallest subnormal double is an ordinary normal number here, because the exponent range is
// wider, so its single bit moves up to bit 63.
static_assert(E::FromDouble(5e-324).Significand() == 0x8000000000000000u);

TEST(Extended, ConversionTable) {
  EXPECT_SAME(kOne, E::FromDouble(1.0));
  // A double has 53 significant bits, so the low 11 of the 64 are zero. The result is the double
  // nearest to 0.1, not a closer value of 0.1.
  EXPECT_SAME(Bits(0x3FFB, 0xCCCCCCCCCCCCD000u), E::FromDouble(0.1));
  // 0x3BCD is 0x3FFF - 1074, the exponent of the smallest subnormal double.
  EXPECT_SAME(Bits(0x3BCD, 0x8000000000000000u),
              E::FromDouble(std::numeric_limits<double>::denorm_min()));
  // A signaling NaN becomes quiet, and its payload moves up with the fraction by 11 bits, so 1
  // turns into 0x800.
  EXPECT_SAME(Bits(0x7FFF, 0xC000000000000800u),
              E::FromDouble(std::bit_cast<double>(std::uint64_t{0x7FF0000000000001u})));
  EXPECT_SAME(Bits(0xC03E, 0x8000000000000000u),
              E::FromInt64(std::numeric_limits<std::int64_t>::min()));
  // All 64 bits of the integer fit the significand, so nothing is rounded even at the largest
  // value.
  EXPECT_SAME(Bits(0x403E, 0xFFFFFFFFFFFFFFFFu), E::FromUint64(~std::uint64_t{0}));
  EXPECT_SAME(Bits(0x3FFB, 0xCCCCCD0000000000u), E::FromFloat(0.1f));

  EXPECT_EQ(0.1, Bits(0x3FFB, 0xCCCCCCCCCCCCD000u).ToDouble());
  // Halfway between two doubles: to even, both ways.
  EXPECT_EQ(1.0, Bits(0x3FFF, 0x8000000000000400u).ToDouble());
  // The lowest bit a double keeps is 0x800, so 0x400 is a tie. 0xC00 lies halfway between one and
  // two steps and goes to the even two.
  EXPECT_EQ(std::bit_cast<double>(std::uint64_t{0x3FF0000000000002u}),
            Bits(0x3FFF, 0x8000000000000C00u).ToDouble());
  EXPECT_EQ(std::numeric_limits<double>::infinity(), kMaxFinite.ToDouble());
  // 0x3BCC is 2^-1075, half the smallest subnormal double. One bit more rounds up to that
  // subnormal; the exact half below ties to zero.
  EXPECT_EQ(std::numeric_limits<double>::denorm_min(),
            Bits(0x3BCC, 0x8000000000000001u).ToDouble());
  EXPECT_EQ(0.0, Bits(0x3BCC, 0x8000000000000000u).ToDouble());
  EXPECT_EQ(std::uint64_t{0xFFF8000000000000u},
            std::bit_cast<std::uint64_t>(E::DefaultNaN().ToDouble()));

  // The operand is just short of -3, and truncation goes towards zero, giving -2.
  EXPECT_EQ(-2, Bits(0xC000, 0xBFFFFFFFFFFFFFFFu).TruncateToInt64());
  EXPECT_EQ(0, kMinDenormal.TruncateToInt64());
  // 2^63 is one too large for the result type. Values out of range and NaNs both give the smallest
  // integer, as the x87 conversion does.
  EXPECT_EQ(std::numeric_limits<std::int64_t>::min(),
            Bits(0x403E, 0x8000000000000000u).TruncateToInt64());
  EXPECT_EQ(std::numeric_limits<std::int64_t>::min(), kQuietNaN.TruncateToInt64());
  // This is 2^63 - 0.5, the largest operand below the limit. Rounding to nearest would overflow,
  // while truncation gives the maximum.
  EXPECT_EQ(std::numeric_limits<std::int64_t>::max(),
            Bits(0x403D, 0xFFFFFFFFFFFFFFFFu).TruncateToInt64());
}

TEST(Extended, ComparisonTable) {
  EXPECT_TRUE(E{} == E{}.Negated());
  EXPECT_TRUE(kMinDenormal < kMinNormal);
  EXPECT_TRUE(kMaxFinite.Negated() < kMinDenormal.Negated());
  EXPECT_TRUE(kInf.Negated() <= kMaxFinite.Negated());
  EXPECT_FALSE(kQuietNaN == kQuietNaN);
  EXPECT_TRUE(kQuietNaN != kQuietNaN);
  // With a NaN on either side each ordered comparison is false, so a >= b must not be written as
  // the negation of a < b.
  EXPECT_FALSE(kQuietNaN < kOne || kQuietNaN >= kOne || kOne > kQuietNaN || kOne <= kQuietNaN);
  EXPECT_EQ(E::Order::kUnordered, Compare(kOne, kSignalingNaN));
}

#if defined(__x86_64__) && LDBL_MANT_DIG == 64

// Compares bits because == would reject equal NaNs and accept zeros of opposite sign.
bool Same(E a, E b) {
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// The x87 format in memory is the significand in bytes 0 to 7 and the sign and exponent in bytes 8
// and 9. The rest of a long double is padding, which FromNative leaves unread.
long double Native(E x) {
  long double n = 0;
  const std::uint64_t significand = x.Significand();
  const std::uint16_t sign_exponent = x.SignExponent();
  std::memcpy(&n, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&n) + 8, &sign_exponent, 2);
  return n;
}

E FromNative(long double n) {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  std::memcpy(&significand, &n, 8);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&n) + 8, 2);
  return E::FromBits(sign_exponent, significand);
}

// Operands of every class, weighted towards the places where rounding is hard.
class Operands {
 public:
  // The tests pass fixed seeds, so a failure can be met again by running the same build.
  explicit Operands(std::uint64_t seed) : rng_(seed) {}

  std::uint64_t Bits64() { return rng_(); }
  // n must not be 0. The slight bias of the remainder does not matter for such small ranges.
  unsigned Below(unsigned n) { return static_cast<unsigned>(rng_() % n); }

  E Any() {
    // Two draws in ten are doubles with random bits, and the cases below cover the rest of the
    // format.
    switch (Below(10)) {
      case 0:
      case 1:
        return E::FromDouble(std::bit_cast<double>(Bits64()));
      case 2:
        // The exponent drawn may be 0x7FFF, which Canonical replaces with a special value.
        return Canonical(Below(0x8000), Bits64());
      case 3:
        return Canonical(Below(0x10) + (Below(2) ? 0x7FEF : 0), Bits64());  // extremes
      case 4:
        // These exponents lie about halfway to either end of the range, so the product of two
        // operands from the same band lands at the edge of underflow or overflow. For example,
        // 0x1FFF + 0x1FFF - 0x3FFF is -1, just below the normal exponents.
        return Canonical(Below(2) ? 0x1FFF + Below(0x40) : 0x5FC0 + Below(0x40), Bits64());
      case 5:
      case 6:
        return Canonical(0x3FFF - 70 + Below(140), Sparse());
      case 7:
        return Special();
      default:
        return Canonical(0x3FFF - 70 + Below(140), Bits64());
    }
  }

  // A second operand near the first, so that sums cancel, carry and land on ties.
  E Near(E a) {
    // A NaN or an infinity has no useful neighbours. Every third call or so also returns an
    // unrelated operand.
    if (a.IsNaN() || a.IsInfinite() || Below(3) == 0) return Any();
    // Distances around 64 put the smaller operand's last bits exactly at the rounding position.
    const int distance =
        Below(3) == 0 ? 60 + static_cast<int>(Below(9)) : static_cast<int>(Below(71));
    const int exponent = (a.SignExponent() & 0x7FFF) + (Below(2) ? distance : -distance);
    // The second choice keeps as many leading bits of a as the shift discards, so a subtraction
    // cancels deeply. The third is a power of two with only a few low bits added.
    const std::uint64_t choices[] = {Sparse(), a.Significand() ^ (Bits64() >> Below(64)),
                                     (std::uint64_t{1} << 63) | Below(16)};
    const std::uint64_t significand = choices[Below(3)];
    // The exponent can leave the range on either side when a is itself near an end, so it is held
    // between 0 and the largest finite one.
    E b = Canonical(static_cast<unsigned>(exponent < 0        ? 0
                                          : exponent > 0x7FFE ? 0x7FFE
                                                              : exponent),
                    significand);
    return Below(2) ? b.Negated() : b;
  }

  // Values around the double range and its subnormals, often at or beside a tie of 53 bits.
  E ForDouble() {
    // Half the draws have exponents from -1087 to -1064, around the smallest subnormal double. The
    // others run from -1100 to 1029, past the largest double.
    const unsigned biased = Below(2) ? 0x3FFF - 1075 - 12 + Below(24) : 0x3FFF - 1100 + Below(2130);
    std::uint64_t significand = Bits64();
    // Counts the low bits that a double cannot hold: 11 for a normal result and one more for each
    // step below 2^-1022. At 2^-1074 that makes 63. From 64 on, the shifts below would be
    // undefined, so those values keep their random bits.
    const unsigned cut = 11 + (biased < 0x3FFF - 1022 ? 0x3FFF - 1022 - biased : 0);
    if (Below(2) && cut < 64) {
      const std::uint64_t low = (std::uint64_t{1} << cut) - 1;
      const std::uint64_t half = std::uint64_t{1} << (cut - 1);
      // The dropped part becomes an exact tie, one unit to either side of it, zero, or all ones.
      const std::uint64_t near[] = {half, half - 1, half + 1, 0, low};
      significand = (significand & ~low) | near[Below(5)];
    }
    return Canonical(biased, significand);
  }

 private:
  E Canonical(unsigned biased, std::uint64_t significand) {
    const auto sign = static_cast<std::uint16_t>(Below(2) ? 0x8000 : 0);
    if (biased == 0x7FFF) return Special();
    // The integer bit has to agree with the exponent, clear for exponent 0 and set otherwise. The
    // x87 treats a nonzero exponent with a clear integer bit as an invalid operand, which is no
    // number to compare against.
    significand = biased == 0 ? significand & ~(std::uint64_t{1} << 63)
                              : significand | (std::uint64_t{1} << 63);
    return E::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
  }

  // Few bits set, or runs of ones: sums and products of these are often exact or exact ties.
  std::uint64_t Sparse() {
    std::uint64_t s = std::uint64_t{1} << 63;
    // A run of ones at the low end makes carries travel far; with a shift of 0 every bit is set.
    if (Below(4) == 0) return s | ((~std::uint64_t{0}) >> Below(64));
    for (unsigned n = Below(4); n > 0; --n) s |= std::uint64_t{1} << Below(64);
    return s;
  }

  E Special() {
    const std::uint16_t sign = Below(2) ? 0x8000 : 0;
    switch (Below(8)) {
      case 0:
        return E::FromBits(sign, 0);
      case 1:
        return E::FromBits(sign | 0x7FFF, std::uint64_t{1} << 63);
      case 2:
        return E::DefaultNaN();
      case 3:
        return E::FromBits(sign | 0x7FFF, (std::uint64_t{3} << 62) | (Bits64() >> Below(64)));
      case 4:
        // The shift by two leaves bit 62 clear, which makes the NaN signaling. The lowest bit is
        // forced on because an empty fraction would mean infinity.
        return E::FromBits(sign | 0x7FFF, (std::uint64_t{1} << 63) | ((Bits64() >> 2) | 1));
      case 5:
        // Shifting by at least one keeps the integer bit clear, as a denormal needs. The result
        // may also be zero.
        return E::FromBits(sign, Bits64() >> (1 + Below(63)));  // denormal
      case 6:
        return E::FromBits(sign | 0x7FFE, ~std::uint64_t{0});
      default:
        return E::FromBits(sign | 1, std::uint64_t{1} << 63);
    }
  }

  std::mt19937_64 rng_;
};

constexpr int kPairs = 3'000'000;

// Runs the same operation on our type and on the native one and compares the bits. It goes on
// after a mismatch so that several samples are reported, and stops at ten to keep the output
// short.
template <typename Ours, typename Theirs>
void CheckOperation(const char* name, std::uint64_t seed, Ours ours, Theirs theirs) {
  Operands gen(seed);
  int failures = 0;
  for (int i = 0; i < kPairs && failures < 10; ++i) {
    const E a = gen.Any();
    const E b = gen.Below(2) ? gen.Near(a) : gen.Any();
    const E got = ours(a, b);
    const E want = FromNative(theirs(Native(a), Native(b)));
    if (!Same(got, want)) {
      ++failures;
      ADD_FAILURE() << Hex(a) << " " << name << " " << Hex(b) << ": got " << Hex(got) << ", x87 "
                    << Hex(want);
    }
  }
}

TEST(ExtendedAgainstX87, Add) {
  CheckOperation(
      "+", 1, [](E a, E b) { return a + b; }, [](long double a, long double b) { return a + b; });
}
TEST(ExtendedAgainstX87, Subtract) {
  CheckOperation(
      "-", 2, [](E a, E b) { return a - b; }, [](long double a, long double b) { return a - b; });
}
TEST(ExtendedAgainstX87, Multiply) {
  CheckOperation(
      "*", 3, [](E a, E b) { return a * b; }, [](long double a, long double b) { return a * b; });
}
TEST(ExtendedAgainstX87, Divide) {
  CheckOperation(
      "/", 4, [](E a, E b) { return a / b; }, [](long double a, long double b) { return a / b; });
}

TEST(ExtendedAgainstX87, Compare) {
  Operands gen(5);
  for (int i = 0; i < kPairs; ++i) {
    const E a = gen.Any();
    // A quarter of the pairs are identical, since random operands would hardly ever test equality.
    // That includes a NaN compared with itself.
    const E b = gen.Below(4) == 0 ? a : gen.Below(2) ? gen.Near(a) : gen.Any();
    const long double x = Native(a);
    const long double y = Native(b);
    // All six operators are checked for each pair, because a NaN makes them independent of one
    // another.
    const bool ours[] = {a == b, a != b, a<b, a <= b, a> b, a >= b};
    const bool theirs[] = {x == y, x != y, x<y, x <= y, x> y, x >= y};
    ASSERT_EQ(0, std::memcmp(ours, theirs, sizeof ours)) << Hex(a) << " vs " << Hex(b);
  }
}

TEST(ExtendedAgainstX87, FromDoubleFloatAndIntegers) {
  Operands gen(6);
  for (int i = 0; i < kPairs; ++i) {
    const std::uint64_t bits = gen.Bits64();
    const double d = std::bit_cast<double>(bits);
    ASSERT_TRUE(Same(FromNative(static_cast<long double>(d)), E::FromDouble(d))) << bits;
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    ASSERT_TRUE(Same(FromNative(static_cast<long double>(f)), E::FromFloat(f))) << bits;
    // The random shift spreads the integers over every bit length; without it nearly all would be
    // close to the largest magnitude.
    const auto n = static_cast<std::int64_t>(bits >> gen.Below(64));
    const std::int64_t signed_n = gen.Below(2) ? n : -n;
    ASSERT_TRUE(Same(FromNative(static_cast<long double>(signed_n)), E::FromInt64(signed_n))) << n;
    const std::uint64_t u = bits >> gen.Below(64);
    ASSERT_TRUE(Same(FromNative(static_cast<long double>(u)), E::FromUint64(u))) << u;
  }
}

TEST(ExtendedAgainstX87, ToDoubleAndTruncate) {
  Operands gen(7);
  for (int i = 0; i < kPairs; ++i) {
    // Results of arithmetic reach every double class: subnormal, overflowing, tied.
    const E x = gen.Below(2) ? gen.Any() : gen.ForDouble();
    const long double n = Native(x);
    // The doubles are compared as bits so that the sign of a zero and the payload of a NaN count
    // too.
    const auto want = std::bit_cast<std::uint64_t>(static_cast<double>(n));
    ASSERT_EQ(want, std::bit_cast<std::uint64_t>(x.ToDouble())) << Hex(x);
    // Outside this range the native cast is undefined in C++. A NaN fails both comparisons and is
    // skipped as well; the fixed table covers those cases.
    if (n > -0x1p63L && n < 0x1p63L) {
      ASSERT_EQ(static_cast<std::int64_t>(n), x.TruncateToInt64()) << Hex(x);
    }
  }
}

#endif

}  // namespace
}  // namespace frame
