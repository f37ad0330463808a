// A bounds-checked reader of outside bytes: little-endian values one by one, never a step past
// the end of its span. The first read that does not fit fails the cursor for good; from then on
// every read gives zero or empty, so a parse may check ok() once per record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace window {

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  std::size_t remaining() const { return ok_ ? bytes_.size() - pos_ : 0; }

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

  // The next `count` bytes, or an empty span and a failed cursor when fewer are left.
  std::span<const std::uint8_t> Take(std::size_t count);
  void Skip(std::size_t count) { Take(count); }
  // Everything that is left.
  std::span<const std::uint8_t> Rest() { return Take(remaining()); }

  std::string Bytes(std::size_t count);
  // A 32-bit byte length followed by that many bytes.
  std::string LengthPrefixed();
  // Bytes up to a zero byte, which is consumed; a missing zero fails the cursor.
  std::string ZeroTerminated();

  // A 32-bit count of elements that take at least `element_size` bytes each. A count that what is
  // left could not hold fails the cursor and gives 0, so no caller sizes anything by it.
  std::uint32_t Count(std::size_t element_size);

  void Fail() { ok_ = false; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace window
