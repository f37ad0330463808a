// A binary floating-point number with a 64-bit significand and a 15-bit exponent: the value set
// of the x87 extended format, computed in software so that every result is the same everywhere.
#pragma once

#include <bit>
#include <cstdint>

namespace frame {

// Every operation is exact and then rounded once to nearest, ties to even, as the x87 unit does
// with a 64-bit precision and all exceptions masked: overflow gives an infinity, underflow a
// denormal or zero, and an invalid operation (0/0, inf-inf, 0*inf, inf/inf) the default NaN. A
// NaN operand comes back quieted; of two NaN operands the one with the larger significand wins.
// Nothing here reads or changes the processor's floating-point state.
class Extended {
 public:
  constexpr Extended() = default;  // +0

  // Exact. A signaling NaN is quieted on the way in, as loading it onto the x87 stack does.
  static constexpr Extended FromDouble(double x);
  static Extended FromFloat(float x) { return FromDouble(static_cast<double>(x)); }
  static Extended FromInt64(std::int64_t x);
  static Extended FromUint64(std::uint64_t x);

  // The stored encoding: sign bit and 15-bit biased exponent, then the significand with its
  // explicit integer bit. Only canonical encodings belong here (integer bit set exactly when the
  // exponent is neither 0 nor all ones, set for infinities and NaNs).
  static constexpr Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    Extended x;
    x.sign_exponent_ = sign_exponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t SignExponent() const { return sign_exponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  // The x87 "real indefinite": negative, quiet, only the top fraction bit set.
  static constexpr Extended DefaultNaN() { return FromBits(0xFFFF, 0xC000000000000000u); }
  static constexpr Extended Infinity(bool negative) {
    return FromBits(negative ? 0xFFFF : 0x7FFF, 0x8000000000000000u);
  }

  bool IsNegative() const { return (sign_exponent_ & 0x8000u) != 0; }
  bool IsNaN() const { return BiasedExponent() == 0x7FFF && (significand_ << 1) != 0; }
  bool IsInfinite() const { return BiasedExponent() == 0x7FFF && (significand_ << 1) == 0; }
  bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }

  Extended Negated() const { return FromBits(sign_exponent_ ^ 0x8000u, significand_); }
  Extended Abs() const { return FromBits(sign_exponent_ & 0x7FFFu, significand_); }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);

  // IEEE comparisons: a NaN is unordered with everything, itself included, and -0 equals +0.
  enum class Order { kLess, kEqual, kGreater, kUnordered };
  friend Order Compare(Extended a, Extended b);
  friend bool operator==(Extended a, Extended b) { return Compare(a, b) == Order::kEqual; }
  friend bool operator<(Extended a, Extended b) { return Compare(a, b) == Order::kLess; }
  friend bool operator>(Extended a, Extended b) { return Compare(a, b) == Order::kGreater; }
  friend bool operator<=(Extended a, Extended b) {
    const Order order = Compare(a, b);
    return order == Order::kLess || order == Order::kEqual;
  }
  friend bool operator>=(Extended a, Extended b) {
    const Order order = Compare(a, b);
    return order == Order::kGreater || order == Order::kEqual;
  }

  // Rounded to nearest even, with double subnormals and overflow to infinity. A NaN keeps its
  // sign and the top of its payload and comes out quiet.
  double ToDouble() const;

  // Toward zero. A NaN, an infinity or a value outside the 64-bit range gives the x87 "integer
  // indefinite", the most negative 64-bit value.
  std::int64_t TruncateToInt64() const;

 private:
  int BiasedExponent() const { return sign_exponent_ & 0x7FFF; }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

constexpr Extended Extended::FromDouble(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto sign = static_cast<std::uint16_t>((bits >> 48) & 0x8000);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  if (biased == 0x7FF) {
    const std::uint64_t quiet = fraction == 0 ? 0 : std::uint64_t{1} << 62;
    return FromBits(static_cast<std::uint16_t>(sign | 0x7FFF),
                    kIntegerBit | quiet | (fraction << 11));
  }
  if (biased != 0) {
    return FromBits(static_cast<std::uint16_t>(sign | (biased - 1023 + 16383)),
                    kIntegerBit | (fraction << 11));
  }
  if (fraction == 0) return FromBits(sign, 0);
  // A double subnormal is a normal number here: its top bit moves to the integer bit.
  const int shift = std::countl_zero(fraction);
  return FromBits(static_cast<std::uint16_t>(sign | (16383 + 63 - 1074 - shift)),
                  fraction << shift);
}

}  // namespace frame
