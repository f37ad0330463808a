// The empty title on X11: WM_NAME and _NET_WM_NAME set to zero bytes.
#include "platform/qt/x11_title.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform::qt {
namespace {

// Replaces the two name properties of an X11 window with zero bytes when its title is empty.
// KeepEmptyTitle first rules out windows that have a title, have no native window yet or run on
// another platform, then gets the atoms it needs through Atom, one server round trip each, and
// writes on the toolkit's own connection.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

void KeepEmptyTitle(QWidget* window) {
  if (!window->windowTitle().isEmpty() || window->windowHandle() == nullptr) return;
  if (window->windowHandle()->handle() == nullptr) return;  // not on the server yet
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  const xcb_atom_t net_wm_name = Atom(connection, "_NET_WM_NAME");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                      8, 0, "");
  // WM_NAME uses predefined atoms and is written in any case; this property needs both lookups to
  // have succeeded.
  if (net_wm_name != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, net_wm_name, utf8, 8, 0, "");
  // xcb buffers requests, so they are sent now.
  xcb_flush(connection);
}

}  // namespace platform::qt
