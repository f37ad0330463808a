// The `Button` record in its stored order.
#include "window/button_properties.h"

namespace window {

// Converts between a button's stored bytes and ButtonProperties: a version, three numbers, then
// three length-prefixed strings. Both functions must keep this same order, since the bytes carry
// no field names. An empty record decodes to the defaults.
std::optional<ButtonProperties> DecodeButtonProperties(std::string_view record) {
  ButtonProperties p;
  if (record.empty()) return p;
  ByteCursor in(AsBytes(record));
  if (in.U32() > kButtonRecordVersion) return std::nullopt;
  p.button_type = ReadChoice(in, 1);
  p.alignment = ReadChoice(in, 2);
  p.vertical_alignment = ReadChoice(in, 2);
  p.picture = in.LengthPrefixed();
  p.font = in.LengthPrefixed();
  p.caption = in.LengthPrefixed();
  // One check covers all the reads above, because a failed cursor stays failed.
  if (!in.ok()) return std::nullopt;
  return p;
}

std::string EncodeButtonProperties(const ButtonProperties& p, std::uint32_t version) {
  ByteWriter out;
  out.U32(version);
  out.I32(p.button_type);
  out.I32(p.alignment);
  out.I32(p.vertical_alignment);
  out.LengthPrefixed(p.picture);
  out.LengthPrefixed(p.font);
  out.LengthPrefixed(p.caption);
  return out.Release();
}

}  // namespace window
