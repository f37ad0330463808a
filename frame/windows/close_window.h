// The end of a window: the close request with its two refusable events, and what the frame does
// when the window system destroys the window.
#pragma once

#include "frame/windows/window_table.h"

namespace frame {

// CloseRequested, then CanClose; a false result of either keeps the window.
void CloseWindow(WindowEntry& window);

// The session is ending: CanClose on every loaded window, without closing any. False when a
// handler refused; the windows after it are not asked.
bool MayEndSession();

// From the window system: the window is being destroyed, and then it is gone. When the last
// loaded window is gone and the loop runs, the loop is told to quit.
void WindowDestroying(WindowEntry& window);
void WindowDestroyed(WindowEntry& window);

}  // namespace frame
