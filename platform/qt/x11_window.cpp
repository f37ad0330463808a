// The watch on the window manager's frame.
#include "platform/qt/x11_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>

namespace platform::qt {
namespace {

// Watches the X11 events on their way to the toolkit and reports the id of a window whose frame
// extents property or parent changed. The constructor looks the property's atom up once, and
// nativeEventFilter compares property events with it. The filter consumes no event, and its report
// is posted to the event loop.
xcb_connection_t* Connection() {
  if (!FrameWatcher::OnX11()) return nullptr;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  // The library allocates the reply and leaves it to the caller to free.
  std::free(reply);
  return atom;
}

}  // namespace

bool FrameWatcher::OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

FrameWatcher::FrameWatcher(std::function<void(std::uintptr_t)> changed)
    : changed_(std::move(changed)) {
  // Without a connection frame_extents_ keeps its 0.
  if (xcb_connection_t* connection = Connection())
    frame_extents_ = Atom(connection, "_NET_FRAME_EXTENTS");
}

bool FrameWatcher::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  std::uintptr_t window = 0;
  // The top bit marks an event sent by another client. Masked off, 0x9C counts as 0x1C, a property
  // notify, like one from the server.
  switch (event->response_type & 0x7F) {
    case XCB_PROPERTY_NOTIFY: {
      const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (property->atom == frame_extents_) window = property->window;
      break;
    }
    case XCB_REPARENT_NOTIFY:
      window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
      break;
    default:
      break;
  }
  // The toolkit marks its frame margins stale when it handles the event, after this filter.
  if (window != 0) QTimer::singleShot(0, qApp, [changed = changed_, window] { changed(window); });
  return false;
}

}  // namespace platform::qt
