// The `Label` record in its stored order.
#include "window/label_properties.h"

namespace window {

// Turns a label's properties into a flat record and back: a version word, then the fields in one
// fixed order. Nothing in the record names a field, so both functions must keep the same order.
// Decoding starts from the defaults, which an empty record returns unchanged.
std::optional<LabelProperties> DecodeLabelProperties(std::string_view record) {
  LabelProperties p;
  if (record.empty()) return p;
  ByteCursor in(AsBytes(record));
  if (in.U32() > kLabelRecordVersion) return std::nullopt;
  // Clamped to 0..3: a stored 9 becomes 3 and a stored -1 becomes 0.
  p.effect = ReadChoice(in, 3);
  p.gradient_border_width = in.I32();
  p.border = ReadChoice(in, 6);
  for (std::uint32_t& color : p.gradient_border_colors) color = in.U32();
  p.text_color = in.U32();
  p.back_color = in.U32();
  p.picture_mode = in.I32();
  p.gradient_back_mode = in.I32();
  for (std::uint32_t& color : p.gradient_back_colors) color = in.U32();
  p.alignment = ReadChoice(in, 2);
  p.vertical_alignment = ReadChoice(in, 2);
  p.word_wrap = ReadBool(in);
  p.font = in.LengthPrefixed();
  p.back_picture = in.LengthPrefixed();
  p.caption = in.LengthPrefixed();
  p.bind_source = in.LengthPrefixed();
  p.bind_field = in.LengthPrefixed();
  // One check covers the reads above, so a half-filled p is never returned.
  if (!in.ok()) return std::nullopt;
  return p;
}

// The version changes only the first word, not which fields follow; DecodeLabelProperties refuses
// one above kLabelRecordVersion.
std::string EncodeLabelProperties(const LabelProperties& p, std::uint32_t version) {
  ByteWriter out;
  out.U32(version);
  out.I32(p.effect);
  out.I32(p.gradient_border_width);
  out.I32(p.border);
  for (std::uint32_t color : p.gradient_border_colors) out.U32(color);
  out.U32(p.text_color);
  out.U32(p.back_color);
  out.I32(p.picture_mode);
  out.I32(p.gradient_back_mode);
  for (std::uint32_t color : p.gradient_back_colors) out.U32(color);
  out.I32(p.alignment);
  out.I32(p.vertical_alignment);
  WriteBool(out, p.word_wrap);
  out.LengthPrefixed(p.font);
  out.LengthPrefixed(p.back_picture);
  out.LengthPrefixed(p.caption);
  out.LengthPrefixed(p.bind_source);
  out.LengthPrefixed(p.bind_field);
  return out.Release();
}

}  // namespace window
