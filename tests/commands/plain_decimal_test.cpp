// The short way for plain decimals against the full path, bit for bit: every text of up to three
// bytes, every text of four bytes over the bytes that steer the reading, and digit runs up to and
// past the seven digits the short way takes; TextToSingle and the command agree with the full
// path on all of them, wherever the short way declines.
#include "commands/plain_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/text_to_single.h"
#include "commands/to_single.h"
#include "frame/values/typed_value.h"
#include "tests/commands/single_bits.h"

namespace commands {
namespace {

using testing::BitsOf;

class PlainDecimalTest : public ::testing::Test {
 protected:
  // The text (zero-terminated) read every way; the full path decides.
  void Check(const std::string& text) {
    const std::uint32_t full = BitsOf(detail::TextToSingleByFullPath(text.c_str()));
    float single = 0;
    const bool plain = PlainDecimalToSingle(text.c_str(), single);
    accepted_ += plain;
    const frame::TypedValue argument = frame::TypedValue::Text(text.c_str());
    const std::uint32_t command = frame::CallCommand(ToSingle, argument).Low();
    if ((plain && BitsOf(single) != full) || BitsOf(TextToSingle(text.c_str())) != full ||
        command != full) {
      if (++failures_ <= 10) {
        std::string hex;
        for (const char byte : text) {
          char pair[4];
          std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned char>(byte));
          hex += pair;
        }
        ADD_FAILURE() << "text " << hex << (plain ? "(short way) " : "") << "full path "
                      << testing::DescribeSingle(full) << ", short way "
                      << testing::DescribeSingle(BitsOf(single)) << ", command "
                      << testing::DescribeSingle(command);
      }
    }
  }

  int failures_ = 0;
  long long accepted_ = 0;
};

// The bytes that decide how a text is read: every digit, the point, the exponent letters, signs
// and spaces, the bytes next to the digits, full-width leads and second bytes (digits, point,
// letters, signs and their neighbours), a GBK character that ends a number (米 is C3 D7),
// control characters and the extremes.
std::string SteeringBytes() {
  return "0123456789.eEdD+- \t/:x#\x01\x7F\x80\xA0\xA1\xA3\xAB\xAD\xAE\xAF\xB0\xB5\xB9\xBA"
         "\xC3\xC4\xC5\xD7\xE4\xE5\xFF";
}

TEST_F(PlainDecimalTest, EveryTextOfUpToThreeBytes) {
  std::string text;
  Check(text);
  for (unsigned a = 1; a < 256; ++a) {
    for (unsigned b = 0; b < 256; ++b) {
      for (unsigned c = 0; c < 256; ++c) {
        // A zero byte ends the text: the shorter texts come from b or c being 0, once each.
        if (b == 0 && c != 0) continue;
        text.assign({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
        text.resize(b == 0 ? 1 : c == 0 ? 2 : 3);
        Check(text);
      }
    }
  }
  EXPECT_EQ(0, failures_);
}

TEST_F(PlainDecimalTest, EveryFourByteTextOfTheSteeringBytes) {
  const std::string bytes = SteeringBytes();
  for (const char a : bytes) {
    for (const char b : bytes) {
      for (const char c : bytes) {
        for (const char d : bytes) {
          Check({a, b, c, d});
        }
      }
    }
  }
  EXPECT_EQ(0, failures_);
  // "60", "1.75", "６０", "1.7米" and their like take the short way.
  EXPECT_GT(accepted_, 10000);
}

// Runs of up to nine characters of digits and points in both forms, then the end or something
// that may or may not go on with the number: the short way takes at most seven digits.
TEST_F(PlainDecimalTest, DigitRunsAroundTheLimit) {
  const std::vector<std::string> units = {"0", "9", ".", "\xA3\xB5"};  // ５
  // the end, an exponent, a letter, a full-width Ｅ with a digit, a full-width and an ASCII digit
  const std::vector<std::string> endings = {"", "e1", "x", "\xA3\xC5\x31", "\xA3\xB0", "5"};
  std::vector<std::string> runs = {""};
  for (int length = 1; length <= 9; ++length) {
    std::vector<std::string> longer;
    for (const std::string& run : runs) {
      for (const std::string& unit : units) longer.push_back(run + unit);
    }
    runs.swap(longer);
    for (const std::string& run : runs) {
      for (const std::string& ending : endings) Check(run + ending);
    }
  }
  EXPECT_EQ(0, failures_);
}

// Which texts the short way takes: plain decimals in both forms, whatever ends them; it leaves
// signs, white space, exponents and more than seven digits to the full path.
TEST(PlainDecimal, TakesPlainDecimalsOnly) {
  const struct {
    const char* text;
    bool plain;
    float value;
  } cases[] = {
      // clang-format off
      {"60", true, 60.0f},
      {"1.75", true, 1.75f},
      {"\xA3\xB6\xA3\xB0", true, 60.0f},                  // ６０
      {"1.7\xC3\xD7", true, 1.7f},                        // 1.7米
      {"\xA3\xB1\xA3\xAE\xA3\xB7\xA3\xB5", true, 1.75f},  // １．７５
      {"1\xA3\xAE" "5", true, 1.5f},                     // 1．5
      {"19.5918", true, 19.5918f},
      {".5", true, 0.5f},
      {"5.", true, 5.0f},
      {"1.2.3", true, 1.2f},
      {"60kg", true, 60.0f},
      {"0.000001", true, 1e-6f},
      {"1234567", true, 1234567.0f},
      {"12345678", false, 0},
      {"0.0000001", false, 0},  // eight digits, the first zero among them
      {"-60", false, 0},
      {" 60", false, 0},
      {"\xA1\xA1" "60", false, 0},  // 　60
      {"1e3", false, 0},
      {"1E3", false, 0},
      {"1d3", false, 0},
      {"1\xA3\xC5" "3", false, 0},  // 1Ｅ3
      {"1ex", false, 0},
      {"", false, 0},
      {".", false, 0},
      {"abc", false, 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    float single = -1;
    EXPECT_EQ(c.plain, PlainDecimalToSingle(c.text, single)) << c.text;
    if (c.plain) {
      EXPECT_EQ(BitsOf(c.value), BitsOf(single)) << c.text;
    }
  }
}

}  // namespace
}  // namespace commands
