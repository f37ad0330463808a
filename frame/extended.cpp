// Software arithmetic of the extended format: operands are unpacked to an integer significand and
// a power of two, combined exactly in 128 bits (with a sticky bit for what lies below), and
// rounded once.
#include "frame/extended.h"

#include <bit>
#include <utility>

namespace frame {
namespace {

__extension__ typedef unsigned __int128 U128;

constexpr int kBias = 16383;
constexpr int kMaxBiased = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// A finite non-zero value: significand * 2^exponent, the significand's top bit set.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(Extended x) {
  const int biased = x.SignExponent() & 0x7FFF;
  std::uint64_t significand = x.Significand();
  // Denormals have the exponent of the smallest normal; shift them up to full width.
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  const int exponent = (biased == 0 ? 1 : biased) - kBias - 63 - shift;
  return {x.IsNegative(), exponent, significand};
}

int TopBit(U128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  if (high != 0) return 127 - std::countl_zero(high);
  return 63 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// A value rounded to a binary format: the significand as the format stores it apart from any
// hidden bit, and the biased exponent (0 for subnormals and zero, max_biased for an overflow).
struct Rounded {
  std::uint64_t significand;
  int biased;
};

// Rounds m * 2^exponent (m > 0; its lowest bit may stand for a sticky rest as long as it lies
// below the rounding position) to `precision` bits, nearest even, with gradual underflow.
Rounded RoundToFormat(U128 m, int exponent, int precision, int bias, int max_biased) {
  const int top = TopBit(m);
  int biased = exponent + top + bias;
  int shift = top - (precision - 1);
  if (biased < 1) {  // subnormal: the significand is fixed to the smallest exponent
    shift += 1 - biased;
    biased = 0;
  }
  U128 significand;
  if (shift <= 0) {
    significand = m << -shift;
  } else if (shift > 128) {
    significand = 0;  // below half the smallest denormal
  } else {
    const U128 kept = shift == 128 ? 0 : m >> shift;
    const U128 rest = m - (shift == 128 ? 0 : kept << shift);
    const U128 half = U128{1} << (shift - 1);
    significand = kept;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++significand;
  }
  const U128 limit = U128{1} << (precision - 1);
  if (significand >> precision != 0) {
    // The rounding carried out of the top: the significand is a power of two again.
    significand = limit;
    ++biased;
  } else if (biased == 0 && significand >= limit) {
    biased = 1;  // a denormal rounded up to the smallest normal
  }
  if (biased >= max_biased) return {0, max_biased};
  return {static_cast<std::uint64_t>(significand), biased};
}

Extended Pack(bool negative, U128 m, int exponent) {
  const Rounded r = RoundToFormat(m, exponent, 64, kBias, kMaxBiased);
  if (r.biased == kMaxBiased) return Extended::Infinity(negative);
  const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
  return Extended::FromBits(static_cast<std::uint16_t>(sign | r.biased), r.significand);
}

Extended Zero(bool negative) { return Extended::FromBits(negative ? 0x8000 : 0, 0); }

Extended Quieted(Extended x) {
  return Extended::FromBits(x.SignExponent(), x.Significand() | kQuietBit);
}

// At least one operand is a NaN.
Extended PropagateNaN(Extended a, Extended b) {
  if (!b.IsNaN()) return Quieted(a);
  if (!a.IsNaN()) return Quieted(b);
  if (a.Significand() != b.Significand()) {
    return Quieted(a.Significand() > b.Significand() ? a : b);
  }
  // Equal payloads: the unit keeps the positive one.
  return Quieted(a.IsNegative() ? b : a);
}

bool MagnitudeLess(const Unpacked& a, const Unpacked& b) {
  return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

// Both operands finite and non-zero.
Extended AddFinite(Unpacked a, Unpacked b) {
  if (MagnitudeLess(a, b)) std::swap(a, b);
  // The larger significand sits at bits 125..62, leaving room for a carry and 62 guard bits;
  // what the smaller one loses past bit 0 is kept as a sticky bit there.
  constexpr int kGuard = 62;
  const U128 large = U128{a.significand} << kGuard;
  U128 small = U128{b.significand} << kGuard;
  const int distance = a.exponent - b.exponent;
  if (distance >= 127) {
    small = 1;
  } else if (distance > 0) {
    const bool lost = (small & ((U128{1} << distance) - 1)) != 0;
    small = (small >> distance) | (lost ? 1 : 0);
  }
  if (a.negative == b.negative) return Pack(a.negative, large + small, a.exponent - kGuard);
  const U128 difference = large - small;
  if (difference == 0) return Zero(false);  // x - x is +0 when rounding to nearest
  return Pack(a.negative, difference, a.exponent - kGuard);
}

Extended Add(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  if (a.IsInfinite() || b.IsInfinite()) {
    if (a.IsInfinite() && b.IsInfinite() && a.IsNegative() != b.IsNegative()) {
      return Extended::DefaultNaN();
    }
    return a.IsInfinite() ? a : b;
  }
  if (a.IsZero() && b.IsZero()) return Zero(a.IsNegative() && b.IsNegative());
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  return AddFinite(Unpack(a), Unpack(b));
}

}  // namespace

Extended Extended::FromDouble(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    if (fraction == 0) return Infinity(negative);
    const auto sign_exponent = static_cast<std::uint16_t>(negative ? 0xFFFF : 0x7FFF);
    return FromBits(sign_exponent, kIntegerBit | kQuietBit | (fraction << 11));
  }
  if (biased == 0 && fraction == 0) return Zero(negative);
  const std::uint64_t significand = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  return Pack(negative, significand, (biased == 0 ? 1 : biased) - 1023 - 52);
}

Extended Extended::FromFloat(float x) {
  // Every single is a double, and a signaling NaN keeps its payload's top bits either way.
  return FromDouble(static_cast<double>(x));
}

Extended Extended::FromUint64(std::uint64_t x) {
  if (x == 0) return Zero(false);
  return Pack(false, x, 0);
}

Extended Extended::FromInt64(std::int64_t x) {
  // The magnitude of the most negative value does not fit an int64, but it fits a uint64.
  const std::uint64_t magnitude =
      x < 0 ? ~static_cast<std::uint64_t>(x) + 1 : static_cast<std::uint64_t>(x);
  const Extended result = FromUint64(magnitude);
  return x < 0 ? result.Negated() : result;
}

Extended operator+(Extended a, Extended b) { return Add(a, b); }

Extended operator-(Extended a, Extended b) {
  // The NaN rule sees the operands as they are, not with b's sign flipped.
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  return Add(a, b.Negated());
}

Extended operator*(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInfinite() || b.IsInfinite()) {
    if (a.IsZero() || b.IsZero()) return Extended::DefaultNaN();
    return Extended::Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  return Pack(negative, U128{x.significand} * y.significand, x.exponent + y.exponent);
}

Extended operator/(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInfinite()) return b.IsInfinite() ? Extended::DefaultNaN() : Extended::Infinity(negative);
  if (b.IsInfinite()) return Zero(negative);
  if (b.IsZero()) return a.IsZero() ? Extended::DefaultNaN() : Extended::Infinity(negative);
  if (a.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // A 64-bit quotient: the dividend is shifted so that x/y lands in [2^63, 2^64).
  const int shift = x.significand >= y.significand ? 63 : 64;
  const U128 dividend = U128{x.significand} << shift;
  const U128 quotient = dividend / y.significand;
  const U128 twice_rest = (dividend - quotient * y.significand) << 1;
  // Two more bits from the remainder: the half and whether anything lies beside it.
  const bool half = twice_rest >= y.significand;
  const bool sticky = half ? twice_rest != y.significand : twice_rest != 0;
  const U128 m = (quotient << 2) | (half ? 2 : 0) | (sticky ? 1 : 0);
  return Pack(negative, m, x.exponent - y.exponent - shift - 2);
}

Extended::Order Compare(Extended a, Extended b) {
  using Order = Extended::Order;
  if (a.IsNaN() || b.IsNaN()) return Order::kUnordered;
  if (a.IsZero() && b.IsZero()) return Order::kEqual;
  if (a.IsNegative() != b.IsNegative()) return a.IsNegative() ? Order::kLess : Order::kGreater;
  // Same sign: the encoding orders magnitudes by exponent, then significand.
  const auto key = [](Extended x) {
    return std::pair{x.SignExponent() & 0x7FFF, x.Significand()};
  };
  if (key(a) == key(b)) return Order::kEqual;
  const bool less_magnitude = key(a) < key(b);
  return less_magnitude != a.IsNegative() ? Order::kLess : Order::kGreater;
}

double Extended::ToDouble() const {
  const std::uint64_t sign = IsNegative() ? std::uint64_t{1} << 63 : 0;
  const std::uint64_t exponent_all_ones = std::uint64_t{0x7FF} << 52;
  if (IsNaN()) {
    const std::uint64_t payload = ((significand_ | kQuietBit) & ~kIntegerBit) >> 11;
    return std::bit_cast<double>(sign | exponent_all_ones | payload);
  }
  if (IsInfinite()) return std::bit_cast<double>(sign | exponent_all_ones);
  if (IsZero()) return std::bit_cast<double>(sign);
  const Unpacked x = Unpack(*this);
  const Rounded r = RoundToFormat(x.significand, x.exponent, 53, 1023, 0x7FF);
  const std::uint64_t fraction = r.significand & ((std::uint64_t{1} << 52) - 1);
  return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(r.biased) << 52) | fraction);
}

std::int64_t Extended::TruncateToInt64() const {
  constexpr std::int64_t kIndefinite = static_cast<std::int64_t>(std::uint64_t{1} << 63);
  if (IsNaN() || IsInfinite()) return kIndefinite;
  if (IsZero()) return 0;
  const Unpacked x = Unpack(*this);
  if (x.exponent >= 0) return kIndefinite;  // |x| >= 2^63; -2^63 itself is the same bits
  if (x.exponent <= -64) return 0;
  const auto magnitude = static_cast<std::int64_t>(x.significand >> -x.exponent);
  return x.negative ? -magnitude : magnitude;
}

}  // namespace frame
