// Arbitrary bytes through the window-data reader and, as a block's records and on their own,
// through every property-record and font decoder.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "window/button_properties.h"
#include "window/edit_box_properties.h"
#include "window/label_properties.h"
#include "window/logical_font.h"
#include "window/window_data_reader.h"
#include "window/window_properties.h"

namespace {

// Each record goes to every decoder whatever its unit type, so mismatched layouts are tried as
// well. Results are dropped; a crash or sanitizer report is the only failure.
void DecodeEverything(std::string_view record) {
  (void)window::kWindowTable.Decode(record);
  (void)window::kEditBoxTable.Decode(record);
  // The font bytes exist only after the outer record decodes, so this reaches DecodeFont with data
  // cut out by the label decoder.
  if (const auto label = window::kLabelTable.Decode(record)) {
    (void)window::DecodeFont(label->font);
  }
  if (const auto button = window::kButtonTable.Decode(record)) {
    (void)window::DecodeFont(button->font);
  }
  (void)window::DecodeFont(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto windows = window::ReadWindowData(std::span(data, size))) {
    for (const window::WindowDescription& description : *windows) {
      for (const window::UnitRecord& unit : description.units) DecodeEverything(unit.properties);
    }
  }
  // The raw input also goes straight to the decoders, which are thus exercised even when
  // ReadWindowData rejects it.
  DecodeEverything(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
