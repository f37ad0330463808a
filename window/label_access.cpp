// The `Label` type's own properties on a live label: every one is a stored value that the label
// paints from, so a write stores it and asks for a repaint.
#include "window/label.h"

namespace window {
namespace {

using P = LabelProperty;

// Reads and writes a label's properties by number. Three lookups, for colours, integers and byte
// strings, each return a pointer to the stored field or null, and ReadOwn and WriteOwn try them in
// the same order; the first hit decides how the value is converted. Word wrap is a bool and is
// handled separately after them. A write that finds its field ends by asking for a repaint.
std::int32_t Word(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// The colours 12 to 14 and 21 to 23.
std::uint32_t* Color(LabelProperties& p, std::int32_t number) {
  // Unsigned, so a negative number becomes huge and misses both ranges below.
  const auto n = static_cast<std::size_t>(number);
  const auto border = static_cast<std::size_t>(P::kGradientBorderColor1);
  const auto back = static_cast<std::size_t>(P::kGradientBackColor1);
  // The three numbers must be consecutive, as the offset from the first is the array index: 12
  // gives 0, 14 gives 2.
  if (n >= border && n < border + 3) return &p.gradient_border_colors[n - border];
  if (n >= back && n < back + 3) return &p.gradient_back_colors[n - back];
  switch (static_cast<P>(number)) {
    case P::kTextColor:
      return &p.text_color;
    case P::kBackColor:
      return &p.back_color;
    default:
      return nullptr;
  }
}

std::int32_t* Number(LabelProperties& p, std::int32_t number) {
  switch (static_cast<P>(number)) {
    case P::kEffect:
      return &p.effect;
    case P::kBorder:
      return &p.border;
    case P::kGradientBorderWidth:
      return &p.gradient_border_width;
    case P::kPictureMode:
      return &p.picture_mode;
    case P::kGradientBackMode:
      return &p.gradient_back_mode;
    case P::kAlignment:
      return &p.alignment;
    case P::kVerticalAlignment:
      return &p.vertical_alignment;
    default:
      return nullptr;
  }
}

std::string* Bytes(LabelProperties& p, std::int32_t number) {
  switch (static_cast<P>(number)) {
    case P::kCaption:
      return &p.caption;
    case P::kFont:
      return &p.font;
    case P::kBackPicture:
      return &p.back_picture;
    case P::kBindSource:
      return &p.bind_source;
    case P::kBindField:
      return &p.bind_field;
    default:
      return nullptr;
  }
}

// Separates the two kinds that Bytes returns alike: these three read as Text, the font and the
// back picture as ByteString.
bool IsText(std::int32_t number) {
  const auto p = static_cast<P>(number);
  return p == P::kCaption || p == P::kBindSource || p == P::kBindField;
}

}  // namespace

std::optional<PropertyValue> Label::ReadOwn(std::int32_t number) {
  LabelProperties& p = properties_;
  // Colours travel as signed integers with the same bits: 0xFFFFFFFF reads as -1, and writing -1
  // stores 0xFFFFFFFF again.
  if (const std::uint32_t* color = Color(p, number)) return Word(*color);
  if (const std::int32_t* value = Number(p, number)) return *value;
  if (const std::string* bytes = Bytes(p, number)) {
    if (IsText(number)) return Text{*bytes};
    return ByteString{*bytes};
  }
  if (number == static_cast<std::int32_t>(P::kWordWrap))
    return static_cast<std::int32_t>(p.word_wrap);
  return std::nullopt;
}

void Label::WriteOwn(std::int32_t number, const PropertyValue& value) {
  LabelProperties& p = properties_;
  if (std::uint32_t* color = Color(p, number)) {
    *color = static_cast<std::uint32_t>(IntegerOf(value));
  } else if (std::int32_t* stored = Number(p, number)) {
    *stored = IntegerOf(value);
  } else if (std::string* bytes = Bytes(p, number)) {
    *bytes = StringOf(value);
  } else if (number == static_cast<std::int32_t>(P::kWordWrap)) {
    p.word_wrap = BoolOf(value);
  } else {
    // Nothing was stored, so leave before the repaint.
    return;
  }
  platform().Invalidate(handle());
}

}  // namespace window
