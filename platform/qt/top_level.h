// Top-level windows: created hidden, exactly the outer size asked for once the window manager's
// frame is known, the client area painted by the listener with the child controls clipped out.
#pragma once

#include <QMargins>
#include <QWidget>

#include "platform/qt/context.h"

namespace platform::qt {

class TopLevelWindow : public QWidget {
 public:
  TopLevelWindow(Context& context, Handle handle, const TopLevelStyle& style, QWidget* owner);

  // `outer` includes the frame and title bar.
  void SetOuter(const QRect& outer);
  void SetTitle(const QString& title);
  // The outer rectangle on the screen, frame included.
  QRect Outer() const;
  // Reports Moved and Resized for what changed since the last report.
  void ReportGeometry();
  // The window manager's frame may have changed (learnt from the window system).
  void FrameChanged();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Focus moves only where the frame puts it: the toolkit's own Tab chain never acts.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void FollowFrame();
  QMargins FrameMargins() const;
  void FitClientArea();
  QSize LargestOuter() const;

  Context& context_;
  Handle handle_;
  bool fixed_size_;
  QRect outer_;
  QMargins margins_;
  QRect reported_outer_;
  QSize reported_client_;
  bool reported_active_ = false;
};

// The size of the whole desktop (every screen) that `widget` is on; a square of 4096 pixels when
// the toolkit knows of no screen at all.
QSize DesktopSize(const QWidget& widget);

// The invisible window that owns windows without an owner of their own.
class OwnerWindow : public QWidget {
 public:
  OwnerWindow();
};

}  // namespace platform::qt
