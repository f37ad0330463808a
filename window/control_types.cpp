// The four unit types.
#include "window/control_types.h"

#include "window/button.h"
#include "window/edit_box.h"
#include "window/label.h"
#include "window/window_unit.h"

namespace window {
namespace {

// Finds the row of a unit type by its code, each row pointing at that type's property lookup and
// builder through one common function signature.
template <const auto& kTable>
const PropertyInfo* FindIn(std::int32_t number) {
  const auto* row = kTable.Find(number);
  return row != nullptr ? &row->info : nullptr;
}

// The window's row has no builder, so a caller must test build before calling it.
constexpr ControlType kTypes[] = {
    {kTypeWindow, "window", kWindowUnitFlag, &FindIn<kWindowTable>, nullptr},
    {kTypeEditBox, "EditBox", kWindowUnitFlag, &FindIn<kEditBoxTable>, &EditBox::Build},
    {kTypeLabel, "Label", kWindowUnitFlag, &FindIn<kLabelTable>, &Label::Build},
    {kTypeButton, "Button", kWindowUnitFlag, &FindIn<kButtonTable>, &Button::Build},
};

}  // namespace

const ControlType* FindControlType(std::uint32_t code) {
  // Codes are compared whole: 5 does not find the edit box, 0x00010005 does.
  for (const ControlType& type : kTypes)
    if (type.code == code) return &type;
  return nullptr;
}

}  // namespace window
