// How a control type declares its own properties: one row each (property_row.h), in the order of
// the type's stored record. The record's reader and writer, the property list, the live access
// and the defaults all follow from the rows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "window/byte_cursor.h"
#include "window/byte_writer.h"
#include "window/property_row.h"

namespace window {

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
  // The default of the property of that name; at compile time, a name the table lacks does not
  // compile.
  constexpr Default Initial(std::string_view name) const {
    for (const PropertyRow<R>& row : rows_)
      if (row.info.name == name) return row.info.initial;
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
