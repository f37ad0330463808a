// The 60-byte logical-font layout: five signed 32-bit values, eight bytes, a 32-byte face name.
#include "window/logical_font.h"

#include <algorithm>

#include "window/byte_cursor.h"
#include "window/byte_writer.h"

namespace window {

// Converts a font between its stored 60-byte string and separate fields. Decoding and encoding
// walk the fields in the same order, so a decoded font encodes to the same bytes. The face name is
// kept as a raw 32-byte array and cut at its first zero only when asked for as text.
std::string LogicalFont::FaceName() const {
  const auto end = std::find(face_name.begin(), face_name.end(), std::uint8_t{0});
  return std::string(face_name.begin(), end);
}

std::optional<LogicalFont> DecodeFont(std::string_view stored) {
  // The five numbers, eight bytes and name take 20 + 8 + 32 = 60 bytes, so after this test no read
  // runs short.
  if (stored.size() != kLogicalFontSize) return std::nullopt;
  ByteCursor in(AsBytes(stored));
  LogicalFont font;
  font.height = in.I32();
  font.width = in.I32();
  font.escapement = in.I32();
  font.orientation = in.I32();
  font.weight = in.I32();
  for (std::uint8_t* byte :
       {&font.italic, &font.underline, &font.strike_out, &font.char_set, &font.out_precision,
        &font.clip_precision, &font.quality, &font.pitch_and_family}) {
    *byte = in.U8();
  }
  const std::span<const std::uint8_t> name = in.Take(font.face_name.size());
  std::copy(name.begin(), name.end(), font.face_name.begin());
  return font;
}

std::string EncodeFont(const LogicalFont& font) {
  ByteWriter out;
  out.I32(font.height);
  out.I32(font.width);
  out.I32(font.escapement);
  out.I32(font.orientation);
  out.I32(font.weight);
  for (std::uint8_t byte :
       {font.italic, font.underline, font.strike_out, font.char_set, font.out_precision,
        font.clip_precision, font.quality, font.pitch_and_family}) {
    out.U8(byte);
  }
  // Built from the whole range, so bytes after the terminator are written too.
  out.Bytes(std::string(font.face_name.begin(), font.face_name.end()));
  return out.Release();
}

}  // namespace window
