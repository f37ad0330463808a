// Stores window descriptions in the block layout that ReadWindowData reads.
#include "window/window_data_writer.h"

#include <string>

#include "window/byte_writer.h"

namespace window {
namespace {

// Turns window descriptions into one byte block, working from the inside out. WriteWindowData
// writes the window table, then WriteWindow appends each window in the same order. UnitBody builds
// each unit in a buffer of its own, because the unit's length stands in front of its bytes.
std::uint32_t Size32(std::size_t size) { return static_cast<std::uint32_t>(size); }

std::string UnitBody(const UnitRecord& unit) {
  ByteWriter out;
  out.U32(unit.type);
  out.U32(unit.link);
  out.Zeros(4 * 4);
  out.ZeroTerminated(unit.name);
  out.ZeroTerminated(unit.comment);
  out.Zeros(4);  // run-time control object
  out.I32(unit.left);
  out.I32(unit.top);
  out.I32(unit.width);
  out.I32(unit.height);
  out.Zeros(4);  // run-time pointer shape
  out.U32(unit.container);
  out.U32(Size32(unit.children.size()));
  for (std::uint32_t child : unit.children) out.U32(child);
  out.LengthPrefixed(unit.mouse_pointer);
  out.ZeroTerminated(unit.tag);
  out.Zeros(4);
  out.U32(unit.flags);
  out.I32(unit.tab_order);
  out.U32(Size32(unit.bindings.size()));
  for (const EventBinding& binding : unit.bindings) {
    out.I32(binding.event);
    out.I32(binding.offset);
  }
  out.Zeros(5 * 4);
  // The record has no length of its own and runs to the end of the unit, so nothing may be written
  // after it.
  out.Bytes(unit.properties);
  return out.Release();
}

void WriteWindow(const WindowDescription& window, ByteWriter& out) {
  ByteWriter area;
  std::vector<std::uint32_t> offsets;
  for (const UnitRecord& unit : window.units) {
    // Taken before the unit is appended, so the offset points at the unit's length prefix, not its
    // body. With a first body of 100 bytes, the offsets start 0, 104.
    offsets.push_back(Size32(area.size()));
    area.LengthPrefixed(UnitBody(unit));
  }
  out.U32(window.words[0]);
  out.U32(window.words[1]);
  out.LengthPrefixed(window.texts[0]);
  out.LengthPrefixed(window.texts[1]);
  out.U32(Size32(window.units.size()));
  out.U32(Size32(area.size()));
  for (const UnitRecord& unit : window.units) out.U32(unit.id);
  for (std::uint32_t offset : offsets) out.U32(offset);
  out.Bytes(area.bytes());
}

}  // namespace

std::vector<std::uint8_t> WriteWindowData(std::span<const WindowDescription> windows) {
  ByteWriter out;
  // The table's length is in bytes, not windows: 3 windows give 24, for three identifiers and
  // three slots of 4 bytes.
  out.U32(Size32(8 * windows.size()));
  for (const WindowDescription& window : windows) out.U32(window.id);
  out.Zeros(4 * windows.size());  // slots for the loaded windows
  for (const WindowDescription& window : windows) WriteWindow(window, out);
  const std::string& bytes = out.bytes();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace window
