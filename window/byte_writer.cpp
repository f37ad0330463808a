// Little-endian writing; see byte_writer.h.
#include "window/byte_writer.h"

namespace window {

// Appends values to out_ lowest byte first, the order ByteCursor reads. The text writers build on
// Bytes and add either a length in front or a zero behind.
void ByteWriter::U16(std::uint16_t value) {
  out_.push_back(static_cast<char>(value & 0xFFu));
  out_.push_back(static_cast<char>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
  // 0x12345678 goes out as 78 56 34 12.
  for (int shift = 0; shift < 32; shift += 8) {
    out_.push_back(static_cast<char>((value >> shift) & 0xFFu));
  }
}

void ByteWriter::LengthPrefixed(std::string_view bytes) {
  U32(static_cast<std::uint32_t>(bytes.size()));
  Bytes(bytes);
}

void ByteWriter::ZeroTerminated(std::string_view text) {
  Bytes(text);
  out_.push_back('\0');
}

}  // namespace window
