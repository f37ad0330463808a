// The handle <-> widget table.
#include "platform/qt/handles.h"

#include <QWindow>
#include <algorithm>

namespace platform::qt {

// Keeps two maps in step: entries_ leads from a handle to its widget and kind, by_widget_ from a
// widget's address back to its handle. The QPointer in an entry turns null when the widget dies,
// so the handle stops being alive without a call to Unbind, while by_widget_ may still hold the
// old address. HandleOf therefore checks each hit against entries_, and OwningHandle relies on
// that check as it climbs the parents.
void HandleTable::Bind(Handle handle, QWidget* widget, Kind kind) {
  entries_[handle] = Entry{widget, kind};
  by_widget_.insert(widget, handle);
}

void HandleTable::Rebind(Handle handle, QWidget* widget) {
  auto it = entries_.find(handle);
  if (it == entries_.end()) return;
  if (it->second.widget) by_widget_.remove(it->second.widget.data());
  it->second.widget = widget;
  by_widget_.insert(widget, handle);
}

void HandleTable::Unbind(Handle handle) {
  auto it = entries_.find(handle);
  if (it == entries_.end()) return;
  if (it->second.widget) by_widget_.remove(it->second.widget.data());
  entries_.erase(it);
}

QWidget* HandleTable::Widget(Handle handle) const {
  auto it = entries_.find(handle);
  return it == entries_.end() ? nullptr : it->second.widget.data();
}

bool HandleTable::KindOf(Handle handle, Kind& kind) const {
  auto it = entries_.find(handle);
  // On false, kind is left unwritten; Is reads its uninitialized copy only after true.
  if (it == entries_.end() || !it->second.widget) return false;
  kind = it->second.kind;
  return true;
}

bool HandleTable::Is(Handle handle, Kind kind) const {
  Kind actual;
  return KindOf(handle, actual) && actual == kind;
}

Handle HandleTable::HandleOf(const QObject* object) const {
  if (object == nullptr) return 0;
  const Handle handle = by_widget_.value(object, 0);
  // The address may have been reused since the widget it was recorded for died.
  return Widget(handle) == object ? handle : 0;
}

Handle HandleTable::OwningHandle(const QObject* object) const {
  for (; object != nullptr; object = object->parent())
    if (const Handle handle = HandleOf(object)) return handle;
  return 0;
}

Handle HandleTable::TopLevelOf(const QObject* window) const {
  if (window == nullptr || !window->isWindowType()) return 0;
  for (const auto& [handle, entry] : entries_)
    if (entry.kind == Kind::kTopLevel && entry.widget && entry.widget->windowHandle() == window)
      return handle;
  return 0;
}

std::vector<Handle> HandleTable::Live() const {
  std::vector<Handle> handles;
  for (const auto& [handle, entry] : entries_)
    if (entry.widget) handles.push_back(handle);
  // The map has no order of its own, but Reserve counts upward, so sorting by number gives
  // creation order.
  std::sort(handles.begin(), handles.end());
  return handles;
}

}  // namespace platform::qt
