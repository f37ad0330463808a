// Bounds-checked little-endian reading; see byte_cursor.h.
#include "window/byte_cursor.h"

namespace window {

// Reads values from a byte span, with Take as the one place that checks bounds and moves the
// position forward. The number and string readers go through it, so a short read leaves the
// position alone and marks the cursor failed.
std::span<const std::uint8_t> ByteCursor::Take(std::size_t count) {
  // Subtracting avoids the overflow that pos_ + count could have; pos_ never passes the size. With
  // 10 bytes and pos_ at 8, a count of 4 exceeds 2 and fails.
  if (!ok_ || count > bytes_.size() - pos_) {
    ok_ = false;
    return {};
  }
  std::span<const std::uint8_t> taken = bytes_.subspan(pos_, count);
  pos_ += count;
  return taken;
}

std::uint8_t ByteCursor::U8() {
  std::span<const std::uint8_t> b = Take(1);
  return b.empty() ? std::uint8_t{0} : b[0];
}

std::uint16_t ByteCursor::U16() {
  std::span<const std::uint8_t> b = Take(2);
  if (b.empty()) return 0;
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ByteCursor::U32() {
  std::span<const std::uint8_t> b = Take(4);
  if (b.empty()) return 0;
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::string ByteCursor::Bytes(std::size_t count) {
  std::span<const std::uint8_t> b = Take(count);
  return std::string(b.begin(), b.end());
}

std::string ByteCursor::LengthPrefixed() {
  const std::uint32_t length = U32();
  // After a failed length read this is Bytes(0), an empty string.
  return Bytes(length);
}

std::string ByteCursor::ZeroTerminated() {
  if (!ok_) return {};
  for (std::size_t end = pos_; end < bytes_.size(); ++end) {
    if (bytes_[end] == 0) {
      std::string text = Bytes(end - pos_);
      Skip(1);
      return text;
    }
  }
  ok_ = false;
  return {};
}

std::uint32_t ByteCursor::Count(std::size_t element_size) {
  const std::uint32_t count = U32();
  // Dividing avoids overflow in count * element_size, which must not be zero: 10 bytes left hold
  // at most two 4-byte elements.
  if (!ok_ || count > remaining() / element_size) {
    ok_ = false;
    return 0;
  }
  return count;
}

}  // namespace window
