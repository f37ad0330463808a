// Exact comparison in a small fixed-size big integer: both sides are brought to integers by
// moving each power of five and of two to the side where its exponent is positive.
#include "commands/midpoint_comparison.h"

#include <algorithm>
#include <cassert>

namespace commands {
namespace {

// Within the contract no operand reaches 2^670 (5^80 < 2^186, shifts of at most 400 bits), so 24
// limbs are plenty; the text path itself stays below 2^220.
class BigNum {
 public:
  explicit BigNum(UInt128 value) {
    while (value != 0) {
      limbs_[size_++] = static_cast<std::uint32_t>(value);
      value >>= 32;
    }
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) Push(static_cast<std::uint32_t>(carry));
  }

  void MultiplyByPowerOfFive(int exponent) {
    constexpr std::uint32_t kFive13 = 1220703125;  // the largest power of five in 32 bits
    for (; exponent >= 13; exponent -= 13) MultiplyBy(kFive13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplyBy(rest);
  }

  void ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const int whole = bits / 32;
    const int part = bits % 32;
    assert(size_ + whole + 1 <= kLimbs);
    if (part != 0) {
      Push(0);
      for (int i = size_ - 1; i > 0; --i) {
        limbs_[i] = (limbs_[i] << part) | (limbs_[i - 1] >> (32 - part));
      }
      limbs_[0] <<= part;
      if (limbs_[size_ - 1] == 0) --size_;
    }
    if (whole != 0) {
      std::copy_backward(limbs_, limbs_ + size_, limbs_ + size_ + whole);
      std::fill(limbs_, limbs_ + whole, 0u);
      size_ += whole;
    }
  }

  friend int Compare(const BigNum& a, const BigNum& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  static constexpr int kLimbs = 24;

  void Push(std::uint32_t limb) {
    assert(size_ < kLimbs);
    limbs_[size_++] = limb;
  }

  std::uint32_t limbs_[kLimbs] = {};
  int size_ = 0;  // no leading zero limbs
};

}  // namespace

int CompareDecimalWithBinary(UInt128 mantissa, int decimal_exponent, std::uint64_t significand,
                             int binary_exponent) noexcept {
  // mantissa * 5^d * 2^d against significand * 2^b.
  BigNum decimal(mantissa);
  BigNum binary(significand);
  if (decimal_exponent >= 0) {
    decimal.MultiplyByPowerOfFive(decimal_exponent);
  } else {
    binary.MultiplyByPowerOfFive(-decimal_exponent);
  }
  if (decimal_exponent > binary_exponent) {
    decimal.ShiftLeft(decimal_exponent - binary_exponent);
  } else {
    binary.ShiftLeft(binary_exponent - decimal_exponent);
  }
  return Compare(decimal, binary);
}

}  // namespace commands
