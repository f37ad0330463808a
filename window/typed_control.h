// A control of a type with a property table: it keeps its own properties in the type's record
// struct and reads and writes them as the table's rows say.
#pragma once

#include <optional>
#include <utility>

#include "window/control.h"
#include "window/property_table.h"

namespace window {

template <typename R>
class TypedControl : public Control {
 public:
  R& properties() { return properties_; }
  const R& properties() const { return properties_; }

  std::optional<PropertyValue> ReadOwn(std::int32_t number) final {
    const PropertyRow<R>* row = table_.Find(number);
    if (row == nullptr) return std::nullopt;
    if (row->info.live == Live::kOwn) return ReadSpecial(*row);
    return row->Get(properties_);
  }

  void WriteOwn(std::int32_t number, const PropertyValue& value) final {
    const PropertyRow<R>* row = table_.Find(number);
    if (row == nullptr) return;
    if (row->info.live == Live::kOwn) return WriteSpecial(*row, value);
    row->Set(properties_, value);
    switch (row->info.live) {
      case Live::kRestyle:
        Restyle();
        break;
      case Live::kRepaint:
        Restyle();
        platform().Invalidate(handle());
        break;
      case Live::kText:
        platform().SetText(handle(), StringOf(row->Get(properties_)));
        break;
      default:
        break;
    }
  }

 protected:
  TypedControl(UnitRecord& record, platform::Handle handle, const PropertyTable<R>& table,
               R properties)
      : Control(record, handle), table_(table), properties_(std::move(properties)) {}

  // The control takes its style from the properties again; a type without a style has nothing
  // to do.
  virtual void Restyle() {}
  // The rows the type reads and writes itself (Live::kOwn); the value is in the row's range.
  virtual std::optional<PropertyValue> ReadSpecial(const PropertyRow<R>& /*row*/) {
    return std::nullopt;
  }
  virtual void WriteSpecial(const PropertyRow<R>& /*row*/, const PropertyValue& /*value*/) {}

 private:
  const PropertyTable<R>& table_;
  R properties_;
};

}  // namespace window
