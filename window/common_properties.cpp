// Left, Top, Width, Height, Tag, Visible, Disabled and MousePointer.
#include "window/common_properties.h"

#include <algorithm>

#include "window/identifiers.h"

namespace window {
namespace {

using C = CommonProperty;

bool Flag(const UnitRecord& record, std::uint32_t flag) { return (record.flags & flag) != 0; }

void SetFlag(UnitRecord& record, std::uint32_t flag, bool on) {
  record.flags = on ? record.flags | flag : record.flags & ~flag;
}

// Moves or resizes the control, keeping the part of its rectangle that was not written.
void Place(Control& live, C which, std::int32_t value) {
  platform::Platform& platform = platform::Current();
  platform::Rect rect = platform.GetGeometry(live.handle());
  switch (which) {
    case C::kLeft:
      rect.left = value;
      break;
    case C::kTop:
      rect.top = value;
      break;
    case C::kWidth:
      rect.width = value;
      break;
    case C::kHeight:
      rect.height = value;
      break;
    default:
      return;
  }
  platform.SetGeometry(live.handle(), rect);
}

}  // namespace

std::optional<PropertyValue> ReadCommonProperty(const UnitRecord& record, Control* live,
                                                std::int32_t number) {
  platform::Platform* platform = live != nullptr ? &platform::Current() : nullptr;
  const platform::Rect rect =
      platform != nullptr ? platform->GetGeometry(live->handle())
                          : platform::Rect{record.left, record.top, record.width, record.height};
  switch (static_cast<C>(number)) {
    case C::kLeft:
      return rect.left;
    case C::kTop:
      return rect.top;
    case C::kWidth:
      return rect.width;
    case C::kHeight:
      return rect.height;
    case C::kTag:
      return Text{record.tag};
    case C::kVisible:
      return static_cast<std::int32_t>(platform != nullptr ? platform->IsVisible(live->handle())
                                                           : Flag(record, kFlagVisible));
    case C::kDisabled:
      return static_cast<std::int32_t>(platform != nullptr ? !platform->IsEnabled(live->handle())
                                                           : Flag(record, kFlagDisabled));
    case C::kMousePointer:
      return ByteString{record.mouse_pointer};
  }
  return std::nullopt;
}

void WriteCommonProperty(UnitRecord& record, Control* live, std::int32_t number,
                         const PropertyValue& value) {
  const auto which = static_cast<C>(number);
  switch (which) {
    case C::kLeft:
    case C::kTop: {
      const std::int32_t at = std::clamp(IntegerOf(value), -kPositionLimit, kPositionLimit);
      (which == C::kLeft ? record.left : record.top) = at;
      if (live != nullptr) Place(*live, which, at);
      return;
    }
    case C::kWidth:
    case C::kHeight: {
      const std::int32_t size = std::clamp(IntegerOf(value), 0, kSizeLimit);
      (which == C::kWidth ? record.width : record.height) = size;
      if (live != nullptr) Place(*live, which, size);
      return;
    }
    case C::kTag:
      record.tag = StringOf(value);
      return;
    case C::kVisible:
      SetFlag(record, kFlagVisible, BoolOf(value));
      if (live != nullptr) {
        // A window shows as it does at load, activated; a control never takes the activation.
        const platform::ShowCommand show = record.type == kTypeWindow
                                               ? platform::ShowCommand::kShow
                                               : platform::ShowCommand::kShowNoActivate;
        platform::Current().Show(live->handle(),
                                 BoolOf(value) ? show : platform::ShowCommand::kHide);
      }
      return;
    case C::kDisabled:
      SetFlag(record, kFlagDisabled, BoolOf(value));
      if (live != nullptr) platform::Current().SetEnabled(live->handle(), !BoolOf(value));
      return;
    case C::kMousePointer:
      // The platform draws its standard pointers only; the bytes are kept for the program.
      record.mouse_pointer = StringOf(value);
      return;
  }
}

}  // namespace window
