// What the frame and the property services know of any property of any unit type: its number,
// name, kind and range, default, the record version that first stores it, and what the live
// control does with it. Each type's table (property_table.h) declares these per property.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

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

}  // namespace window
