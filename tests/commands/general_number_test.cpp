// The 17-digit rounding and the general-number layout against the C library: its exact decimal
// expansion ("%.780e" prints every digit of a double) and its correctly rounded "%.Pg".
#include "commands/general_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "commands/decimal_digits.h"

namespace commands {
namespace {

// The significant digits of |v| (the first one not zero) and the decimal exponent of the first.
struct Digits {
  std::string digits;
  int exponent;
  bool operator==(const Digits&) const = default;
};

Digits Exact(double v) {
  static char text[1000];
  std::snprintf(text, sizeof text, "%.780e", std::fabs(v));
  const std::string s(text);
  const std::size_t e = s.find('e');
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, std::atoi(s.c_str() + e + 1)};
}

// The first n digits, with the rest rounded half up (carry into a new digit raises the exponent).
Digits HalfUp(Digits d, std::size_t n) {
  std::string kept = d.digits.substr(0, n);
  kept.resize(n, '0');
  if (d.digits.size() > n && d.digits[n] >= '5') {
    std::size_t i = n;
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept = "1" + kept.substr(0, n - 1);
      ++d.exponent;
    } else {
      ++kept[i - 1];
    }
  }
  return {kept, d.exponent};
}

// Correct rounding to n digits, ties to even: what "%.Pg" does.
Digits HalfEven(const Digits& d, std::size_t n) {
  if (d.digits.size() <= n || d.digits[n] != '5' || d.digits.size() > n + 1) return HalfUp(d, n);
  // Exactly half: up only from an odd last digit.
  if ((d.digits[n - 1] - '0') % 2 == 1) return HalfUp(d, n);
  Digits down = d;
  down.digits = d.digits.substr(0, n);
  return down;
}

// The layout's rule: half up to 17 digits, then half up to P.
Digits TwoStep(const Digits& exact, std::size_t p) { return HalfUp(HalfUp(exact, 17), p); }

std::string Ours(double v, int p) {
  char text[kGeneralNumberBuffer];
  const std::size_t length = FormatGeneralNumber(v, p, text);
  EXPECT_LE(length, kMaxGeneralNumberLength);
  return std::string(text, length);
}

// "%.Pg" with the exponent written with at least three digits, as the layout writes it.
std::string Glibc(double v, int p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", p, v);
  std::string s(text);
  const std::size_t e = s.find('e');
  if (e != std::string::npos && s.size() - e - 2 < 3) s.insert(e + 2, 3 - (s.size() - e - 2), '0');
  return s;
}

// Against the C library: the same text where its correct rounding and the two-step rule give the
// same digits; where they do not, the layout rounds up where the library rounds down, and one
// step up (far less than a unit of the P-th digit, more than the 17-digit rounding moved) makes
// the library round up as well.
void ExpectAgainstGlibc(double v, int p, int& differing) {
  const auto n = static_cast<std::size_t>(p);
  const Digits exact = Exact(v);
  if (TwoStep(exact, n) == HalfEven(exact, n)) {
    EXPECT_EQ(Glibc(v, p), Ours(v, p)) << std::hexfloat << v;
  } else {
    ++differing;
    const double away =
        std::nextafter(v, std::copysign(std::numeric_limits<double>::infinity(), v));
    EXPECT_EQ(Glibc(away, p), Ours(v, p)) << std::hexfloat << v << " rounds differently";
  }
}

double Positive(std::uint64_t bits) {
  return std::bit_cast<double>(bits & ~(std::uint64_t{1} << 63));
}

void ExpectDigits17(double v) {
  const Digits expected = HalfUp(Exact(v), 17);
  const Decimal17 got = RoundTo17Digits(v);
  EXPECT_EQ(expected.digits, std::to_string(got.digits)) << std::hexfloat << v;
  EXPECT_EQ(expected.exponent, got.exponent) << std::hexfloat << v;
}

TEST(RoundTo17Digits, RandomDoubles) {
  std::mt19937_64 rng(17);
  for (int i = 0; i < 30000; ++i) {
    const double v = Positive(rng());
    if (std::isfinite(v) && v != 0) ExpectDigits17(v);
  }
}

// Every power of two, and the neighbourhoods of powers of ten, where the first digit moves.
TEST(RoundTo17Digits, PowersOfTwoAndTen) {
  for (int e = -1074; e <= 1023; ++e) ExpectDigits17(std::ldexp(1.0, e));
  for (int e = -323; e <= 308; ++e) {
    double v = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    for (int i = 0; i < 3; ++i) v = std::nextafter(v, 0.0);
    for (int i = 0; i < 7; ++i, v = std::nextafter(v, 1e308)) {
      if (v != 0) ExpectDigits17(v);
    }
  }
  ExpectDigits17(std::numeric_limits<double>::max());
  ExpectDigits17(std::numeric_limits<double>::denorm_min());
  ExpectDigits17(99999999999999999.0);  // the double 10^17, whose 17 digits are 1 and zeros
  ExpectDigits17(9999999999999998.0);
}

// k * 2^-j with exactly 18 significant digits, the last a 5: exact ties at the 17th digit, which
// the error bound of the fast path cannot decide.
TEST(RoundTo17Digits, ExactTies) {
  std::mt19937_64 rng(18);
  int ties = 0;
  for (int j = 1; j <= 40; ++j) {
    for (int i = 0; i < 200; ++i) {
      const std::uint64_t k = (rng() >> 11) | 1;  // odd, below 2^53
      const double v = std::ldexp(static_cast<double>(k), -j);
      const Digits exact = Exact(v);
      if (exact.digits.size() != 18) continue;
      ++ties;
      ExpectDigits17(v);
    }
  }
  // 2^-25 = 2.98023223876953125e-08: the tie goes up.
  EXPECT_EQ(29802322387695313u, RoundTo17Digits(std::ldexp(1.0, -25)).digits);
  EXPECT_GT(ties, 100);
}

// The exact decision of the slow path, on its own: the fast path hands it only the rare values
// its error bound cannot place, so it is checked here over all kinds of doubles, ties included.
void ExpectReachesHalf(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const auto biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = biased == 0 ? -1074 : biased - 1075;
  const Digits exact = Exact(v);
  std::string first = exact.digits.substr(0, 17);
  first.resize(17, '0');
  const std::uint64_t n = std::stoull(first);
  const int q = 16 - exact.exponent;
  const bool half_or_more = exact.digits.size() > 17 && exact.digits[17] >= '5';
  EXPECT_EQ(half_or_more, detail::ReachesHalf(m, e, q, n)) << std::hexfloat << v;
  EXPECT_TRUE(detail::ReachesHalf(m, e, q, n - 1)) << std::hexfloat << v;
  EXPECT_FALSE(detail::ReachesHalf(m, e, q, n + 1)) << std::hexfloat << v;
}

TEST(RoundTo17Digits, ExactDecisionOfTheSlowPath) {
  std::mt19937_64 rng(19);
  for (int i = 0; i < 5000; ++i) {
    const double v = Positive(rng());
    if (std::isfinite(v) && v != 0) ExpectReachesHalf(v);
  }
  for (int j = 1; j <= 40; ++j) {
    for (int i = 0; i < 50; ++i)
      ExpectReachesHalf(std::ldexp(static_cast<double>((rng() >> 11) | 1), -j));
  }
  ExpectReachesHalf(std::ldexp(1.0, -25));  // 2.98023223876953125e-08, a tie
  ExpectReachesHalf(std::numeric_limits<double>::max());
  ExpectReachesHalf(std::numeric_limits<double>::denorm_min());
}

TEST(GeneralNumber, RandomDoublesAgainstGlibc) {
  std::mt19937_64 rng(6);
  int differing = 0;
  for (int i = 0; i < 15000; ++i) {
    const double v = std::bit_cast<double>(rng());
    if (!std::isfinite(v)) continue;
    ExpectAgainstGlibc(v, 6, differing);
    ExpectAgainstGlibc(v, 13, differing);
  }
  // Values of everyday size with few digits.
  for (int i = 0; i < 30000; ++i) {
    const double v = static_cast<double>(static_cast<std::int64_t>(rng() % 2000000) - 1000000) /
                     std::pow(10.0, static_cast<double>(rng() % 12));
    ExpectAgainstGlibc(v, 6, differing);
    ExpectAgainstGlibc(v, 13, differing);
  }
}

// The doubles nearest P-digit numbers followed by a 5: the place where the two roundings part.
TEST(GeneralNumber, HalfwayValuesAgainstGlibc) {
  std::mt19937_64 rng(5);
  for (const int p : {6, 13}) {
    int differing = 0;
    for (int i = 0; i < 10000; ++i) {
      const auto n = static_cast<std::uint64_t>(std::pow(10.0, p - 1)) +
                     rng() % (9 * static_cast<std::uint64_t>(std::pow(10.0, p - 1)));
      const std::string text =
          std::to_string(n) + "5e" + std::to_string(static_cast<int>(rng() % 80) - 40);
      const double v = std::strtod(text.c_str(), nullptr);
      ExpectAgainstGlibc(v, p, differing);
      ExpectAgainstGlibc(-v, p, differing);
    }
    // Both kinds of difference turn up among these, in hundreds.
    EXPECT_GT(differing, 100) << p;
  }
}

// Where the layout and "%.Pg" part, the layout rounding up in both: exact ties, and values just
// below a half that the rounding to 17 digits makes a half.
TEST(GeneralNumber, DiffersFromCorrectRounding) {
  struct Case {
    std::uint64_t bits;
    int digits;
    const char* ours;
    const char* glibc;
  };
  const Case cases[] = {
      {0x412979C500000000, 6, "834787", "834786"},                   // 834786.5
      {0x42001DF5BA400000, 6, "8.65277e+009", "8.65276e+09"},        // 8652765000
      {0x3F222B07B7FCA87F, 6, "0.000138612", "0.000138611"},         // 1.38611499999999999250e-4
      {0x429156B4AB2EB200, 13, "4766023994285", "4766023994284"},    // 4766023994284.5
      {0x4269B557126D2800, 13, "883332518761.3", "883332518761.2"},  // 883332518761.25
      {0x44285A2DE1488C27, 13, "2.246099776541e+020",
       "2.24609977654e+20"},                                        // 2.2460997765404999680e20
      {0x411429FE86F9731E, 13, "330367.631811", "330367.6318109"},  // 330367.63181094999890
  };
  for (const Case& c : cases) {
    const double v = std::bit_cast<double>(c.bits);
    EXPECT_EQ(c.ours, Ours(v, c.digits)) << std::hexfloat << v;
    EXPECT_EQ(std::string("-") + c.ours, Ours(-v, c.digits)) << std::hexfloat << v;
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", c.digits, v);
    EXPECT_STREQ(c.glibc, text) << "the C library rounds this one down";
  }
}

TEST(GeneralNumber, LayoutForms) {
  struct Case {
    double v;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {0.0001, 6, "0.0001"},
      {0.00001, 6, "1e-005"},
      {123456, 6, "123456"},
      {999999.4, 6, "999999"},
      {999999.5, 6, "1e+006"},
      {0.000099999951, 6, "0.0001"},
      {1e100, 13, "1e+100"},
      {1.5e-300, 6, "1.5e-300"},
      {100, 1, "1e+002"},
      {0.30000000000000004, 17, "0.30000000000000004"},
      {12345678901234567.0, 17, "12345678901234568"},
      {5e-324, 17, "4.9406564584124654e-324"},
      {-2.5, 1, "-3"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, Ours(c.v, c.digits)) << c.v << " " << c.digits;
}

// CPython's "%.Pg" cases, where both rules give the same digits, and their negations.
TEST(GeneralNumber, PeerFormatCases) {
  const std::string path = std::string(BMI_PEER_DATA_DIR) + "/format/formatfloat_testcases.txt";
  std::ifstream file(path);
  if (!file) GTEST_SKIP() << "no peer data at " << path;
  std::string line;
  int checked = 0;
  while (std::getline(file, line)) {
    int p = 0;
    char value[128];
    char expected[256];
    if (std::sscanf(line.c_str(), "%%.%dg %127s -> %255s", &p, value, expected) != 3) continue;
    if (p < 1 || p > 17) continue;
    const double v = std::strtod(value, nullptr);
    const Digits exact = Exact(v);
    if (TwoStep(exact, static_cast<std::size_t>(p)) !=
        HalfEven(exact, static_cast<std::size_t>(p))) {
      continue;
    }
    std::string want(expected);
    const std::size_t e = want.find('e');
    if (e != std::string::npos && want.size() - e - 2 < 3)
      want.insert(e + 2, 3 - (want.size() - e - 2), '0');
    EXPECT_EQ(want, Ours(v, p)) << line;
    if (v != 0) {
      EXPECT_EQ("-" + want, Ours(-v, p)) << line;
    }
    ++checked;
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace commands
