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
    case 11:
      return n / 100000000000u;
    case 4:
      return n / 10000u;
    default:
      return n / kPowers[exponent];
  }
}

// The eight digits of v < 10^8: two halves, worked out side by side, of two pairs each.
void WriteEight(std::uint32_t v, char* out) {
  const std::uint32_t high = v / 10000;
  const std::uint32_t low = v % 10000;
  std::memcpy(out, kDigitPairs + 2 * (high / 100), 2);
  std::memcpy(out + 2, kDigitPairs + 2 * (high % 100), 2);
  std::memcpy(out + 4, kDigitPairs + 2 * (low / 100), 2);
  std::memcpy(out + 6, kDigitPairs + 2 * (low % 100), 2);
}

// The digits of n < 10^17 right-aligned in digits[0..24), with leading zeros; the last `count`
// of them are n's, and only the eights that hold those are written.
void WriteDigits(std::uint64_t n, int count, char* digits) {
  WriteEight(static_cast<std::uint32_t>(n % 100000000), digits + 16);
  if (count > 8) {
    n /= 100000000;
    WriteEight(static_cast<std::uint32_t>(n % 100000000), digits + 8);
    if (count > 16) WriteEight(static_cast<std::uint32_t>(n / 100000000), digits);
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
  const char* text = fraction == 0                            ? "1.#INF"
                     : (bits >> 63) != 0 && fraction == quiet ? "1.#IND"
                     : (fraction & quiet) != 0                ? "1.#QNAN"
                                                              : "1.#SNAN";
  return length + Put(out + length, text);
}

// The second half of the layout, once the digits are known: `kept` holds exactly `digits`
// significant digits and `exponent` is the decimal exponent of the first of them. Writes the
// fixed or the exponent form without the sign, trailing zeros removed, and returns the length.
[[gnu::always_inline]] inline std::size_t LayOut(std::uint64_t kept, int digits, int exponent,
                                                 char* out) {
  // The significant digits without trailing zeros, then the text around them. Runs are copied
  // 17 bytes at a time, whatever their length, and the pointer moves by the length.
  char* p = out;
  char digit_buffer[24 + 17];
  WriteDigits(kept, digits, digit_buffer);
  std::memset(digit_buffer + 24, '0', 17);
  const char* text = digit_buffer + 24 - digits;
  int count = digits;
  while (count > 1 && text[count - 1] == '0') --count;

  if (exponent < -4 || exponent >= digits) {
    p[0] = text[0];
    p[1] = '.';
    std::memcpy(p + 2, text + 1, 16);
    p += count > 1 ? count + 1 : 1;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const char form[5] = {'e', exponent < 0 ? '-' : '+', static_cast<char>('0' + magnitude / 100),
                          kDigitPairs[2 * (magnitude % 100)],
                          kDigitPairs[2 * (magnitude % 100) + 1]};
    std::memcpy(p, form, 5);
    p += 5;
  } else if (exponent < 0) {
    std::memcpy(p, "0.0000", 6);  // "0." and the zeros after the point
    p += 1 - exponent;
    std::memcpy(p, text, 17);
    p += count;
  } else {
    // The whole part is `exponent + 1` digits, zeros where the significant ones end.
    const int whole = exponent + 1;
    std::memcpy(p, text, 17);
    if (count <= whole) {
      p += whole;
    } else {
      p += whole;
      *p++ = '.';
      std::memcpy(p, text + whole, 16);
      p += count - whole;
    }
  }
  return static_cast<std::size_t>(p - out);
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
  const Decimal17 decimal =
      RoundTo17Digits(std::bit_cast<double>(bits & ~(std::uint64_t{1} << 63)));
  const std::uint64_t divisor = kPowers[17 - digits];
  std::uint64_t kept = DivideByPowerOfTen(decimal.digits, 17 - digits);
  int exponent = decimal.exponent;
  const std::uint64_t rest = decimal.digits - kept * divisor;
  kept += static_cast<std::uint64_t>(divisor > 1 && rest >= divisor / 2);  // halves up
  if (kept == kPowers[digits]) {
    kept = kPowers[digits - 1];
    ++exponent;
  }

  return static_cast<std::size_t>(p - out) + LayOut(kept, digits, exponent, p);
}

}  // namespace commands
