// Decimal to double by one 256-bit product of the normalised mantissa and a 128-bit power of ten.
// The truncated power errs by less than the mantissa in the product's last 128 bits, far below
// the rounding bit; only a value that close to a halfway point goes to the exact comparison.
#include "commands/decimal_to_double.h"

#include "commands/midpoint_comparison.h"

namespace commands {
namespace {

struct Product {
  UInt128 high;  // bits 128 to 255
  UInt128 low;   // bits 0 to 127
};

void AddShifted64(Product& x, UInt128 term) {
  // Adds term * 2^64.
  const UInt128 low_part = term << 64;
  x.low += low_part;
  x.high += (term >> 64) + (x.low < low_part ? 1 : 0);
}

Product Multiply(UInt128 m, const Pow10Entry& power) {
  const std::uint64_t m_high = High64(m);
  const std::uint64_t m_low = Low64(m);
  // m_low is 0 unless the mantissa has 20 digits or more.
  Product x{UInt128{m_high} * power.high, m_low != 0 ? UInt128{m_low} * power.low : 0};
  AddShifted64(x, UInt128{m_high} * power.low);
  if (m_low != 0) AddShifted64(x, UInt128{m_low} * power.high);
  return x;
}

enum class Rounding { kDown, kUp, kUndecided };

// The 53 bits kept of the product, how to round them, and their place.
struct Candidate {
  std::uint64_t kept;   // in [2^52, 2^53)
  int binary_exponent;  // the weight of kept's last bit is 2^binary_exponent
  Rounding rounding;
};

Candidate Approximate(UInt128 mantissa, int exponent) {
  const Pow10Entry& power = kPow10[exponent - kPow10MinExponent];
  const int shift = CountLeadingZeros(mantissa);
  const Product x = Multiply(mantissa << shift, power);

  // The product of two normalised factors has its top bit at 255 or 254: 53 bits are kept from
  // the top word, and the s bits below them in that word lead the remainder.
  const std::uint64_t top = High64(x.high);
  const int s = (top >> 63) != 0 ? 11 : 10;
  const std::uint64_t kept = top >> s;
  const std::uint64_t rest = top & ((std::uint64_t{1} << s) - 1);
  const std::uint64_t half = std::uint64_t{1} << (s - 1);
  const std::uint64_t next = Low64(x.high);
  const bool below_rest_nonzero = (next | x.low) != 0;
  // The true product lies in [x, x + mantissa << shift): exact when the power is.
  const bool exact = exponent >= 0;

  Rounding rounding = Rounding::kUndecided;
  if (rest > half || (rest == half && below_rest_nonzero)) {
    rounding = Rounding::kUp;
  } else if (rest + 1 < half || (rest + 1 == half && (exact || next != ~std::uint64_t{0}))) {
    // With next not all ones, adding the error (< 2^128) cannot carry into the top word.
    rounding = Rounding::kDown;
  } else if (exact) {
    rounding = (kept & 1) != 0 ? Rounding::kUp : Rounding::kDown;  // an exact tie: to even
  }
  return {kept, s + 192 + power.binary_exponent - shift, rounding};
}

std::uint64_t Compose(const Candidate& c, bool up) {
  // Normal doubles only: the kept value's hidden bit adds the one missing from the exponent field.
  const int exponent_field_less_one = c.binary_exponent + 52 + 1022;
  return (static_cast<std::uint64_t>(exponent_field_less_one) << 52) + c.kept + (up ? 1 : 0);
}

bool RoundUpByComparison(UInt128 mantissa, int exponent, const Candidate& c) {
  const int order =
      CompareDecimalWithBinary(mantissa, exponent, 2 * c.kept + 1, c.binary_exponent - 1);
  return order > 0 || (order == 0 && (c.kept & 1) != 0);
}

}  // namespace

std::uint64_t DecimalToDoubleBits(UInt128 mantissa, int exponent) noexcept {
  const Candidate c = Approximate(mantissa, exponent);
  if (c.rounding == Rounding::kUndecided) [[unlikely]] {
    return Compose(c, RoundUpByComparison(mantissa, exponent, c));
  }
  return Compose(c, c.rounding == Rounding::kUp);
}

std::uint64_t DecimalToDoubleBitsByComparison(UInt128 mantissa, int exponent) noexcept {
  const Candidate c = Approximate(mantissa, exponent);
  return Compose(c, RoundUpByComparison(mantissa, exponent, c));
}

}  // namespace commands
