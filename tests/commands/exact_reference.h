// A second, slow and plain computation of the text path's number, for tests: the digit and
// exponent limits applied to an ASCII number by string handling, then exact rational arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace commands::testing {

// A non-negative integer of any size, little-endian 32-bit limbs, no leading zero limbs.
class BigUint {
 public:
  BigUint() = default;
  explicit BigUint(std::uint64_t value);
  static BigUint FromDecimal(std::string_view digits);
  static BigUint PowerOfTen(int exponent);

  bool IsZero() const { return limbs_.empty(); }
  int BitLength() const;
  void MultiplyBy(std::uint32_t factor);
  void Add(std::uint32_t value);
  void ShiftLeft(int bits);
  void Subtract(const BigUint& smaller);
  friend int Compare(const BigUint& a, const BigUint& b);

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;
};

// num / den rounded to the nearest double, ties to even, with subnormals and overflow to
// infinity. Both are positive.
double RationalToDouble(const BigUint& num, const BigUint& den);

// number is "[+-]digits[.digits][(e|E)[+-]digits]" with at least one mantissa digit. Keeps 24
// significant digits rounded half up on the 25th, holds the exponent at 5201, and rounds the
// exact result to the nearest double and that to the nearest single.
float ReferenceSingle(std::string_view number);

// The folded copy of a text, by the full-width table: bytes below 0x80 as they are; a byte of
// 0x80 or more with the byte after it, folded where the table has the pair, else both copied; a
// lead byte before the end dropped.
std::string FoldFullWidth(std::string_view text);
// The other way: the full-width form of every printable ASCII character of `ascii`.
std::string ToFullWidth(std::string_view ascii);

// The number at the start of a folded text in the form ReferenceSingle reads ("d" exponents as
// "e"), or "" when there is none.
std::string ExtractNumber(std::string_view folded);

// The whole text path, the plain way: fold a copy, cut out the number, compute it exactly.
float ReferenceTextToSingle(std::string_view text);

}  // namespace commands::testing
