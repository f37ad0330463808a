// The property lists of `window`, `EditBox`, `Label` and `Button`.
#include "window/property_list.h"

#include <span>

#include "window/button_properties.h"
#include "window/edit_box_properties.h"
#include "window/identifiers.h"
#include "window/label_properties.h"
#include "window/window_properties.h"

namespace window {
namespace {

using K = PropertyKind;

template <typename E>
constexpr std::int32_t N(E property) {
  return static_cast<std::int32_t>(property);
}

constexpr PropertyInfo kCommon[] = {
    {N(CommonProperty::kLeft), K::kInteger},  {N(CommonProperty::kTop), K::kInteger},
    {N(CommonProperty::kWidth), K::kInteger}, {N(CommonProperty::kHeight), K::kInteger},
    {N(CommonProperty::kTag), K::kText},      {N(CommonProperty::kVisible), K::kBool},
    {N(CommonProperty::kDisabled), K::kBool}, {N(CommonProperty::kMousePointer), K::kBytes},
};

// Of the window's own properties only the caption is served: it is the title. The others have
// no effect that a program could change at run time here.
constexpr PropertyInfo kWindow[] = {
    {N(WindowProperty::kCaption), K::kText},
};

using E = EditBoxProperty;
constexpr PropertyInfo kEditBox[] = {
    {N(E::kContent), K::kText, 0, true},
    {N(E::kBorder), K::kChoice, 5},
    {N(E::kTextColor), K::kColor},
    {N(E::kBackColor), K::kColor},
    {N(E::kFont), K::kFont},
    {N(E::kHideSelection), K::kBool},
    {N(E::kMaxLength), K::kInteger},
    {N(E::kMultiLine), K::kBool},
    {N(E::kScrollBars), K::kChoice, 3},
    {N(E::kAlignment), K::kChoice, 2},
    {N(E::kInputMode), K::kChoice, 11},
    {N(E::kPasswordChar), K::kText},
    {N(E::kCaseConversion), K::kChoice, 2},
    {N(E::kSpinButton), K::kChoice, 2},
    {N(E::kSpinMin), K::kInteger},
    {N(E::kSpinMax), K::kInteger},
    {N(E::kSelStart), K::kInteger},
    {N(E::kSelLength), K::kInteger},
    {N(E::kSelText), K::kText, 0, true},
    {N(E::kBindSource), K::kText},
    {N(E::kBindField), K::kText},
};

using L = LabelProperty;
constexpr PropertyInfo kLabel[] = {
    {N(L::kCaption), K::kText},
    {N(L::kEffect), K::kChoice, 3},
    {N(L::kBorder), K::kChoice, 6},
    {N(L::kGradientBorderWidth), K::kInteger},
    {N(L::kGradientBorderColor1), K::kColor},
    {N(L::kGradientBorderColor1) + 1, K::kColor},
    {N(L::kGradientBorderColor1) + 2, K::kColor},
    {N(L::kFont), K::kFont},
    {N(L::kTextColor), K::kColor},
    {N(L::kBackColor), K::kColor},
    {N(L::kBackPicture), K::kBytes},
    {N(L::kPictureMode), K::kInteger},
    {N(L::kGradientBackMode), K::kInteger},
    {N(L::kGradientBackColor1), K::kColor},
    {N(L::kGradientBackColor1) + 1, K::kColor},
    {N(L::kGradientBackColor1) + 2, K::kColor},
    {N(L::kAlignment), K::kChoice, 2},
    {N(L::kWordWrap), K::kBool},
    {N(L::kVerticalAlignment), K::kChoice, 2},
    {N(L::kBindSource), K::kText},
    {N(L::kBindField), K::kText},
};

using B = ButtonProperty;
constexpr PropertyInfo kButton[] = {
    {N(B::kPicture), K::kBytes},
    {N(B::kButtonType), K::kChoice, 1},
    {N(B::kCaption), K::kText},
    {N(B::kAlignment), K::kChoice, 2},
    {N(B::kVerticalAlignment), K::kChoice, 2},
    {N(B::kFont), K::kFont},
};

std::span<const PropertyInfo> OwnProperties(std::uint32_t type) {
  switch (type) {
    case kTypeWindow:
      return kWindow;
    case kTypeEditBox:
      return kEditBox;
    case kTypeLabel:
      return kLabel;
    case kTypeButton:
      return kButton;
    default:
      return {};
  }
}

}  // namespace

const PropertyInfo* FindProperty(std::uint32_t type, std::int32_t number) {
  if (OwnProperties(type).empty()) return nullptr;
  if (number >= 0 && number < kFirstOwnProperty) return &kCommon[number];
  for (const PropertyInfo& info : OwnProperties(type))
    if (info.number == number) return &info;
  return nullptr;
}

}  // namespace window
