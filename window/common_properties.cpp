// Left, Top, Width, Height, Tag, Visible, Disabled and MousePointer.
#include "window/common_properties.h"

#include <algorithm>

#include "window/control_types.h"

namespace window {
namespace {

// Reads and writes the properties that every unit shares, using the unit record and, while the
// unit is on screen, its platform control. A read takes position, size, visibility and the
// disabled state from the live control if there is one, otherwise from the record; the tag and
// mouse pointer always come from the record. A write changes the record first and then the
// control, so the record keeps the value after the control is gone.
constexpr std::int32_t kLeft = CommonNumber("Left");
constexpr std::int32_t kTop = CommonNumber("Top");
constexpr std::int32_t kWidth = CommonNumber("Width");
constexpr std::int32_t kHeight = CommonNumber("Height");
constexpr std::int32_t kTag = CommonNumber("Tag");
constexpr std::int32_t kVisible = CommonNumber("Visible");
constexpr std::int32_t kDisabled = CommonNumber("Disabled");
// CommonNumber runs at compile time, so a name missing from the table stops the build, and the
// results can serve as case labels.
constexpr std::int32_t kMousePointer = CommonNumber("MousePointer");

bool Flag(const UnitRecord& record, std::uint32_t flag) { return (record.flags & flag) != 0; }

void SetFlag(UnitRecord& record, std::uint32_t flag, bool on) {
  record.flags = on ? record.flags | flag : record.flags & ~flag;
}

// Moves or resizes the control, keeping the part of its rectangle that was not written.
void Place(Control& live, std::int32_t which, std::int32_t value) {
  platform::Platform& platform = platform::Current();
  // Starts from the control's present rectangle, not the record's, so that writing Left cannot
  // undo a size the control has taken on since.
  platform::Rect rect = platform.GetGeometry(live.handle());
  switch (which) {
    case kLeft:
      rect.left = value;
      break;
    case kTop:
      rect.top = value;
      break;
    case kWidth:
      rect.width = value;
      break;
    case kHeight:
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
  // A null platform marks the off-screen case for the rest of the function.
  platform::Platform* platform = live != nullptr ? &platform::Current() : nullptr;
  const platform::Rect rect =
      platform != nullptr ? platform->GetGeometry(live->handle())
                          : platform::Rect{record.left, record.top, record.width, record.height};
  switch (number) {
    case kLeft:
      return rect.left;
    case kTop:
      return rect.top;
    case kWidth:
      return rect.width;
    case kHeight:
      return rect.height;
    case kTag:
      return Text{record.tag};
    case kVisible:
      return static_cast<std::int32_t>(platform != nullptr ? platform->IsVisible(live->handle())
                                                           : Flag(record, kFlagVisible));
    case kDisabled:
      // The platform reports enabled and the property means disabled, hence the negation here and
      // in the write.
      return static_cast<std::int32_t>(platform != nullptr ? !platform->IsEnabled(live->handle())
                                                           : Flag(record, kFlagDisabled));
    case kMousePointer:
      return ByteString{record.mouse_pointer};
  }
  // A number outside 0 to 7 gives no value; WriteCommonProperty ignores such a number.
  return std::nullopt;
}

void WriteCommonProperty(UnitRecord& record, Control* live, std::int32_t number,
                         const PropertyValue& value) {
  const std::int32_t which = number;
  switch (which) {
    case kLeft:
    case kTop: {
      // Clamping to the limits the builder checks keeps a written record buildable: 40000 is
      // stored as 32627. The control gets the same clamped value.
      const std::int32_t at = std::clamp(IntegerOf(value), -kPositionLimit, kPositionLimit);
      (which == kLeft ? record.left : record.top) = at;
      if (live != nullptr) Place(*live, which, at);
      return;
    }
    case kWidth:
    case kHeight: {
      // Sizes have zero as their lower limit, so -5 becomes 0.
      const std::int32_t size = std::clamp(IntegerOf(value), 0, kSizeLimit);
      (which == kWidth ? record.width : record.height) = size;
      if (live != nullptr) Place(*live, which, size);
      return;
    }
    case kTag:
      record.tag = StringOf(value);
      return;
    case kVisible:
      // The flag is set even without a control, so a later off-screen read returns the written
      // value.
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
    case kDisabled:
      SetFlag(record, kFlagDisabled, BoolOf(value));
      if (live != nullptr) platform::Current().SetEnabled(live->handle(), !BoolOf(value));
      return;
    case kMousePointer:
      // The platform draws its standard pointers only; the bytes are kept for the program.
      record.mouse_pointer = StringOf(value);
      return;
  }
}

}  // namespace window
