// The short way through the text path, for what people type into a box ("1.75", "60", "６０",
// "1.7米"): a plain decimal read and rounded in one pass, with the full path behind it for
// everything else. tests/commands/plain_decimal_test.cpp holds it against the full path for
// every text of up to four bytes.
#pragma once

#include <cstdint>

namespace commands {

namespace plain_detail {

// The doubles nearest 10^-k.
inline constexpr double kInversePowers[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};

}  // namespace plain_detail

// The most digits a plain decimal has.
inline constexpr int kPlainDecimalDigits = 7;

// When the (not null) text starts with a plain decimal, writes its value rounded as the full path
// rounds it into `single` and returns true. A plain decimal is up to seven digits with at most
// one point among them, each in ASCII or full width (A3 B0 to A3 B9, the point A3 AE), and
// nothing after them that could go on with the number: no further digit and no exponent letter,
// in either form. Anything else, a sign or white space in front among them, returns false and
// leaves the text to the full path.
//
// Why the value is the full path's: the number is v = m / 10^k with m < 10^7 and k <= 7, and the
// full path gives the single nearest v (text_to_single.cpp: its two roundings act as one while
// 10^k < 2^29). Here m is exact in a double, 10^-k is rounded once and the product once, so the
// double lies within 2^-51 v of v. A single midpoint M next to v, 2^E <= v < 2^(E+1), is an odd
// multiple of 2^(E-24) or of 2^(E-25), so (v - M) 10^k 2^j is an integer for j = 24 - E or
// 25 - E. It is not 0: m 2^j has more factors of 2 than 10^k has, as j > k (v < 10^(7-k)). So
// |v - M| >= 2^(E-25) / 10^k > 2^-50 v: no midpoint lies between v and the double, and both
// round to the same single.
//
// Reads a second byte only behind a non-zero first byte, so never past the terminating zero.
[[gnu::always_inline]] inline bool PlainDecimalToSingle(const char* text, float& single) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  std::uint32_t mantissa = 0;
  int digits = 0;
  int digits_before_point = -1;  // until there is a point
  unsigned c = 0;                // the character that ends the number, folded
  for (;;) {
    unsigned d = p[0] - 0x30u;
    if (d < 10) [[likely]] {  // an ASCII digit
      if (++digits > kPlainDecimalDigits) return false;
      mantissa = mantissa * 10 + d;
      ++p;
      continue;
    }
    if (p[0] == 0xA3 && (d = p[1] - 0xB0u) < 10) {
      // Full-width digits, in a loop of their own so that each costs one jump as an ASCII digit
      // does. Unrolled, its seven copies would cost more than they save.
#pragma GCC unroll 1
      do {
        if (++digits > kPlainDecimalDigits) return false;
        mantissa = mantissa * 10 + d;
        p += 2;
      } while (p[0] == 0xA3 && (d = p[1] - 0xB0u) < 10);
      if (p[0] == 0) {  // the end of the text, where a box's digits end
        c = 0;
        break;
      }
      continue;
    }
    // Not a digit: the point, or the end of the number. Folded to ASCII, A3 xx is xx - 0x80
    // where that is "!" to "~"; other pairs with A3 come out as a byte of 0x80 or more, a
    // control character or a space, which end the number as the pair does, and so does A3
    // before the terminating zero.
    c = p[0];
    int width = 1;
    if (c == 0xA3) {
      c = p[1] ^ 0x80u;
      width = 2;
    }
    if (c != '.' || digits_before_point >= 0) break;
    digits_before_point = digits;
    p += width;
  }
  const unsigned lower = c | 0x20u;
  if (digits == 0 || lower == 'e' || lower == 'd') return false;
  const int after_point = digits_before_point < 0 ? 0 : digits - digits_before_point;
  single =
      static_cast<float>(static_cast<double>(mantissa) * plain_detail::kInversePowers[after_point]);
  return true;
}

}  // namespace commands
