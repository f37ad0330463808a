// What X11 needs beyond the toolkit: the toolkit names a window with an empty title after the
// program, and it learns the window manager's frame extents without telling its widgets.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform::qt {

// Writes an empty title into the window's X11 name properties when its title is empty. Does
// nothing on other window systems or before the window exists on the server.
void KeepEmptyTitle(QWidget* window);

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
