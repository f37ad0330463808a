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
// - The short path scales by the power of ten that brings |x| to [10^5, 10^6), found from the
//   exponent field and, where a power of ten lies inside the field's binade, the significand.
//   It takes the top 64 bits of that power, which leaves the value low by less than 2^-40, and
//   hands everything within 2^-31 of a half to the full steps.
// tests/commands/six_digit_exhaustive_test.cpp holds this against the full steps for every single.
#include "commands/single_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "commands/big_integer.h"
#include "commands/general_number.h"
#include "commands/powers_of_ten.h"
#include "commands/six_digit_rounding.h"

namespace commands {
namespace {

__extension__ typedef unsigned __int128 U128;

// floor(e * log10(2)) for |e| < 1650.
constexpr int FloorLog10OfPowerOfTwo(int e) { return (e * 78913) >> 18; }

// The bits below the point in m * 10^p's 64-bit power: the product m * high is below 2^88 and
// the value below 2^21, so the point lies a few bits into the product's high word.
constexpr int PointShift(int b, int p) { return -(b + PowerOfTenEntry(p).exponent + 64) - 64; }

// The least significand m with m * 2^(field - 150) >= 10^t, 10^t being the first power of ten
// above 2^(field - 127); 2^24 when that power lies beyond the field's binade.
constexpr std::uint32_t Threshold(int field) {
  const int e = field - 127;
  const int t = FloorLog10OfPowerOfTwo(e) + 1;
  // m >= 10^t * 2^(23 - e): whole for t >= 0 and e <= 23; else the quotient is rounded up, and
  // for t < 0 (a power of two over one of ten) it is never whole.
  BigInteger bound(1);
  bool inexact = t < 0;
  if (t >= 0) bound.MultiplyByPowerOfTen(t);
  if (e <= 23) {
    bound.ShiftLeft(23 - e);
  } else {
    for (int i = 0; i < e - 23; ++i) {
      inexact = inexact || (bound.Bits64(0) & 1) != 0;
      bound.DivideBy(2);
    }
  }
  for (int i = 0; i < -t; ++i) bound.DivideBy(10);
  if (bound.BitLength() > 24) return 1u << 24;
  const std::uint64_t m = bound.Bits64(0) + (inexact ? 1 : 0);
  return m > (1u << 24) ? 1u << 24 : static_cast<std::uint32_t>(m);
}

// How the singles of one exponent field are scaled: 10^-q for the q of the significands below
// the threshold, and 10^-(q + 1) for those from it on.
struct FieldScale {
  std::uint64_t power[2];  // the top 64 bits of the power of ten
  std::uint32_t threshold;
  std::uint8_t shift[2];    // the bits below the point in the product
  std::int8_t exponent[2];  // q + 5: the decimal exponent of the first of the six digits
};

struct FieldScales {
  FieldScale field[256];  // the normal fields, 1 to 254
};

constexpr FieldScales MakeFieldScales() {
  FieldScales scales{};
  for (int field = 1; field <= 254; ++field) {
    // 10^(q + 5) <= 2^(field - 127) <= |x| < 2 * 10^(q + 6), so below the threshold, where
    // |x| < 10^(q + 6), |x| * 10^-q lies in [10^5, 10^6), and from it on |x| * 10^-(q + 1) in
    // [10^5, 2 * 10^5).
    const int q = FloorLog10OfPowerOfTwo(field - 127) - 5;
    FieldScale& scale = scales.field[field];
    for (int up = 0; up < 2; ++up) {
      const int p = -(q + up);
      scale.power[up] = PowerOfTenEntry(p).high;
      scale.shift[up] = static_cast<std::uint8_t>(PointShift(field - 150, p));
      scale.exponent[up] = static_cast<std::int8_t>(q + up + 5);
    }
    scale.threshold = Threshold(field);
  }
  return scales;
}

constexpr FieldScales kFieldScales = MakeFieldScales();

constexpr bool PointShiftsFit() {
  for (int field = 1; field <= 254; ++field) {
    for (const std::uint8_t shift : kFieldScales.field[field].shift) {
      if (shift < 1 || shift > 63) return false;
    }
  }
  return true;
}
static_assert(PointShiftsFit(), "the point falls inside the high word for every normal single");

// Fractions within this distance of a half (in units of 2^-64) go to the full steps: 2^-31.
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
constexpr std::uint64_t kNearHalf = std::uint64_t{1} << 33;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two digits of n < 100, the first in the lower byte.
std::uint64_t Pair(std::uint64_t n) {
  return static_cast<unsigned char>(kDigitPairs[2 * n]) |
         std::uint64_t{static_cast<unsigned char>(kDigitPairs[2 * n + 1])} << 8;
}

// The six digits of 10^5 <= n < 10^6, the first in the lowest byte. n / 10^4 with 40 bits of
// fraction, from the reciprocal rounded up, is high by less than n * 2^-40 < 10^-6: its integer
// part and the four digits after its point are n's, and each 100 times the fraction brings two
// of them above the point.
std::uint64_t SixDigits(std::uint64_t n) {
  constexpr int kBits = 40;
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << kBits) - 1;
  constexpr std::uint64_t kReciprocal = ((std::uint64_t{1} << kBits) + 9999) / 10000;
  std::uint64_t y = n * kReciprocal;
  const std::uint64_t first = Pair(y >> kBits);
  y = (y & kFraction) * 100;
  const std::uint64_t second = Pair(y >> kBits);
  y = (y & kFraction) * 100;
  return first | second << 16 | Pair(y >> kBits) << 32;
}

// The bytes 0 to k - 1 of a word, k <= 7.
constexpr std::uint64_t Low(int k) { return (std::uint64_t{1} << (8 * k)) - 1; }

// The general layout with 6 digits of n (six digits) * 10^(exponent - 5), as the bytes of one
// 128-bit word, the first in the lowest, and its length; the bytes after the text are not
// cleared. The fixed form, that of every index, fits 64 bits with its sign.
U128 LayOutSixDigits(std::uint64_t n, int exponent, bool negative, int& length) {
  const std::uint64_t digits = SixDigits(n);
  // The first digit is not 0, so fewer than six trailing digits are.
  const int significant = 6 - std::countl_zero((digits ^ 0x303030303030u) << 16) / 8;
  U128 text = 0;
  if (exponent >= 0 && exponent < 6) [[likely]] {
    // The whole part, the point and the rest; the point goes with the zeros when they are all
    // that follows.
    const int whole = exponent + 1;
    std::uint64_t fixed = (digits & Low(whole)) | std::uint64_t{'.'} << (8 * whole) |
                          (digits >> (8 * whole)) << (8 * whole + 8);
    length = significant <= whole ? whole : significant + 1;
    if (negative) {
      fixed = fixed << 8 | '-';
      ++length;
    }
    return fixed;
  }
  if (exponent >= -4 && exponent < 0) {
    const int lead = 1 - exponent;  // "0." and the zeros after the point
    text = (0x303030302E30u & Low(lead)) | U128{digits} << (8 * lead);
    length = lead + significant;
  } else {
    const int magnitude = exponent < 0 ? -exponent : exponent;  // at most 45
    const std::uint64_t mantissa = significant > 1 ? (digits & 0xFF) | std::uint64_t{'.'} << 8 |
                                                         (digits >> 8 & Low(significant - 1)) << 16
                                                   : digits & 0xFF;
    const int mantissa_length = significant > 1 ? significant + 1 : 1;
    const std::uint64_t power = 'e' | static_cast<std::uint64_t>(exponent < 0 ? '-' : '+') << 8 |
                                std::uint64_t{'0'} << 16 |
                                Pair(static_cast<std::uint64_t>(magnitude)) << 24;
    text = mantissa | U128{power} << (8 * mantissa_length);
    length = mantissa_length + 5;
  }
  if (negative) {
    text = text << 8 | '-';
    ++length;
  }
  return text;
}

void Store(U128 text, char* out) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &text, sizeof text);
  } else {
    for (std::size_t i = 0; i < sizeof text; ++i) out[i] = static_cast<char>(text >> (8 * i));
  }
}

}  // namespace

namespace detail {

std::size_t FormatSingleByFullSteps(float x, char* out) {
  return FormatGeneralNumber(RoundToSixDigits(x), 6, out);
}

std::size_t FormatSingleShort(float x, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const auto field = (bits >> 23) & 0xFF;
  if (field == 0 || field == 0xFF) return 0;
  const FieldScale& scale = kFieldScales.field[field];
  const std::uint64_t m = (bits & 0x7FFFFF) | 0x800000;
  const int up = m >= scale.threshold ? 1 : 0;
  // m * 2^b * 10^-q truncated, as an integer part and 64 bits of fraction.
  const U128 product = U128{m} * scale.power[up];
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  const int shift = scale.shift[up];
  const std::uint64_t integer = high >> shift;
  const std::uint64_t fraction = high << (64 - shift) | low >> shift;
  if (fraction - (kHalf - kNearHalf) < 2 * kNearHalf) return 0;  // the full steps decide
  std::uint64_t n = integer + (fraction >> 63);                  // halves up
  int exponent = scale.exponent[up];
  if (n == 1000000) [[unlikely]] {  // 999999.5 and above carry into a seventh digit
    n = 100000;
    ++exponent;
  }
  int length = 0;
  Store(LayOutSixDigits(n, exponent, (bits >> 31) != 0, length), out);
  return static_cast<std::size_t>(length);
}

}  // namespace detail

std::size_t FormatSingle(float x, char* out) {
  const std::size_t length = detail::FormatSingleShort(x, out);
  return length != 0 ? length : detail::FormatSingleByFullSteps(x, out);
}

}  // namespace commands
