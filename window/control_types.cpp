// The four unit types.
#include "window/control_types.h"

#include "window/identifiers.h"

namespace window {
namespace {
constexpr ControlType kTypes[] = {
    {kTypeWindow, "window", kWindowUnitFlag},
    {kTypeEditBox, "EditBox", kWindowUnitFlag},
    {kTypeLabel, "Label", kWindowUnitFlag},
    {kTypeButton, "Button", kWindowUnitFlag},
};
}  // namespace

const ControlType* FindControlType(std::uint32_t code) {
  for (const ControlType& type : kTypes)
    if (type.code == code) return &type;
  return nullptr;
}

}  // namespace window
