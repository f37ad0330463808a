// The `EditBox` record in its stored order; `PasswordChar` is the one 16-bit field.
#include "window/edit_box_properties.h"

namespace window {

// Converts between the stored bytes of an edit box's properties and the struct. The record has no
// field tags, only a version word and then the fields in a fixed order, so the reader and the
// writer must list the same fields with the same widths in the same order.
std::optional<EditBoxProperties> DecodeEditBoxProperties(std::string_view record) {
  EditBoxProperties p;
  if (record.empty()) return p;
  ByteCursor in(AsBytes(record));
  if (in.U32() > kEditBoxRecordVersion) return std::nullopt;
  p.border = ReadChoice(in, 5);
  p.text_color = in.U32();
  p.back_color = in.U32();
  p.hide_selection = ReadBool(in);
  p.max_length = in.I32();
  p.multi_line = ReadBool(in);
  p.scroll_bars = ReadChoice(in, 3);
  p.alignment = ReadChoice(in, 2);
  p.input_mode = ReadChoice(in, 11);
  // Two bytes, as the writer stores it; reading four would shift every field after it.
  p.password_char = in.U16();
  p.case_conversion = ReadChoice(in, 2);
  p.spin_button = ReadChoice(in, 2);
  p.spin_min = in.I32();
  p.spin_max = in.I32();
  p.sel_start = in.I32();
  p.sel_length = in.I32();
  p.font = in.LengthPrefixed();
  p.content = in.LengthPrefixed();
  p.bind_source = in.LengthPrefixed();
  p.bind_field = in.LengthPrefixed();
  // The reads above are not checked singly, so a failed one discards the whole struct here.
  if (!in.ok()) return std::nullopt;
  return p;
}

std::string EncodeEditBoxProperties(const EditBoxProperties& p, std::uint32_t version) {
  ByteWriter out;
  // Written as the caller gives it; the layout below is the same for every version.
  out.U32(version);
  out.I32(p.border);
  out.U32(p.text_color);
  out.U32(p.back_color);
  WriteBool(out, p.hide_selection);
  out.I32(p.max_length);
  WriteBool(out, p.multi_line);
  out.I32(p.scroll_bars);
  out.I32(p.alignment);
  out.I32(p.input_mode);
  out.U16(p.password_char);
  out.I32(p.case_conversion);
  out.I32(p.spin_button);
  out.I32(p.spin_min);
  out.I32(p.spin_max);
  out.I32(p.sel_start);
  out.I32(p.sel_length);
  out.LengthPrefixed(p.font);
  out.LengthPrefixed(p.content);
  out.LengthPrefixed(p.bind_source);
  out.LengthPrefixed(p.bind_field);
  return out.Release();
}

}  // namespace window
