// The reference of exact_reference.h: nothing here is shared with the code under test.
#include "tests/commands/exact_reference.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace commands::testing {

// Splits the value low half first, as the limb order requires. Zero pushes nothing, so zero is the
// empty vector, which IsZero relies on; 2^32 becomes the limbs {0, 1}.
BigUint::BigUint(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

// Works from the left, multiplying by ten before each digit: "105" goes through 1, 10 and 105. The
// characters are not checked, so the caller passes digits only; an empty view gives zero.
BigUint BigUint::FromDecimal(std::string_view digits) {
  BigUint result;
  for (const char c : digits) {
    result.MultiplyBy(10);
    result.Add(static_cast<std::uint32_t>(c - '0'));
  }
  return result;
}

BigUint BigUint::PowerOfTen(int exponent) {
  BigUint result(1);
  // 10^9 is the largest power of ten that fits a 32-bit factor. An exponent of 20 takes two of
  // these steps and then two by 10.
  for (; exponent >= 9; exponent -= 9) result.MultiplyBy(1000000000);
  for (; exponent > 0; --exponent) result.MultiplyBy(10);
  return result;
}

int BigUint::BitLength() const {
  if (limbs_.empty()) return 0;
  // Counting the limbs below the top as full is right only while the top limb is not zero. {0, 1}
  // gives 32 + 1 = 33.
  return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
}

void BigUint::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    // Cannot overflow: the largest limb times the largest factor plus a 32-bit carry still fits in
    // 64 bits.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  // Needed for a factor of 0, which leaves only zero limbs behind.
  Trim();
}

void BigUint::Add(std::uint32_t value) {
  std::uint64_t carry = value;
  // Stops as soon as nothing is carried, so adding 0 to zero leaves it without limbs and no Trim
  // is needed.
  for (std::size_t i = 0; carry != 0; ++i) {
    if (i == limbs_.size()) limbs_.push_back(0);
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
}

void BigUint::ShiftLeft(int bits) {
  // Inserting limbs below an empty number would make a zero that has limbs, which IsZero and
  // Compare would take for a larger number.
  if (limbs_.empty()) return;
  const int part = bits % 32;
  // With a part of 0 the carry would need a shift by 32, which is undefined for a 32-bit limb. A
  // shift by 33 moves by one bit here and by one whole limb below.
  if (part != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0u);
}

// The argument must not exceed this number; RationalToDouble makes sure with Compare before each
// call.
void BigUint::Subtract(const BigUint& smaller) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t difference = std::int64_t{limbs_[i]} - borrow -
                              (i < smaller.limbs_.size() ? std::int64_t{smaller.limbs_[i]} : 0);
    borrow = difference < 0 ? 1 : 0;
    // Borrows 2^32 from the next limb: 0 - 1 becomes 0xFFFFFFFF with a borrow of 1.
    if (difference < 0) difference += std::int64_t{1} << 32;
    limbs_[i] = static_cast<std::uint32_t>(difference);
  }
  if (borrow != 0) throw std::logic_error("BigUint::Subtract of a larger number");
  Trim();
}

int Compare(const BigUint& a, const BigUint& b) {
  // More limbs mean a larger number only because no number keeps leading zero limbs.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

void BigUint::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

// Builds num / den as quotient * 2^exponent, with the remainder reduced to one sticky bit, and
// rounds once at the end. For 1 / 1 the exponent starts at -54 and the quotient is 2^54; two bits
// are dropped, leaving 2^52 * 2^-52.
double RationalToDouble(const BigUint& num, const BigUint& den) {
  // Scale so that the quotient has 54 or 55 bits, then divide bit by bit.
  int exponent = num.BitLength() - den.BitLength() - 54;
  BigUint a = num;
  BigUint b = den;
  if (exponent >= 0) {
    b.ShiftLeft(exponent);
  } else {
    a.ShiftLeft(-exponent);
  }
  std::uint64_t quotient = 0;
  // Long division in binary: each step takes away den * 2^i if it still fits, so afterwards a is
  // the remainder, smaller than b.
  for (int i = 55; i >= 0; --i) {
    BigUint shifted = b;
    shifted.ShiftLeft(i);
    if (Compare(a, shifted) >= 0) {
      a.Subtract(shifted);
      quotient |= std::uint64_t{1} << i;
    }
  }
  const bool sticky = !a.IsZero();
  // Keep 53 bits, or fewer where the subnormals' last bit is 2^-1074.
  const int drop = std::max(static_cast<int>(std::bit_width(quotient)) - 53, -1074 - exponent);
  // The quotient is below 2^55, so with this many bits dropped the value is under half the
  // smallest subnormal. The return also keeps the shifts below 64.
  if (drop > 57) return 0.0;
  const std::uint64_t rest = quotient & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  quotient >>= drop;
  exponent += drop;
  // A tie is real only when the remainder is zero too; then the even quotient stays. A carry up to
  // 2^53 is still exact as a double.
  if (rest > half || (rest == half && (sticky || (quotient & 1) != 0))) ++quotient;
  return std::ldexp(static_cast<double>(quotient), exponent);
}

float ReferenceSingle(std::string_view number) {
  std::size_t i = 0;
  bool negative = false;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
  std::string digits;
  std::size_t point = std::string::npos;
  for (; i < number.size() && (number[i] == '.' || (number[i] >= '0' && number[i] <= '9')); ++i) {
    if (number[i] == '.') {
      // The dot's place is kept as the number of digits before it, leading zeros included.
      point = digits.size();
    } else {
      digits += number[i];
    }
  }
  if (point == std::string::npos) point = digits.size();
  long long written = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
      exponent_negative = number[i++] == '-';
    }
    // The full value of the written exponent, capped at 5201.
    for (; i < number.size(); ++i) written = std::min(written * 10 + (number[i] - '0'), 5201LL);
    if (exponent_negative) written = -written;
  }
  const float zero = negative ? -0.0f : 0.0f;
  const float infinity = negative ? -HUGE_VALF : HUGE_VALF;
  const std::size_t first = digits.find_first_not_of('0');
  // Must come before the exponent is looked at, so that a zero with a huge exponent stays zero and
  // keeps its sign.
  if (first == std::string::npos) return zero;

  const std::string_view significant = std::string_view(digits).substr(first);
  const std::string_view kept = significant.substr(0, 24);
  const bool round_up = significant.size() > 24 && significant[24] >= '5';
  // Makes the value kept * 10^scale. For "0.00123e2" point is 1, first is 3 and three digits are
  // kept: 1 - 3 - 3 + 2 = -3, so 123 * 10^-3.
  const long long scale = static_cast<long long>(point) - static_cast<long long>(first) -
                          static_cast<long long>(kept.size()) + written;
  if (scale > 5200) return infinity;
  if (scale < -5200) return zero;
  // Beyond these even the smallest and largest 24-digit mantissas are out of the double range.
  if (scale > 400) return infinity;
  if (scale < -430) return zero;

  BigUint num = BigUint::FromDecimal(kept);
  // A carry through 24 nines gives 10^24, which needs no change of scale because the mantissa is a
  // whole number here.
  if (round_up) num.Add(1);
  BigUint den(1);
  if (scale >= 0) {
    for (long long k = scale; k >= 9; k -= 9) num.MultiplyBy(1000000000);
    for (long long k = scale % 9; k > 0; --k) num.MultiplyBy(10);
  } else {
    den = BigUint::PowerOfTen(static_cast<int>(-scale));
  }
  // The two roundings are part of the expected result: going straight from the fraction to a
  // single could differ near a halfway point.
  const float single = static_cast<float>(RationalToDouble(num, den));
  return negative ? -single : single;
}

std::string ToFullWidth(std::string_view ascii) {
  std::string text;
  for (const char c : ascii) {
    text += '\xA3';
    // '5' (0x35) becomes the pair A3 B5. FoldFullWidth turns back only 0x21 to 0x7E; a space would
    // give A3 A0, which it copies unchanged.
    text += static_cast<char>(static_cast<unsigned char>(c) + 0x80);
  }
  return text;
}

std::string FoldFullWidth(std::string_view text) {
  std::string folded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      folded += text[i];
      continue;
    }
    if (i + 1 == text.size()) break;
    // The second byte is taken whatever it is, so one that looks like ASCII is never read as a
    // character of its own.
    const auto trail = static_cast<unsigned char>(text[++i]);
    if (lead == 0xA1 && trail == 0xA1) {
      folded += ' ';
    } else if (lead == 0xA1 && trail == 0xAB) {
      folded += '~';
    } else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) {
      folded += '*';
    } else if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
      folded += static_cast<char>(trail - 0x80);
    } else {
      folded += static_cast<char>(lead);
      folded += static_cast<char>(trail);
    }
  }
  return folded;
}

std::string ExtractNumber(std::string_view folded) {
  const auto is_digit = [&](std::size_t i) {
    return i < folded.size() && folded[i] >= '0' && folded[i] <= '9';
  };
  const auto is = [&](std::size_t i, std::string_view set) {
    return i < folded.size() && set.find(folded[i]) != std::string_view::npos;
  };
  std::size_t i = 0;
  while (is(i, " \t\n\v\f\r")) ++i;
  std::string number;
  if (is(i, "+-")) number += folded[i++];
  bool any_digit = false;
  while (is_digit(i)) {
    number += folded[i++];
    any_digit = true;
  }
  if (is(i, ".")) {
    number += folded[i++];
    while (is_digit(i)) {
      number += folded[i++];
      any_digit = true;
    }
  }
  if (!any_digit) return "";
  if (is(i, "eEdD")) {
    // The exponent is built aside and joined only if a digit follows: "12e+" gives "12", while
    // "3d5" gives "3e5".
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (is(j, "+-")) exponent += folded[j++];
    if (is_digit(j)) {
      while (is_digit(j)) exponent += folded[j++];
      number += exponent;
    }
  }
  return number;
}

float ReferenceTextToSingle(std::string_view text) {
  // The text is cut at the first NUL before folding; otherwise a lead byte just before the NUL
  // would pair with it and reading would go on past the end.
  const std::string number = ExtractNumber(FoldFullWidth(text.substr(0, text.find('\0'))));
  return number.empty() ? 0.0f : ReferenceSingle(number);
}

}  // namespace commands::testing
