// The writing side of ByteCursor: little-endian values, length-prefixed and zero-terminated
// texts, appended to a byte string. Used by the archive writer and the property encoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace window {

class ByteWriter {
 public:
  void U8(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  void Bytes(std::string_view bytes) { out_.append(bytes); }
  void LengthPrefixed(std::string_view bytes);
  // The caller keeps zero bytes out of `text`; a reader would stop at the first one.
  void ZeroTerminated(std::string_view text);
  void Zeros(std::size_t count) { out_.append(count, '\0'); }

  std::size_t size() const { return out_.size(); }
  const std::string& bytes() const { return out_; }
  std::string Release() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace window
