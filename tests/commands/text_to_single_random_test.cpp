// The text path against the C library on generated texts of at most 24 significant digits, where
// the conversion is exact: the result must be (float)strtod of an ASCII rendering of the number,
// also where that differs from strtof because the double lands on a single midpoint.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/text_to_single.h"
#include "tests/commands/exact_reference.h"
#include "tests/commands/single_bits.h"

namespace commands {
namespace {

using testing::BitsOf;

struct Sample {
  std::string text;   // as typed: white space, full-width forms, junk
  std::string ascii;  // the same number for strtod
};

// Junk that cannot continue any number it follows.
// clang-format off
const char* const kJunk[] = {
    "kg", "\xC3\xD7" /* 米 */, " 5", "x", ",75", "-3", "+1", "#INF", "\xA3", "\x81\x30",
    "\xA3\x30", "\xA1\xA1\x35" /* 　5 */, "\xA3\xA5" /* ％ */, "e", "ex", "E+", "d-x", "e+-1",
    "\xA3\xC5" /* Ｅ */, "\xA3\xE4\xA3\xAB" /* ｄ＋ */,
};
// clang-format on
const char* const kSpace[] = {" ", "\t", "\n", "\v", "\f", "\r", "\xA1\xA1"};

class TextGenerator {
 public:
  explicit TextGenerator(std::uint64_t seed) : rng_(seed) {}

  Sample Next() {
    Sample s;
    const double shares[] = {0.0, 0.0, 0.3, 1.0};
    full_width_ = shares[Below(4)];
    for (int n = Below(3); n > 0; --n) s.text += kSpace[Below(7)];
    if (const char sign = "\0+-\0"[Below(4)]; sign != 0) Put(s, sign);
    Mantissa(s);
    if (Chance(0.6)) Exponent(s);
    if (Chance(0.5)) s.text += kJunk[Below(sizeof kJunk / sizeof *kJunk)];
    return s;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  void PutText(std::string& text, char c) {
    if (c > ' ' && c <= '~' && Chance(full_width_)) {
      text += '\xA3';
      text += static_cast<char>(static_cast<unsigned char>(c) + 0x80);
    } else {
      text += c;
    }
  }
  void Put(Sample& s, char c) {
    PutText(s.text, c);
    s.ascii += c;
  }

  void Mantissa(Sample& s) {
    std::string digits(Chance(0.3) ? static_cast<std::size_t>(1 + Below(6)) : 0u, '0');
    const int significant = Chance(0.03) ? 0 : 1 + Below(24);
    for (int i = 0; i < significant; ++i) {
      digits += static_cast<char>('0' + (i == 0 ? 1 + Below(9) : Below(10)));
    }
    if (Chance(0.2)) {  // trailing zeros, still within 24 significant digits
      for (int n = Below(25 - significant); n > 0; --n) digits += '0';
    }
    if (digits.empty()) digits = "0";
    const std::size_t point =
        Chance(0.7) ? static_cast<std::size_t>(Below(static_cast<int>(digits.size()) + 1))
                    : std::string::npos;
    for (std::size_t i = 0; i <= digits.size(); ++i) {
      if (i == point) Put(s, '.');
      if (i < digits.size()) Put(s, digits[i]);
    }
  }

  void Exponent(Sample& s) {
    PutText(s.text, "eEdD"[Below(4)]);
    s.ascii += 'e';
    if (const char sign = "\0+-\0"[Below(3)]; sign != 0) Put(s, sign);
    const int limits[] = {9, 45, 400, 5200};
    const int magnitude = Below(limits[Below(4)] + 1);
    std::string digits(static_cast<std::size_t>(Chance(0.1) ? Below(4) : 0), '0');
    digits += std::to_string(magnitude);
    for (const char c : digits) Put(s, c);
  }

  std::mt19937_64 rng_;
  double full_width_ = 0;
};

float ByWayOfDouble(const std::string& ascii) {
  return static_cast<float>(std::strtod(ascii.c_str(), nullptr));
}

TEST(TextToSingleRandom, MatchesStrtodThenFloatOnAMillionTexts) {
  TextGenerator generator(20240611);
  int failures = 0;
  for (int i = 0; i < 1000000 && failures < 20; ++i) {
    const Sample s = generator.Next();
    const std::uint32_t expected = BitsOf(ByWayOfDouble(s.ascii));
    const std::uint32_t actual = BitsOf(TextToSingle(s.text.c_str()));
    if (actual != expected) {
      ++failures;
      ADD_FAILURE() << "text \"" << s.text << "\", ascii \"" << s.ascii << "\": expected "
                    << testing::DescribeSingle(expected) << ", got "
                    << testing::DescribeSingle(actual);
    }
  }
  EXPECT_EQ(failures, 0);
}

// Decimals at and around the doubles next to single midpoints, where rounding twice and
// rounding once differ: "%.17g" of a midpoint rounds to that midpoint as a double.
TEST(TextToSingleRandom, FollowsTheDoubleNextToSingleMidpoints) {
  std::mt19937_64 rng(7);
  int failures = 0;
  int twice_differs_from_once = 0;
  for (int i = 0; i < 50000 && failures < 20; ++i) {
    // Any positive finite single below the largest, subnormals included.
    const auto bits = static_cast<std::uint32_t>(rng() % 0x7F7FFFFFu);
    const double low = std::bit_cast<float>(bits);
    const double high = std::bit_cast<float>(bits + 1);
    const double midpoint = (low + high) / 2;  // exact: a single midpoint is a double
    for (const double value :
         {midpoint, std::nextafter(midpoint, 0.0), std::nextafter(midpoint, HUGE_VAL)}) {
      for (const int digits : {17, 20, 24}) {
        char text[64];
        std::snprintf(text, sizeof text, "%s%.*g", (rng() & 1) != 0 ? "-" : "", digits, value);
        const float expected = ByWayOfDouble(text);
        if (BitsOf(expected) != BitsOf(std::strtof(text, nullptr))) ++twice_differs_from_once;
        if (BitsOf(TextToSingle(text)) != BitsOf(expected)) {
          ++failures;
          ADD_FAILURE() << text << ": expected " << testing::DescribeSingle(BitsOf(expected))
                        << ", got " << testing::DescribeSingle(BitsOf(TextToSingle(text)));
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
  // Without many texts of this kind the test would not show the double rounding.
  EXPECT_GT(twice_differs_from_once, 5000);
}

// Plain mantissas at every exponent that the exact floating-point paths take, and around the
// mantissa limits of those paths (2^24 and 2^53).
TEST(TextToSingleRandom, SmallMantissasAtEveryExponent) {
  std::mt19937_64 rng(11);
  int failures = 0;
  for (int e = -30; e <= 30 && failures < 20; ++e) {
    for (int i = 0; i < 4000; ++i) {
      const int bits = 1 + static_cast<int>(rng() % 54);
      std::uint64_t m = rng() >> (64 - bits);
      if (i % 8 == 0) m = (std::uint64_t{1} << (i % 16 == 0 ? 24 : 53)) + rng() % 5 - 2;
      const std::string text = std::to_string(m) + "e" + std::to_string(e);
      const std::uint32_t expected = BitsOf(ByWayOfDouble(text));
      if (BitsOf(TextToSingle(text.c_str())) != expected) {
        ++failures;
        ADD_FAILURE() << text << ": expected " << testing::DescribeSingle(expected);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// Byte sequences of every kind, heavy in the bytes that fold to parts of numbers, against the
// plain reference: a folded copy, the number cut out of it, computed exactly.
TEST(TextToSingleRandom, ArbitraryBytesMatchTheFoldedCopy) {
  std::mt19937_64 rng(5);
  const std::string ascii = "0123456789012345.+-eEdD \t\nx#";
  const unsigned char trails[] = {0xB0, 0xB1, 0xB5, 0xB9, 0xAE, 0xAB, 0xAD, 0xC5,
                                  0xE5, 0xC4, 0xE4, 0xA1, 0xA0, 0xFF, 0x31, 0x80};
  int failures = 0;
  for (int i = 0; i < 100000 && failures < 20; ++i) {
    std::string text;
    for (auto n = rng() % 16; n > 0; --n) {
      switch (rng() % 8) {
        case 0:
          text += static_cast<char>(0xA3);
          text += static_cast<char>(trails[rng() % sizeof trails]);
          break;
        case 1:
          text += "\xA1\xA1";
          break;
        case 2:
          text += static_cast<char>(0x80 + rng() % 0x80);  // a lead byte, often left alone
          break;
        default:
          text += ascii[rng() % ascii.size()];
      }
    }
    const std::uint32_t expected = BitsOf(testing::ReferenceTextToSingle(text));
    const std::uint32_t actual = BitsOf(TextToSingle(text.c_str()));
    if (actual != expected) {
      ++failures;
      ADD_FAILURE() << "\"" << text << "\": expected " << testing::DescribeSingle(expected)
                    << ", got " << testing::DescribeSingle(actual);
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(TextToSingleRandom, PeerDoubleRoundingCasesFollowStrtod) {
  std::ifstream file(BMI_PEER_DATA_DIR "/double_rounding_cases.tsv");
  if (!file) GTEST_SKIP() << "no peer data in " BMI_PEER_DATA_DIR;
  std::string line;
  std::getline(file, line);  // header
  int rows = 0;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string text, f64, f32_direct, f32_from_f64;
    std::getline(fields, text, '\t');
    std::getline(fields, f64, '\t');
    std::getline(fields, f32_direct, '\t');
    std::getline(fields, f32_from_f64, '\t');
    const auto expected = static_cast<std::uint32_t>(std::stoul(f32_from_f64, nullptr, 16));
    ASSERT_NE(expected, std::stoul(f32_direct, nullptr, 16)) << text;
    EXPECT_SINGLE_BITS(expected, BitsOf(TextToSingle(text.c_str()))) << text;
    EXPECT_SINGLE_BITS(expected, BitsOf(ByWayOfDouble(text))) << text;
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace commands
