// The scanner's cold part: mantissas of more than 19 significant digits, cut after the 24th and
// rounded half up on the 25th, the digits cut off still moving the point.
#include "commands/decimal_scanner.h"

namespace commands::scan_detail {
namespace {
constexpr std::uint64_t kTailPowers[] = {1, 10, 100, 1000, 10000, 100000};
}  // namespace

const unsigned char* ReadLongMantissa(const unsigned char* p, std::uint64_t head,
                                      unsigned twentieth, LongMantissa& long_mantissa) {
  std::uint64_t tail = twentieth;
  int significant = kHeadDigits + 1;  // saturates at 25, for texts of any length
  unsigned round_digit = 0;
  std::int64_t exponent = long_mantissa.exponent - long_mantissa.point;
  bool point = long_mantissa.point;
  for (;;) {
    const unsigned d = fold::TakeDigit(p);
    if (d >= 10) {
      if (!point && fold::TakeChar(p, '.')) {
        point = true;
        continue;
      }
      break;
    }
    if (significant < kMaxSignificantDigits) {
      tail = tail * 10 + d;
      ++significant;
      exponent -= point;
    } else {
      if (significant == kMaxSignificantDigits) {
        round_digit = d;  // only the 25th digit is looked at
        ++significant;
      }
      exponent += !point;  // a digit cut off before the point still moves it
    }
  }
  const int tail_digits =
      (significant > kMaxSignificantDigits ? kMaxSignificantDigits : significant) - kHeadDigits;
  UInt128 mantissa = UInt128{head} * kTailPowers[tail_digits] + tail;
  if (round_digit >= 5) ++mantissa;  // 24 nines carry to 10^24, which still fits
  long_mantissa.mantissa = mantissa;
  long_mantissa.exponent = exponent;
  long_mantissa.point = point;
  return p;
}

}  // namespace commands::scan_detail
