// One property of a unit type as its table declares it: what any property has (property_info.h),
// and the field of the type's record struct that holds it, whose C++ type gives the stored width.
// A row reads and writes its field for the program, for the stored record and for the defaults.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "window/byte_cursor.h"
#include "window/byte_writer.h"
#include "window/property_info.h"
#include "window/property_value.h"

namespace window {

// One of three colours stored one after the other.
template <typename R>
struct ColorOfThree {
  std::array<std::uint32_t, 3> R::*colors;
  std::size_t index;
};

// Where a property of R lives; none for one that exists only on the live control.
template <typename R>
using Field = std::variant<std::monostate, std::int32_t R::*, std::uint32_t R::*, bool R::*,
                           std::uint16_t R::*, std::string R::*, ColorOfThree<R>>;
inline constexpr std::monostate kLiveOnly{};

// Whether a field can hold a property of that kind, default and live access: a text default for a
// number, a field of the wrong width for its kind or a live-only property that the control does
// not answer do not fit.
template <typename R>
constexpr bool FieldFits(const Field<R>& field, const PropertyInfo& info);

template <typename R>
struct PropertyRow {
  PropertyInfo info;
  Field<R> field;

  // A row that does not fit together (a text default for a number, a field of the wrong width for
  // its kind, a live-only property that the control does not answer) stops the compilation.
  constexpr PropertyRow(std::int32_t number, std::string_view name, Field<R> where, Shape shape,
                        Default initial, Live live, std::uint32_t since = 0)
      : info{number,  name, shape.kind, shape.low, shape.high, shape.changes_content,
             initial, live, since},
        field(where) {
    if (!FieldFits(field, info))
      throw "the row's field, kind, default and live access do not fit together";
  }

  // The value as a program reads it.
  PropertyValue Get(const R& p) const;
  // `value` is already in the row's range.
  void Set(R& p, const PropertyValue& value) const;
  void SetDefault(R& p) const;
  void Read(ByteCursor& in, R& p) const;
  void Write(ByteWriter& out, const R& p) const;

 private:
  bool IsText() const { return info.kind == PropertyKind::kText; }
};

// The rows' work, by the C++ type of their field.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// By the C++ type of the field, so that the order of Field's types does not matter; a type
// added to Field without its case here does not compile.
template <typename R>
constexpr bool FieldFits(const Field<R>& field, const PropertyInfo& info) {
  const PropertyKind k = info.kind;
  const bool number = k == PropertyKind::kInteger || k == PropertyKind::kChoice;
  const bool bytes =
      k == PropertyKind::kText || k == PropertyKind::kBytes || k == PropertyKind::kFont;
  const bool text_default = info.initial.is_text;
  const bool text_field = std::holds_alternative<std::string R::*>(field);
  if (info.live == Live::kText && !text_field) return false;
  return std::visit(
      Overloaded{
          [&](std::monostate) { return info.live == Live::kOwn; },  // live only
          [&](std::int32_t R::*) { return number && !text_default; },
          [&](std::uint32_t R::*) { return k == PropertyKind::kColor && !text_default; },
          [&](ColorOfThree<R>) { return k == PropertyKind::kColor && !text_default; },
          [&](bool R::*) { return k == PropertyKind::kBool && !text_default; },
          // One character.
          [&](std::uint16_t R::*) { return k == PropertyKind::kText && !text_default; },
          [&](std::string R::*) { return bytes && text_default; },  // texts and byte strings
      },
      field);
}

template <typename R>
PropertyValue PropertyRow<R>::Get(const R& p) const {
  return std::visit(
      Overloaded{
          [](std::monostate) -> PropertyValue { return std::int32_t{0}; },
          [&](std::int32_t R::*m) -> PropertyValue { return p.*m; },
          [&](std::uint32_t R::*m) -> PropertyValue { return static_cast<std::int32_t>(p.*m); },
          [&](bool R::*m) -> PropertyValue { return static_cast<std::int32_t>(p.*m); },
          [&](std::uint16_t R::*m) -> PropertyValue {
            const char c = static_cast<char>(p.*m & 0xFF);
            return Text{c == '\0' ? std::string() : std::string(1, c)};
          },
          [&](std::string R::*m) -> PropertyValue {
            if (IsText()) return Text{p.*m};
            return ByteString{p.*m};
          },
          [&](ColorOfThree<R> c) -> PropertyValue {
            return static_cast<std::int32_t>((p.*c.colors)[c.index]);
          },
      },
      field);
}

template <typename R>
void PropertyRow<R>::Set(R& p, const PropertyValue& value) const {
  std::visit(Overloaded{
                 [](std::monostate) {},
                 [&](std::int32_t R::*m) { p.*m = IntegerOf(value); },
                 [&](std::uint32_t R::*m) { p.*m = static_cast<std::uint32_t>(IntegerOf(value)); },
                 [&](bool R::*m) { p.*m = BoolOf(value); },
                 [&](std::uint16_t R::*m) {
                   const std::string& text = StringOf(value);
                   p.*m = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
                 },
                 [&](std::string R::*m) { p.*m = StringOf(value); },
                 [&](ColorOfThree<R> c) {
                   (p.*c.colors)[c.index] = static_cast<std::uint32_t>(IntegerOf(value));
                 },
             },
             field);
}

template <typename R>
void PropertyRow<R>::SetDefault(R& p) const {
  const std::int64_t n = info.initial.number;
  std::visit(Overloaded{
                 [](std::monostate) {},
                 [&](std::int32_t R::*m) { p.*m = static_cast<std::int32_t>(n); },
                 [&](std::uint32_t R::*m) { p.*m = static_cast<std::uint32_t>(n); },
                 [&](bool R::*m) { p.*m = n != 0; },
                 [&](std::uint16_t R::*m) { p.*m = static_cast<std::uint16_t>(n); },
                 [&](std::string R::*m) { p.*m = info.initial.bytes; },
                 [&](ColorOfThree<R> c) { (p.*c.colors)[c.index] = static_cast<std::uint32_t>(n); },
             },
             field);
}

template <typename R>
void PropertyRow<R>::Read(ByteCursor& in, R& p) const {
  std::visit(Overloaded{
                 [](std::monostate) {},
                 [&](std::int32_t R::*m) {
                   const std::int32_t stored = in.I32();
                   // A stored choice outside its range is clamped as a written one is, so that no
                   // consumer ever sees a value its type does not have.
                   p.*m = info.kind == PropertyKind::kChoice
                              ? std::clamp(stored, info.low, info.high)
                              : stored;
                 },
                 [&](std::uint32_t R::*m) { p.*m = in.U32(); },
                 [&](bool R::*m) { p.*m = in.U32() != 0; },
                 [&](std::uint16_t R::*m) { p.*m = in.U16(); },
                 [&](std::string R::*m) { p.*m = in.LengthPrefixed(); },
                 [&](ColorOfThree<R> c) { (p.*c.colors)[c.index] = in.U32(); },
             },
             field);
}

template <typename R>
void PropertyRow<R>::Write(ByteWriter& out, const R& p) const {
  std::visit(Overloaded{
                 [](std::monostate) {},
                 [&](std::int32_t R::*m) { out.I32(p.*m); },
                 [&](std::uint32_t R::*m) { out.U32(p.*m); },
                 [&](bool R::*m) { out.U32(p.*m ? 1u : 0u); },
                 [&](std::uint16_t R::*m) { out.U16(p.*m); },
                 [&](std::string R::*m) { out.LengthPrefixed(p.*m); },
                 [&](ColorOfThree<R> c) { out.U32((p.*c.colors)[c.index]); },
             },
             field);
}

}  // namespace window
