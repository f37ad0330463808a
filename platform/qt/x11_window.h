// What X11 needs beyond the toolkit: it learns the window manager's frame extents without telling
// its widgets.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace platform::qt {

// Tells `changed` (later, from the event loop, once the toolkit has seen the change) about an X11
// window whose frame extents or parent (the window manager's frame) changed.
class FrameWatcher : public QAbstractNativeEventFilter {
 public:
  explicit FrameWatcher(std::function<void(std::uintptr_t window_id)> changed);
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
  // Installed on the application when it runs on X11.
  static bool OnX11();

 private:
  std::function<void(std::uintptr_t)> changed_;
  std::uint32_t frame_extents_ = 0;
};

}  // namespace platform::qt
