// The `window` record in its stored order: version, fixed fields, the fields each later version
// added, then byte strings and texts.
#include "window/window_properties.h"

namespace window {

// Converts the window's property record between its stored bytes and WindowProperties. Decoding
// and encoding walk the same fields in the same order, and the leading version decides which of
// the later fields are present. The record carries no field names or numbers, so a change to one
// function's order or version tests must be made in the other too.
std::optional<WindowProperties> DecodeWindowProperties(std::string_view record) {
  WindowProperties p;
  // An empty record is valid and yields the defaults set by the constructor.
  if (record.empty()) return p;
  ByteCursor in(AsBytes(record));
  const std::uint32_t version = in.U32();
  if (version > kWindowRecordVersion) return std::nullopt;
  p.border = ReadChoice(in, 6);
  p.picture_mode = in.I32();
  p.back_color = in.U32();
  p.max_button = ReadBool(in);
  p.min_button = ReadBool(in);
  p.control_box = ReadBool(in);
  p.position = ReadChoice(in, 3);
  p.movable = ReadBool(in);
  p.music_play_mode = in.I32();
  p.enter_moves_focus = ReadBool(in);
  p.esc_closes = ReadBool(in);
  p.f1_opens_help = ReadBool(in);
  p.help_context = in.I32();
  // A field newer than the record is not read and keeps its default: a version 1 record leaves
  // show_in_taskbar true.
  if (version >= 2) p.show_in_taskbar = ReadBool(in);
  if (version >= 3) {
    p.free_move = ReadBool(in);
    p.shape = in.I32();
  }
  if (version >= 4) p.always_on_top = ReadBool(in);
  if (version >= 5) p.keep_title_active = ReadBool(in);
  if (version >= 6) p.class_name = in.LengthPrefixed();
  p.back_picture = in.LengthPrefixed();
  p.icon = in.LengthPrefixed();
  p.back_music = in.LengthPrefixed();
  p.caption = in.LengthPrefixed();
  p.help_file = in.LengthPrefixed();
  // One check after the last read covers the whole record, so a partly filled p is never returned.
  if (!in.ok()) return std::nullopt;
  return p;
}

// A lower version drops the later fields: at version 3 an always_on_top of true is not stored and
// decodes as false.
std::string EncodeWindowProperties(const WindowProperties& p, std::uint32_t version) {
  ByteWriter out;
  out.U32(version);
  out.I32(p.border);
  out.I32(p.picture_mode);
  out.U32(p.back_color);
  WriteBool(out, p.max_button);
  WriteBool(out, p.min_button);
  WriteBool(out, p.control_box);
  out.I32(p.position);
  WriteBool(out, p.movable);
  out.I32(p.music_play_mode);
  WriteBool(out, p.enter_moves_focus);
  WriteBool(out, p.esc_closes);
  WriteBool(out, p.f1_opens_help);
  out.I32(p.help_context);
  if (version >= 2) WriteBool(out, p.show_in_taskbar);
  if (version >= 3) {
    WriteBool(out, p.free_move);
    out.I32(p.shape);
  }
  if (version >= 4) WriteBool(out, p.always_on_top);
  if (version >= 5) WriteBool(out, p.keep_title_active);
  // The class name sits before the pictures, not at the end, so a wrong version would shift every
  // byte string and text after it.
  if (version >= 6) out.LengthPrefixed(p.class_name);
  out.LengthPrefixed(p.back_picture);
  out.LengthPrefixed(p.icon);
  out.LengthPrefixed(p.back_music);
  out.LengthPrefixed(p.caption);
  out.LengthPrefixed(p.help_file);
  return out.Release();
}

}  // namespace window
