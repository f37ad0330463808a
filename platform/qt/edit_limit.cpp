// What an edit box takes of what the user enters: the rules of platform/common/input_policy.h
// over QStrings.
#include "platform/qt/edit_box.h"
#include "platform/qt/text.h"

namespace platform::qt {

QString FittingPart(const QString& entered, int kept_bytes, const EditStyle& style) {
  return FromUtf16(platform::FittingPart(Utf16Of(entered), kept_bytes, style));
}

std::optional<QString> SetFromOutsidePart(const QString& entered, const EditStyle& style) {
  const std::optional<std::u16string> part = platform::SetFromOutsidePart(Utf16Of(entered), style);
  if (!part) return std::nullopt;
  return FromUtf16(*part);
}

bool EntersNothing(const QString& entered, const EditStyle& style) {
  return FirstLine(Utf16Of(entered), style).empty();
}

}  // namespace platform::qt
