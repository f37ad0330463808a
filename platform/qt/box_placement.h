// Where a message box stands and how wide it is: over the program's window that the user works
// in, and wide enough for its caption beside the title bar's icon and buttons.
#pragma once

#include "platform/qt/context.h"

class QWidget;

namespace platform::qt {

// The program's top-level window that a box without an owner stands over: the active one, else
// the one last active that still shows, else the last one made that shows; null when none shows.
QWidget* WindowToStandOver(const Context& context);

// Makes the window system place `box` (not yet shown) over `window` and keep it above it: the box
// becomes its transient (X11: WM_TRANSIENT_FOR, Wayland: xdg_toplevel.set_parent).
void StandOver(QWidget& box, QWidget& window);

// The least width of a box's client area in which the window system's title bar shows
// `caption`: the caption in the title font, and the room of the icon, the buttons and the gaps;
// at most the screen's width.
// `beside` is a framed window of ours whose frame tells the title bar's height, or null.
int WidthForCaption(const QWidget& box, const QString& caption, const QWidget* beside);

}  // namespace platform::qt
