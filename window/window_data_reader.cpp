// Reads the stored window data; the layout is given in window_data_reader.h.
#include "window/window_data_reader.h"

#include "window/byte_cursor.h"

namespace window {
namespace {

// The least a window's section takes: two words, two text lengths, unit count, area length.
constexpr std::size_t kWindowHeaderSize = 24;

// Reads the unit whose entry starts at `offset` of the area, no earlier than `*end`, and moves
// `*end` past it: units lie in the area in order and never overlap, so no byte is read twice and
// what the units hold is bounded by the size of the block.
bool ReadUnit(std::span<const std::uint8_t> area, std::uint32_t offset, std::size_t* end,
              UnitRecord& unit) {
  if (offset < *end || offset > area.size()) return false;
  ByteCursor entry(area.subspan(offset));
  const std::uint32_t length = entry.U32();
  ByteCursor in(entry.Take(length));
  if (!entry.ok()) return false;
  *end = offset + 4 + std::size_t{length};

  unit.type = in.U32();
  unit.link = in.U32();
  in.Skip(4 * 4);
  unit.name = in.ZeroTerminated();
  unit.comment = in.ZeroTerminated();
  in.Skip(4);  // run-time control object
  unit.left = in.I32();
  unit.top = in.I32();
  unit.width = in.I32();
  unit.height = in.I32();
  in.Skip(4);  // run-time pointer shape
  unit.container = in.U32();
  const std::uint32_t children = in.Count(4);
  unit.children.reserve(children);
  for (std::uint32_t i = 0; i < children; ++i) unit.children.push_back(in.U32());
  unit.mouse_pointer = in.LengthPrefixed();
  unit.tag = in.ZeroTerminated();
  in.Skip(4);
  unit.flags = in.U32();
  unit.tab_order = in.I32();
  const std::uint32_t bindings = in.Count(8);
  unit.bindings.reserve(bindings);
  for (std::uint32_t i = 0; i < bindings; ++i) {
    EventBinding binding;
    binding.event = in.I32();
    binding.offset = in.I32();
    unit.bindings.push_back(binding);
  }
  in.Skip(5 * 4);
  if (!in.ok()) return false;
  const std::span<const std::uint8_t> record = in.Rest();
  unit.properties.assign(record.begin(), record.end());
  return true;
}

bool ReadWindow(ByteCursor& in, WindowDescription& window) {
  window.words[0] = in.U32();
  window.words[1] = in.U32();
  window.texts[0] = in.LengthPrefixed();
  window.texts[1] = in.LengthPrefixed();
  // Each unit has an identifier and an offset here, and at least its length in the area.
  const std::uint32_t unit_count = in.Count(12);
  const std::uint32_t area_length = in.U32();
  if (!in.ok() || unit_count == 0) return false;

  std::vector<std::uint32_t> ids(unit_count);
  for (std::uint32_t& id : ids) id = in.U32();
  std::vector<std::uint32_t> offsets(unit_count);
  for (std::uint32_t& offset : offsets) offset = in.U32();
  const std::span<const std::uint8_t> area = in.Take(area_length);
  if (!in.ok()) return false;

  window.units.resize(unit_count);
  std::size_t end = 0;
  for (std::uint32_t i = 0; i < unit_count; ++i) {
    window.units[i].id = ids[i];
    if (!ReadUnit(area, offsets[i], &end, window.units[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<WindowDescription>> ReadWindowData(std::span<const std::uint8_t> block) {
  ByteCursor in(block);
  const std::uint32_t table_length = in.U32();
  if (!in.ok() || table_length % 8 != 0) return std::nullopt;
  const std::size_t window_count = table_length / 8;
  if (window_count > in.remaining() / (8 + kWindowHeaderSize)) return std::nullopt;

  std::vector<std::uint32_t> ids(window_count);
  for (std::uint32_t& id : ids) id = in.U32();
  in.Skip(4 * window_count);  // slots for the loaded windows

  std::vector<WindowDescription> windows(window_count);
  for (std::size_t i = 0; i < window_count; ++i) {
    windows[i].id = ids[i];
    if (!ReadWindow(in, windows[i])) return std::nullopt;
  }
  if (!in.ok() || in.remaining() != 0) return std::nullopt;
  return windows;
}

}  // namespace window
