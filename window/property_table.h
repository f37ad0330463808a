// How a control type declares its own properties: one row each, in the order of the type's stored
// record, with the number a program uses, the name, the field of the type's record struct that
// holds it (its C++ type gives the stored width), the kind and range, the default, the record
// version that first stores it, and what the live control does with it. The record's reader and
// writer, the property list, the live access and the defaults all follow from the rows.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "window/byte_cursor.h"
#include "window/byte_writer.h"
#include "window/property_value.h"

namespace window {

// Properties 0 to 7 are the common ones of every type; each type's own are numbered from 8 on.
inline constexpr std::int32_t kFirstOwnProperty = 8;

// What a live control does with the property.
enum class Live : std::uint8_t {
  kNotServed,  // only in the record: no program reaches it (it reads as 0, a write does nothing)
  kKeep,       // read from the record; a write is kept and changes nothing on screen
  kRestyle,    // a write gives the control its style again
  kRepaint,    // a write restyles the control (where it has a style) and paints it again
  kText,       // a write becomes the control's text (a caption, a title)
  kOwn,        // the control type reads and writes it itself (an edit box's text, selection, font)
};

// The kind of value and the range a written number is brought into; a stored choice is brought
// into it as well.
struct Shape {
  PropertyKind kind;
  std::int32_t low = std::numeric_limits<std::int32_t>::min();
  std::int32_t high = std::numeric_limits<std::int32_t>::max();
  // A write changes an edit box's text: the frame raises ContentChanged after it.
  bool changes_content = false;

  constexpr Shape ChangingContent() const {
    Shape shape = *this;
    shape.changes_content = true;
    return shape;
  }
};

namespace shape {
constexpr Shape Integer() { return {PropertyKind::kInteger}; }
// A written negative number counts as 0.
constexpr Shape NonNegative() { return {PropertyKind::kInteger, 0}; }
constexpr Shape Choice(std::int32_t top) { return {PropertyKind::kChoice, 0, top}; }
constexpr Shape Color() { return {PropertyKind::kColor}; }
constexpr Shape Bool() { return {PropertyKind::kBool, 0, 1}; }
// A text, or in a 16-bit field one character: its first byte is stored, 0 for none.
constexpr Shape Text() { return {PropertyKind::kText}; }
constexpr Shape Bytes() { return {PropertyKind::kBytes}; }
// A byte string holding a 60-byte logical font, or anything else for the default font.
constexpr Shape Font() { return {PropertyKind::kFont}; }
}  // namespace shape

// The value of a property in an empty record: a number (true is 1) or a text's bytes.
struct Default {
  std::int64_t number = 0;
  std::string_view bytes;
  bool is_text = false;

  constexpr Default(std::int64_t value) : number(value) {}  // NOLINT: rows read as values
  template <std::size_t N>
  constexpr Default(const char (&text)[N]) : bytes(text, N - 1), is_text(true) {}  // NOLINT
};

// What the frame and the property services need of any property, whatever its type.
struct PropertyInfo {
  std::int32_t number;
  std::string_view name;
  PropertyKind kind;
  std::int32_t low;
  std::int32_t high;
  bool changes_content;
  Default initial;
  Live live;
  std::uint32_t since;  // the first record version that stores it
};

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
    if (!Fits()) throw "the row's field, kind, default and live access do not fit together";
  }

  // The value as a program reads it.
  PropertyValue Get(const R& p) const;
  // `value` is already in the row's range.
  void Set(R& p, const PropertyValue& value) const;
  void SetDefault(R& p) const;
  void Read(ByteCursor& in, R& p) const;
  void Write(ByteWriter& out, const R& p) const;

 private:
  constexpr bool Fits() const;
  bool IsText() const { return info.kind == PropertyKind::kText; }
};

template <typename R>
class PropertyTable {
 public:
  template <std::size_t N>
  constexpr PropertyTable(std::uint32_t version, const PropertyRow<R> (&rows)[N])
      : version_(version), rows_(rows) {}

  // The highest record version this program reads; each later version may add fields.
  constexpr std::uint32_t version() const { return version_; }
  constexpr std::span<const PropertyRow<R>> rows() const { return rows_; }

  // The row of a property a program can reach, or null.
  const PropertyRow<R>* Find(std::int32_t number) const {
    for (const PropertyRow<R>& row : rows_)
      if (row.info.number == number && row.info.live != Live::kNotServed) return &row;
    return nullptr;
  }
  // The number of the property of that name; a name the table lacks does not compile.
  consteval std::int32_t Number(std::string_view name) const {
    for (const PropertyRow<R>& row : rows_)
      if (row.info.name == name) return row.info.number;
    throw "no property of that name";
  }

  void SetDefaults(R& p) const {
    for (const PropertyRow<R>& row : rows_) row.SetDefault(p);
  }
  // An empty record gives every default; fields that the record's version does not store keep
  // theirs. Null for a version above the table's or a record that ends early.
  std::optional<R> Decode(std::string_view record) const;
  // The fields that `version` stores, with `version` as the record's version.
  std::string Encode(const R& p) const { return Encode(p, version_); }
  std::string Encode(const R& p, std::uint32_t version) const;

 private:
  std::uint32_t version_;
  std::span<const PropertyRow<R>> rows_;
};

// --- The rows' work, by the C++ type of their field ---------------------------------------------

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

template <typename R>
constexpr bool PropertyRow<R>::Fits() const {
  const PropertyKind k = info.kind;
  const bool number = k == PropertyKind::kInteger || k == PropertyKind::kChoice;
  const bool bytes =
      k == PropertyKind::kText || k == PropertyKind::kBytes || k == PropertyKind::kFont;
  if (info.live == Live::kText && field.index() != 5) return false;
  switch (field.index()) {
    case 0:
      return info.live == Live::kOwn;  // live only
    case 1:
      return number && !info.initial.is_text;  // int32
    case 2:                                    // uint32
    case 6:
      return k == PropertyKind::kColor && !info.initial.is_text;
    case 3:
      return k == PropertyKind::kBool && !info.initial.is_text;
    case 4:
      return k == PropertyKind::kText && !info.initial.is_text;  // one character
    case 5:
      return bytes && info.initial.is_text;  // texts and byte strings
    default:
      return false;
  }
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

template <typename R>
std::optional<R> PropertyTable<R>::Decode(std::string_view record) const {
  R p;
  if (record.empty()) return p;
  ByteCursor in(AsBytes(record));
  const std::uint32_t version = in.U32();
  if (version > version_) return std::nullopt;
  for (const PropertyRow<R>& row : rows_)
    if (row.info.since <= version) row.Read(in, p);
  if (!in.ok()) return std::nullopt;
  return p;
}

template <typename R>
std::string PropertyTable<R>::Encode(const R& p, std::uint32_t version) const {
  ByteWriter out;
  out.U32(version);
  for (const PropertyRow<R>& row : rows_)
    if (row.info.since <= version) row.Write(out, p);
  return out.Release();
}

}  // namespace window
