// General-number layout: special values, the second rounding from 17 digits to P, and the choice
// between the fixed and the exponent form.
#include "commands/general_number.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "commands/decimal_digits.h"

namespace commands {
namespace {

constexpr std::uint64_t kPowers[18] = {1u,
                                       10u,
                                       100u,
                                       1000u,
                                       10000u,
                                       100000u,
                                       1000000u,
                                       10000000u,
                                       100000000u,
                                       1000000000u,
                                       10000000000u,
                                       100000000000u,
                                       1000000000000u,
                                       10000000000000u,
                                       100000000000000u,
                                       1000000000000000u,
                                       10000000000000000u,
                                       100000000000000000u};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// n / 10^exponent, with the divisors of singles (6 digits) and doubles (13) as constants, which
// the compiler turns into multiplications.
std::uint64_t DivideByPowerOfTen(std::uint64_t n, int exponent) {
  switch (exponent) {
    case 11: return n / 100000000000u;
    case 4: return n / 10000u;
    default: return n / kPowers[exponent];
  }
}

std::size_t Put(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return length;
}

std::size_t Special(std::uint64_t bits, char* out) {
  std::size_t length = (bits >> 63) != 0 ? Put(out, "-") : 0;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t quiet = std::uint64_t{1} << 51;
  const char* text = fraction == 0                              ? "1.#INF"
                     : (bits >> 63) != 0 && fraction == quiet ? "1.#IND"
                     : (fraction & quiet) != 0                  ? "1.#QNAN"
                                                                : "1.#SNAN";
  return length + Put(out + length, text);
}

}  // namespace

std::size_t FormatGeneralNumber(double v, int digits, char* out) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  if (((bits >> 52) & 0x7FF) == 0x7FF) return Special(bits, out);
  char* p = out;
  if ((bits >> 63) != 0) *p++ = '-';
  if ((bits << 1) == 0) {
    *p++ = '0';
    return static_cast<std::size_t>(p - out);
  }

  // Second rounding: from the 17 digits to `digits`, looking only at the 17-digit string.
  const Decimal17 decimal = RoundTo17Digits(std::bit_cast<double>(bits & ~(std::uint64_t{1} << 63)));
  const std::uint64_t divisor = kPowers[17 - digits];
  std::uint64_t kept = DivideByPowerOfTen(decimal.digits, 17 - digits);
  int exponent = decimal.exponent;
  const std::uint64_t rest = decimal.digits - kept * divisor;
  kept += static_cast<std::uint64_t>(divisor > 1 && rest >= divisor / 2);  // halves up
  if (kept == kPowers[digits]) {
    kept = kPowers[digits - 1];
    ++exponent;
  }

  // The significant digits, two at a time from the right, then without trailing zeros.
  char text[18] = {};
  int left = digits;
  for (; left >= 2; left -= 2) {
    std::memcpy(text + left - 2, kDigitPairs + 2 * (kept % 100), 2);
    kept /= 100;
  }
  if (left == 1) text[0] = static_cast<char>('0' + kept);
  int count = digits;
  while (count > 1 && text[count - 1] == '0') --count;

  if (exponent < -4 || exponent >= digits) {
    *p++ = text[0];
    if (count > 1) {
      *p++ = '.';
      std::memcpy(p, text + 1, static_cast<std::size_t>(count - 1));
      p += count - 1;
    }
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    *p++ = static_cast<char>('0' + magnitude / 100);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent < 0) {
    *p++ = '0';
    *p++ = '.';
    for (int i = exponent + 1; i < 0; ++i) *p++ = '0';
    std::memcpy(p, text, static_cast<std::size_t>(count));
    p += count;
  } else {
    const int whole = exponent + 1;
    for (int i = 0; i < whole; ++i) *p++ = i < count ? text[i] : '0';
    if (count > whole) {
      *p++ = '.';
      std::memcpy(p, text + whole, static_cast<std::size_t>(count - whole));
      p += count - whole;
    }
  }
  return static_cast<std::size_t>(p - out);
}

}  // namespace commands
