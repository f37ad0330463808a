// On X11 the toolkit names a window with an empty title after the program; our windows keep the
// title they were given, also when it is empty.
#pragma once

class QWidget;

namespace platform::qt {

// Writes an empty title into the window's X11 name properties when its title is empty. Does
// nothing on other window systems or before the window exists on the server.
void KeepEmptyTitle(QWidget* window);

}  // namespace platform::qt
