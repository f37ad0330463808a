// A fixed-capacity unsigned integer for the exact side of decimal conversion: the table of powers
// of ten is built with it at compile time, and close decisions are settled with it at run time.
#pragma once

#include <cstdint>

namespace commands {

// Little-endian 32-bit limbs, 1408 bits: more than m * 10^340 * 2 or 2^1280 need. The callers
// stay within that; nothing here grows past it.
class BigInteger {
 public:
  static constexpr int kLimbs = 44;

  constexpr explicit BigInteger(std::uint64_t value) {
    for (; value != 0; value >>= 32) limbs_[size_++] = static_cast<std::uint32_t>(value);
  }

  constexpr void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  // Floor division; the remainder is dropped.
  constexpr void DivideBy(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const std::uint64_t part = (rest << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(part / divisor);
      rest = part % divisor;
    }
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  constexpr void MultiplyByPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9) MultiplyBy(1000000000);
    for (; exponent > 0; --exponent) MultiplyBy(10);
  }

  constexpr void ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const int limbs = bits / 32;
    const int rest = bits % 32;
    int size = size_ + limbs + 1;
    for (int i = size - 1; i >= 0; --i) {
      const int from = i - limbs;
      const std::uint32_t high = from >= 0 && from < size_ ? limbs_[from] : 0;
      const std::uint32_t low = from >= 1 && from <= size_ ? limbs_[from - 1] : 0;
      limbs_[i] = rest == 0 ? high : (high << rest) | (low >> (32 - rest));
    }
    while (size > 0 && limbs_[size - 1] == 0) --size;
    size_ = size;
  }

  constexpr int BitLength() const {
    if (size_ == 0) return 0;
    int bits = 32 * size_;
    for (std::uint32_t top = limbs_[size_ - 1]; (top & 0x80000000u) == 0; top <<= 1) --bits;
    return bits;
  }

  // Bits from, from+1, ..., from+63 as one word; bits below 0 and above the top read as 0.
  constexpr std::uint64_t Bits64(int from) const {
    std::uint64_t word = 0;
    for (int i = 63; i >= 0; --i) {
      const int bit = from + i;
      const bool set = bit >= 0 && bit < 32 * size_ && ((limbs_[bit / 32] >> (bit % 32)) & 1) != 0;
      word = (word << 1) | (set ? 1 : 0);
    }
    return word;
  }

  friend constexpr int Compare(const BigInteger& a, const BigInteger& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::uint32_t limbs_[kLimbs] = {};
  int size_ = 0;
};

}  // namespace commands
