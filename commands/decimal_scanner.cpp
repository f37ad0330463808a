// Decimal scanning over the folded text: white space, sign, mantissa, exponent, in 7-bit ASCII
// classes. The number ends at the first character that cannot continue it.
#include "commands/decimal_scanner.h"

#include "commands/full_width_fold.h"

namespace commands {
namespace {

// The first 19 significant digits always fit 64 bits; the next five go to a second word.
constexpr int kHeadDigits = 19;
constexpr std::uint64_t kSmallPowers[] = {1, 10, 100, 1000, 10000, 100000};

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// 0 to 9 for a digit, something larger for every other character.
unsigned DigitValue(unsigned char c) { return static_cast<unsigned>(c) - '0'; }

bool IsExponentLetter(unsigned char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The significant digits taken so far; a 25th digit only decides the rounding.
struct Digits {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  int significant = 0;  // saturates at 25, so that texts of any length cannot overflow it
  unsigned round_digit = 0;

  // Takes one digit; false when it was cut off (from the 25th significant digit on).
  bool Take(unsigned digit) {
    if (significant < kHeadDigits) {
      head = head * 10 + digit;
    } else if (significant < kMaxSignificantDigits) {
      tail = tail * 10 + digit;
    } else {
      if (significant == kMaxSignificantDigits) {
        round_digit = digit;
        significant = kMaxSignificantDigits + 1;
      }
      return false;
    }
    ++significant;
    return true;
  }

  UInt128 Mantissa() const {
    UInt128 mantissa = head;
    if (significant > kHeadDigits) {
      const int tail_digits =
          (significant > kMaxSignificantDigits ? kMaxSignificantDigits : significant) - kHeadDigits;
      mantissa = mantissa * kSmallPowers[tail_digits] + tail;
    }
    // Half up on the 25th digit; 24 nines carry to 10^24, which still fits.
    if (round_digit >= 5) ++mantissa;
    return mantissa;
  }
};

}  // namespace

ScannedDecimal ScanDecimal(const char* text) noexcept {
  ScannedDecimal result{0, 0, false};
  if (text == nullptr) return result;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  FoldedChar c = PeekFolded(p);
  const auto advance = [&p, &c] {
    p += c.width;
    c = PeekFolded(p);
  };

  while (IsSpace(c.ch)) advance();
  bool negative = false;
  if (c.ch == '+' || c.ch == '-') {
    negative = c.ch == '-';
    advance();
  }

  Digits digits;
  bool any_digit = false;
  std::int64_t exponent = 0;
  for (unsigned d; (d = DigitValue(c.ch)) < 10; advance()) {
    any_digit = true;
    if (digits.significant == 0 && d == 0) continue;  // a leading zero
    if (!digits.Take(d)) ++exponent;                  // a cut digit still moves the point
  }
  if (c.ch == '.') {
    advance();
    for (unsigned d; (d = DigitValue(c.ch)) < 10; advance()) {
      any_digit = true;
      if (digits.significant == 0 && d == 0) {
        --exponent;  // a zero after the point before any other digit: only the point moves
        continue;
      }
      if (digits.Take(d)) --exponent;
    }
  }
  if (!any_digit) return result;

  if (IsExponentLetter(c.ch)) {
    // Look ahead: the letter belongs to the number only when a digit follows it (or its sign).
    const unsigned char* q = p + c.width;
    FoldedChar e = PeekFolded(q);
    bool exponent_negative = false;
    if (e.ch == '+' || e.ch == '-') {
      exponent_negative = e.ch == '-';
      q += e.width;
      e = PeekFolded(q);
    }
    std::int32_t written = 0;
    for (unsigned d; (d = DigitValue(e.ch)) < 10; e = PeekFolded(q)) {
      written = written * 10 + static_cast<std::int32_t>(d);
      if (written > kExponentLimit) {
        written = kExponentLimit + 1;  // held; what follows cannot change the value
        break;
      }
      q += e.width;
    }
    exponent += exponent_negative ? -written : written;
  }

  result.mantissa = digits.Mantissa();
  result.exponent = exponent;
  result.negative = negative;
  return result;
}

}  // namespace commands
