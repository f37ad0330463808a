// Handles: 32-bit numbers for our widgets, never reused within a run. A handle whose widget is
// gone (destroyed by us, or taken down with its parent) is simply not alive.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "platform/types.h"

namespace platform::qt {

enum class Kind { kTopLevel, kOwner, kEditBox, kLabel, kButton };

class HandleTable {
 public:
  // A fresh handle, to be bound once its widget exists.
  Handle Reserve() { return next_++; }
  void Bind(Handle handle, QWidget* widget, Kind kind);
  // The same handle now stands for another widget (an edit box rebuilt as another class).
  void Rebind(Handle handle, QWidget* widget);
  void Unbind(Handle handle);

  // Null (and kind false) when the handle is unknown or its widget is gone.
  QWidget* Widget(Handle handle) const;
  bool KindOf(Handle handle, Kind& kind) const;
  bool Is(Handle handle, Kind kind) const;
  // The handle of exactly this widget, 0 when it is not one of ours.
  Handle HandleOf(const QObject* object) const;
  // The handle of this object or of its nearest ancestor that is ours.
  Handle OwningHandle(const QObject* object) const;
  // Our top-level window that the toolkit window belongs to.
  Handle TopLevelOf(const QObject* window) const;
  // Every live handle, in creation order.
  std::vector<Handle> Live() const;

 private:
  struct Entry {
    QPointer<QWidget> widget;
    Kind kind;
  };
  std::unordered_map<Handle, Entry> entries_;
  QHash<const QObject*, Handle> by_widget_;
  Handle next_ = 0x100;
};

}  // namespace platform::qt
