// Software arithmetic of the extended format: operands are unpacked to an integer significand and
// a power of two, combined exactly in 128 bits (with a sticky bit for what lies below), and
// rounded once.
#include "frame/values/extended.h"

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

int CountLeadingZeros(U128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  if (high != 0) return std::countl_zero(high);
  return 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// A value rounded to a binary format: the significand as the format stores it apart from any
// hidden bit, and the biased exponent (0 for subnormals and zero, max_biased for an overflow).
struct Rounded {
  std::uint64_t significand;
  int biased;
};

// Rounds m * 2^exponent (m > 0; its lowest bit may stand for a sticky rest as long as it lies
// below the rounding position) to `precision` bits (64 or less), nearest even, with gradual
// underflow.
Rounded RoundToFormat(U128 m, int exponent, int precision, int bias, int max_biased) {
  // With m's top bit at bit 127, the significand is its top `precision` bits; a subnormal keeps
  // fewer, as its exponent cannot go lower.
  const int zeros = CountLeadingZeros(m);
  m <<= zeros;
  int biased = exponent - zeros + 127 + bias;
  int drop = 128 - precision;
  if (biased < 1) {
    drop += 1 - biased;
    biased = 0;
  }
  const auto high = static_cast<std::uint64_t>(m >> 64);
  const auto low = static_cast<std::uint64_t>(m);
  std::uint64_t kept = 0;
  bool round = false;   // the first dropped bit
  bool sticky = false;  // any dropped bit below it
  if (drop == 64) {
    kept = high;
    round = (low >> 63) != 0;
    sticky = (low << 1) != 0;
  } else if (drop < 128) {
    const int s = drop - 64;
    kept = high >> s;
    round = ((high >> (s - 1)) & 1) != 0;
    sticky = (high & ((std::uint64_t{1} << (s - 1)) - 1)) != 0 || low != 0;
  } else if (drop == 128) {
    round = (high >> 63) != 0;
    sticky = (high << 1) != 0 || low != 0;
  }  // further down, below half the smallest denormal: zero
  const std::uint64_t limit = std::uint64_t{1} << (precision - 1);
  std::uint64_t significand = kept;
  if (round && (sticky || (kept & 1) != 0)) {
    ++significand;
    // A carry out of the top leaves a power of two: one bit fewer, one exponent more.
    const bool carried = precision == 64 ? significand == 0 : (significand >> precision) != 0;
    if (carried) {
      significand = limit;
      ++biased;
    }
  }
  if (biased == 0 && significand >= limit) biased = 1;  // a denormal rounded up to normal
  if (biased >= max_biased) return {0, max_biased};
  return {significand, biased};
}

// m * 2^(biased - kBias - 127) with m's top bit set, rounded to 64 bits, when that is a normal
// number; false when it is not and the general rounding has to take over.
bool RoundNormal(bool negative, U128 m, int biased, Extended& result) {
  if (biased < 1 || biased >= kMaxBiased - 1) return false;
  const auto high = static_cast<std::uint64_t>(m >> 64);
  const auto low = static_cast<std::uint64_t>(m);
  // Up when the first dropped bit is set and either more of them are or the kept part is odd;
  // as arithmetic, since a branch on random bits is mispredicted half the time.
  const std::uint64_t round = low >> 63;
  const std::uint64_t sticky_or_odd = static_cast<std::uint64_t>((low << 1) != 0) | (high & 1);
  std::uint64_t significand = high + (round & sticky_or_odd);
  if (significand == 0) {  // all ones carried out of the top
    significand = kIntegerBit;
    ++biased;
  }
  const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
  result = Extended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
  return true;
}

Extended Pack(bool negative, U128 m, int exponent) {
  const int zeros = CountLeadingZeros(m);
  Extended result;
  if (RoundNormal(negative, m << zeros, exponent - zeros + 127 + kBias, result)) return result;
  const Rounded r = RoundToFormat(m, exponent, 64, kBias, kMaxBiased);
  if (r.biased == kMaxBiased) return Extended::Infinity(negative);
  const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
  return Extended::FromBits(static_cast<std::uint16_t>(sign | r.biased), r.significand);
}

// Neither zero, denormal, infinite nor NaN: the common case, which needs no unpacking.
bool BothNormal(Extended a, Extended b) {
  const auto normal = [](Extended x) {
    return static_cast<unsigned>((x.SignExponent() & 0x7FFF) - 1) < 0x7FFEu;
  };
  return normal(a) && normal(b);
}

int Biased(Extended x) { return x.SignExponent() & 0x7FFF; }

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

// A 128-bit dividend over a 64-bit divisor whose quotient fits 64 bits.
struct QuotientAndRest {
  std::uint64_t quotient;
  std::uint64_t rest;
};
QuotientAndRest Divide(U128 dividend, std::uint64_t divisor) {
#if defined(__x86_64__)
  // The processor's own 128-by-64 division; the library's general one is several times slower.
  std::uint64_t quotient;
  std::uint64_t rest;
  __asm__("divq %[divisor]"
          : "=a"(quotient), "=d"(rest)
          : [divisor] "r"(divisor), "a"(static_cast<std::uint64_t>(dividend)),
            "d"(static_cast<std::uint64_t>(dividend >> 64)));
  return {quotient, rest};
#else
  const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
  return {quotient, static_cast<std::uint64_t>(dividend - U128{quotient} * divisor)};
#endif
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
  const bool negative = a.IsNegative() != b.IsNegative();
  if (BothNormal(a, b)) {
    // Two significands in [1, 2) give a product in [1, 4): its top bit is bit 127 or 126.
    const U128 product = U128{a.Significand()} * b.Significand();
    const bool carry = (product >> 127) != 0;
    Extended result;
    if (RoundNormal(negative, carry ? product : product << 1,
                    Biased(a) + Biased(b) - kBias + (carry ? 1 : 0), result)) {
      return result;
    }
  }
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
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
  const bool negative = a.IsNegative() != b.IsNegative();
  if (BothNormal(a, b)) {
    // A 64-bit quotient with its top bit set: the dividend is a's significand shifted by 64
    // when it is below b's, else by 63.
    const std::uint64_t x = a.Significand();
    const std::uint64_t y = b.Significand();
    const bool below = x < y;
    const QuotientAndRest q = Divide(U128{x} << (below ? 64 : 63), y);
    // The remainder against half the divisor: the first bit below the quotient and the rest.
    const bool half = q.rest >= y - q.rest;
    const bool sticky = half ? q.rest != y - q.rest : q.rest != 0;
    const std::uint64_t below_bits = (half ? kIntegerBit : 0) | (sticky ? 1 : 0);
    Extended result;
    if (RoundNormal(negative, (U128{q.quotient} << 64) | below_bits,
                    Biased(a) - Biased(b) + kBias - (below ? 1 : 0), result)) {
      return result;
    }
  }
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  if (a.IsInfinite()) return b.IsInfinite() ? Extended::DefaultNaN() : Extended::Infinity(negative);
  if (b.IsInfinite()) return Zero(negative);
  if (b.IsZero()) return a.IsZero() ? Extended::DefaultNaN() : Extended::Infinity(negative);
  if (a.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // A 64-bit quotient: the dividend is shifted so that x/y lands in [2^63, 2^64).
  const int shift = x.significand >= y.significand ? 63 : 64;
  const QuotientAndRest q = Divide(U128{x.significand} << shift, y.significand);
  const U128 twice_rest = U128{q.rest} << 1;
  // Two more bits from the remainder: the half and whether anything lies beside it.
  const bool half = twice_rest >= y.significand;
  const bool sticky = half ? twice_rest != y.significand : twice_rest != 0;
  const U128 m = (U128{q.quotient} << 2) | (half ? 2 : 0) | (sticky ? 1 : 0);
  return Pack(negative, m, x.exponent - y.exponent - shift - 2);
}

Extended::Order Compare(Extended a, Extended b) {
  using Order = Extended::Order;
  if (a.IsNaN() || b.IsNaN()) return Order::kUnordered;
  if (a.IsZero() && b.IsZero()) return Order::kEqual;
  if (a.IsNegative() != b.IsNegative()) return a.IsNegative() ? Order::kLess : Order::kGreater;
  // Same sign: the encoding orders magnitudes by exponent, then significand.
  const auto key = [](Extended x) { return std::pair{x.SignExponent() & 0x7FFF, x.Significand()}; };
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
  const int biased = BiasedExponent() - kBias + 1023;
  if (biased >= 1 && biased <= 2046 && (significand_ & kIntegerBit) != 0) {
    // A normal double: 53 of the 64 bits, nearest even. The integer bit adds one to the exponent
    // field, and a carry out of the significand runs on into it, up to infinity.
    const std::uint64_t kept = significand_ >> 11;
    const std::uint64_t dropped = significand_ & 0x7FF;
    const std::uint64_t up = static_cast<std::uint64_t>(dropped + (kept & 1) > 0x400);
    const std::uint64_t magnitude = (static_cast<std::uint64_t>(biased - 1) << 52) + kept + up;
    return std::bit_cast<double>(sign | magnitude);
  }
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
