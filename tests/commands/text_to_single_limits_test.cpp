// The text path beyond what strtod can check: mantissas of more than 24 significant digits, the
// 25th digit's rounding, the exponent held at 5201, texts of megabytes, and reading no byte past
// the terminating zero and writing none. Expected values come from the exact reference.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "commands/text_to_single.h"
#include "tests/commands/exact_reference.h"
#include "tests/commands/single_bits.h"
#include "tests/support/memory_pages.h"

namespace commands {
namespace {

using testing::BitsOf;
using testing::ReferenceSingle;
using testing::ToFullWidth;

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string result;
  result.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) result += piece;
  return result;
}

void ExpectAsReference(const std::string& text, const std::string& ascii) {
  const std::uint32_t expected = BitsOf(ReferenceSingle(ascii));
  const std::uint32_t actual = BitsOf(TextToSingle(text.c_str()));
  EXPECT_SINGLE_BITS(expected, actual)
      << "text of " << text.size() << " bytes: " << text.substr(0, 80);
}

TEST(TextToSingleLimits, OnlyTwentyFourDigitsCount) {
  // 2^60 + 2^36 + 128 lies on a double midpoint next to a single midpoint: the 24 digits alone
  // tie twice down to 2^60; anything above them rounds up twice. The digits after the 25th are
  // not looked at.
  struct Case {
    const char* text;
    std::uint32_t expected;
  } const cases[] = {
      {"1152921573326323840.00000", 0x5D800000},
      {"1152921573326323840.000001", 0x5D800000},         // 25th digit 1: cut
      {"1152921573326323840.0000049999", 0x5D800000},     // 25th digit 4: cut, the 9s unread
      {"1152921573326323840.000005", 0x5D800001},         // 25th digit 5: up
      {"999999999999999999999999.5", 0x6753C21C},         // carry through all 24 digits: 10^24
      {"-0.0009999999999999999999999995e3", 0xBF800000},  // carry to -1 behind leading zeros
      {"16777216.9999999999999999999", 0x4B800000},
  };
  for (const Case& c : cases) {
    EXPECT_SINGLE_BITS(c.expected, BitsOf(TextToSingle(c.text))) << c.text;
    EXPECT_SINGLE_BITS(c.expected, BitsOf(ReferenceSingle(c.text))) << c.text;
  }
}

TEST(TextToSingleLimits, ExponentIsHeldAt5201) {
  // The written exponent is held; the shift from the point is not. So these leave the true
  // value far behind: 0.1 becomes 0, 1 becomes infinity.
  // Where the held exponent and the shift meet inside the single range, 5201 is seen exactly.
  const std::string tenth = "0." + std::string(5300, '0') + "1e5301";
  const std::string one = "1" + std::string(5300, '0') + "e-5300";
  const std::string held_up = "0." + std::string(5180, '0') + "1e9999";   // 1e(5201 - 5181)
  const std::string held_down = "1" + std::string(5180, '0') + "e-9999";  // 1e(5180 - 5201)
  const struct {
    std::string text;
    std::uint32_t expected;
  } cases[] = {
      {tenth, 0},
      {one, 0x7F800000},
      {held_up, 0x60AD78EC},
      {held_down, 0x1C971DA0},
      {"1e5200", 0x7F800000},
      {"1e-5200", 0},
      {"-1e5201", 0xFF800000},
      {"1e" + std::string(40, '9'), 0x7F800000},
      {"1e-" + std::string(40, '9'), 0},
      {"1e00000000000000000000000000003", 0x447A0000},  // leading zeros of the exponent
      {"0e" + std::string(40, '9'), 0},
  };
  for (const auto& c : cases) {
    EXPECT_SINGLE_BITS(c.expected, BitsOf(TextToSingle(c.text.c_str()))) << c.text.substr(0, 40);
    EXPECT_SINGLE_BITS(c.expected, BitsOf(ReferenceSingle(c.text))) << c.text.substr(0, 40);
  }
}

TEST(TextToSingleLimits, LongMantissasMatchTheReference) {
  std::mt19937_64 rng(99);
  const auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int i = 0; i < 20000; ++i) {
    std::string digits(static_cast<std::size_t>(below(3) == 0 ? below(30) : 0), '0');
    const int significant = 25 + below(40);
    switch (below(4)) {
      case 0:  // 24 nines and a 25th digit that carries through them, or not
        digits += std::string(24, '9') + static_cast<char>('0' + below(10));
        break;
      case 1:  // a 25th digit of 4 or 5 with a tail that must not matter
        for (int k = 0; k < 24; ++k) digits += static_cast<char>('0' + (k == 0 ? 1 : below(10)));
        digits += below(2) == 0 ? '4' : '5';
        digits += std::string(static_cast<std::size_t>(below(10)), below(2) == 0 ? '9' : '0');
        break;
      default:
        for (int k = 0; k < significant; ++k) {
          digits += static_cast<char>('0' + (k == 0 ? 1 + below(9) : below(10)));
        }
    }
    std::string ascii = below(2) == 0 ? "-" : "";
    const auto point = static_cast<std::size_t>(below(static_cast<int>(digits.size()) + 1));
    ascii += digits.substr(0, point) + "." + digits.substr(point);
    if (below(3) != 0) {
      const int limits[] = {45, 100, 6000};
      const int limit = limits[below(3)];
      ascii += "e" + std::to_string(below(2 * limit + 1) - limit);
    }
    ExpectAsReference(below(4) == 0 ? ToFullWidth(ascii) : ascii, ascii);
    if (HasFailure()) return;
  }
}

TEST(TextToSingleLimits, TextsOfMegabytes) {
  const std::size_t n = 1 << 20;
  const struct {
    std::string text;
    std::string ascii;
  } cases[] = {
      {"1" + std::string(n, '0'), "1" + std::string(n, '0')},
      {"0." + std::string(n, '0') + "1", "0." + std::string(n, '0') + "1"},
      {std::string(n, '0') + "1.5", std::string(n, '0') + "1.5"},
      {"1" + std::string(n, '7') + "e-" + std::to_string(n),
       "1" + std::string(n, '7') + "e-" + std::to_string(n)},
      {"1." + std::string(n, '3') + "e2", "1." + std::string(n, '3') + "e2"},
      {"1e" + std::string(n, '9'), "1e" + std::string(n, '9')},
      {"-1e-" + std::string(n, '9'), "-1e-" + std::string(n, '9')},
      {std::string(n, ' ') + "5", "5"},
      {Repeat("\xA1\xA1", n) + "6", "6"},
      {Repeat("\xA3\xB9", n), std::string(n, '9')},
      {"0." + Repeat("\xA3\xB0", n) + "\xA3\xB4", "0." + std::string(n, '0') + "4"},
      {"7" + Repeat("\x81\x81", n), "7"},
      {"8" + std::string(n, '\xFF'), "8"},
  };
  for (const auto& c : cases) ExpectAsReference(c.text, c.ascii);
}

namespace pages = testing_support::pages;

// A text placed so that its terminating zero is the last byte of a read-only page, with an
// inaccessible page behind it: a read past the zero or any write ends the test with a fault.
class GuardedText {
 public:
  explicit GuardedText(const std::string& text) {
    page_ = pages::Size();
    pages_ = (text.size() + 1 + page_ - 1) / page_ + 1;
    base_ = pages::Map(pages_ * page_);
    if (base_ == nullptr) return;
    text_ = base_ + (pages_ - 1) * page_ - (text.size() + 1);
    std::memcpy(text_, text.c_str(), text.size() + 1);
    pages::ReadOnly(base_, (pages_ - 1) * page_);
    pages::NoAccess(base_ + (pages_ - 1) * page_, page_);
  }
  ~GuardedText() {
    if (base_ != nullptr) pages::Unmap(base_, pages_ * page_);
  }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;
  const char* get() const { return text_; }

 private:
  std::size_t page_ = 0;
  std::size_t pages_ = 0;
  char* base_ = nullptr;
  char* text_ = nullptr;
};

TEST(TextToSingleLimits, ReadsNothingPastTheZeroAndWritesNothing) {
  const struct {
    const char* text;
    std::uint32_t expected;
  } cases[] = {
      {"", 0},
      {"\xA3", 0},            // a lone lead byte
      {"5\xA3", 0x40A00000},  // a lone lead byte after the number
      {"5\xFF", 0x40A00000},
      {"1e", 0x3F800000},
      {"1e+", 0x3F800000},
      {"1e\xA3", 0x3F800000},
      {"1e\xA3\xAB", 0x3F800000},  // 1e＋
      {"1.", 0x3F800000},
      {"-", 0},
      {" ", 0},
      {"\xA1\xA1", 0},
      {"\xA3\xB2", 0x40000000},     // ２
      {"2e1\xA3\xB1", 0x523A43B7},  // 2e1１: 2e11
      {"123456789012345678901234567890", 0x6FC77488},
  };
  for (const auto& c : cases) {
    GuardedText guarded(c.text);
    ASSERT_NE(guarded.get(), nullptr);
    EXPECT_SINGLE_BITS(c.expected, BitsOf(TextToSingle(guarded.get()))) << c.text;
  }
}

}  // namespace
}  // namespace commands
