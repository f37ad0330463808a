// The text of a single: a short path that takes the six digits straight from the exactly scaled
// value, in front of the full six-digit rounding and general layout, which define the text.
//
// Why the short path gives the same text, for a normal single x = m * 2^b:
// - The full steps scale |x| to six integer digits (|x| * 10^-q for some q), round that to n
//   with halves up, scale n back and lay out the double they get, rounded to 17 and then to 6
//   digits. The scaled-back double is n * 10^q within a few units of 2^-53, so its 17 digits are
//   n's followed by zeros, give or take less than a hundred in the last places: the rounding to
//   6 digits gives n's digits again (a result just below 10^(q + 5) carries back up), and the
//   text depends on the value n * 10^q alone. 10^6 * 10^q and 10^5 * 10^(q + 1) give one text.
// - The scaled value the steps round differs from the exact |x| * 10^-q by the rounding of the
//   power of ten to a double (2^-53 of it), two roundings to 64 bits and one to a double
//   (2^-34 below 2^20): less than 1.8e-10 in all. Near an integer that cannot change n (either
//   side rounds to the same n), and where the steps choose the other power at a decade, n is
//   10^6 at one and 10^5 at the other, the same value. So n is the exact scaled value rounded
//   half up unless that value lies within 2^-32 of a half.
// - The short path scales with the top 64 bits of the power of ten, which leaves the value low by
//   less than 2^-40, and hands everything within 2^-31 of a half to the full steps.
// tests/commands/six_digit_exhaustive_test.cpp holds this against the full steps for every single.
#include "commands/single_text.h"

#include <bit>
#include <cstdint>

#include "commands/general_number.h"
#include "commands/powers_of_ten.h"
#include "commands/six_digit_rounding.h"

namespace commands {
namespace {

__extension__ typedef unsigned __int128 U128;

// floor(e * log10(2)) for |e| < 1650.
constexpr int FloorLog10OfPowerOfTwo(int e) { return (e * 78913) >> 18; }

// A value below 2^21 as its integer part and 64 bits of fraction.
struct Fixed {
  std::uint64_t integer;
  std::uint64_t fraction;
};

// The bits below the point in m * 10^p's 64-bit power: the product m * high is below 2^88 and
// the value below 2^21, so the point lies a few bits into the product's high word.
constexpr int PointShift(int b, int p) { return -(b + PowerOfTenEntry(p).exponent + 64) - 64; }

// m * 2^b * 10^p for a single's significand m, truncated: low by less than 2^-40.
Fixed Scale(std::uint64_t m, int b, int p) {
  const U128 product = U128{m} * PowerOfTenEntry(p).high;
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  const int shift = PointShift(b, p);
  return {high >> shift, high << (64 - shift) | low >> shift};
}

// The decimal exponent estimate of each normal exponent field, and both powers it may scale by.
constexpr bool PointShiftsFit() {
  for (int field = 1; field <= 254; ++field) {
    const int q = FloorLog10OfPowerOfTwo(field - 127) - 5;
    for (const int p : {-q, -q - 1}) {
      if (PointShift(field - 150, p) < 1 || PointShift(field - 150, p) > 63) return false;
    }
  }
  return true;
}
static_assert(PointShiftsFit(), "the point falls inside the high word for every normal single");

// Fractions within this distance of a half (in units of 2^-64) go to the full steps: 2^-31.
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
constexpr std::uint64_t kNearHalf = std::uint64_t{1} << 33;

}  // namespace

namespace detail {

std::size_t FormatSingleByFullSteps(float x, char* out) {
  return FormatGeneralNumber(RoundToSixDigits(x), 6, out);
}

std::size_t FormatSingleShort(float x, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const auto field = static_cast<int>((bits >> 23) & 0xFF);
  if (field == 0 || field == 0xFF) return 0;
  const std::uint64_t m = (bits & 0x7FFFFF) | 0x800000;
  const int b = field - 150;
  // 10^(q + 5) <= 2^(field - 127) <= |x|, so |x| * 10^-q lies in [10^5, 2 * 10^6); from 10^6 on,
  // one power of ten further gives [10^5, 2 * 10^5).
  int q = FloorLog10OfPowerOfTwo(field - 127) - 5;
  Fixed scaled = Scale(m, b, -q);
  if (scaled.integer >= 1000000) {
    ++q;
    scaled = Scale(m, b, -q);
  }
  if (scaled.fraction - (kHalf - kNearHalf) < 2 * kNearHalf) return 0;  // the full steps decide
  std::uint64_t n = scaled.integer + (scaled.fraction >> 63);           // halves up
  int exponent = q + 5;
  if (n == 1000000) {  // 999999.5 and above carry into a seventh digit
    n = 100000;
    ++exponent;
  }
  char* p = out;
  if ((bits >> 31) != 0) *p++ = '-';
  return static_cast<std::size_t>(p - out) + LayOutDigits(n, 6, exponent, p);
}

}  // namespace detail

std::size_t FormatSingle(float x, char* out) {
  const std::size_t length = detail::FormatSingleShort(x, out);
  return length != 0 ? length : detail::FormatSingleByFullSteps(x, out);
}

}  // namespace commands
