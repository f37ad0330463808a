// A box's place and width. The window manager (or on Wayland the compositor, or the toolkit's own
// decoration) draws the title bar, so the box can only say whom it belongs to and leave room for
// what the title bar carries, as a window-message system's own box widens itself for its caption.
#include "platform/qt/box_placement.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace platform::qt {
namespace {

bool Shows(const QWidget* window) {
  return window != nullptr && window->isVisible() && !window->isMinimized();
}

// What a title bar may carry besides its text, in bar heights: the window's icon and the buttons
// to minimise, maximise and close, each about as wide as the bar is high (openbox draws them all on
// a box), and two more for the space between them and around the text, which window managers
// pad differently and draw in fonts of their own.
constexpr int kSquares = 4 + 2;

}  // namespace

QWidget* WindowToStandOver(const Context& context) {
  QWidget* active = QApplication::activeWindow();
  if (Shows(active) && context.handles.Is(context.handles.HandleOf(active), Kind::kTopLevel))
    return active;
  if (QWidget* last = context.handles.Widget(context.last_active); Shows(last)) return last;
  QWidget* shown = nullptr;
  for (Handle handle : context.handles.Live()) {
    QWidget* window = context.handles.Widget(handle);
    if (context.handles.Is(handle, Kind::kTopLevel) && Shows(window)) shown = window;
  }
  return shown;
}

void StandOver(QWidget& box, QWidget& window) {
  // The toolkit window exists before the box is shown, so that the window system learns of the
  // parent with the box's first map (a Wayland toplevel gets its parent only then).
  box.winId();
  window.winId();
  box.windowHandle()->setTransientParent(window.windowHandle());
}

int WidthForCaption(const QWidget& box, const QString& caption, const QWidget* beside) {
  // The desktop's title font where the toolkit knows one (else its default font) and the box's
  // own font, bold as most title bars draw it: the wider counts.
  int text = 0;
  for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), box.font()}) {
    font.setBold(true);
    text = std::max(text, QFontMetrics(font).horizontalAdvance(caption));
  }
  // A framed window's frame gives the bar's height (its top less the border all round it); before
  // any window is framed (or where nobody draws a frame), the style's height of a title bar.
  QMargins frame;
  if (beside != nullptr && beside->windowHandle() != nullptr)
    frame = beside->windowHandle()->frameMargins();
  const int bar = frame.top() > frame.bottom()
                      ? frame.top() - frame.bottom()
                      : box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  // No wider than the screen, whatever the caption: the title bar cuts what does not fit.
  const QScreen* screen = box.screen();
  const int widest =
      screen != nullptr ? screen->availableGeometry().width() : text + kSquares * bar;
  return std::min(text + kSquares * bar, widest);
}

}  // namespace platform::qt
