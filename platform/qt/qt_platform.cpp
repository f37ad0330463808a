// The backend's life with the toolkit, the process services, metrics, icons, message boxes and
// the run loop.
#include "platform/qt/qt_platform.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QScreen>

#include "platform/qt/accessibility.h"
#include "platform/qt/backend.h"
#include "platform/qt/convert.h"
#include "platform/qt/font_configuration.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "platform/qt/palette.h"
#include "platform/qt/process.h"
#include "platform/qt/session_end.h"
#include "platform/qt/toolkit_start.h"
#include "platform/qt/top_level.h"

namespace platform::qt {

std::unique_ptr<Platform> CreatePlatform(int& argc, char** argv) {
  return std::make_unique<QtPlatform>(argc, argv);
}

Heap* HeapOf(Platform& platform) {
  auto* qt = dynamic_cast<QtPlatform*>(&platform);
  return qt != nullptr ? &qt->heap() : nullptr;
}

QtPlatform::QtPlatform(int& argc, char** argv)
    : argc_(argc),
      argv_(argv),
      loop_(std::make_unique<LoopDriver>(context_)),
      mailbox_(std::make_unique<ExitMailbox>(context_)) {}

QtPlatform::~QtPlatform() {
  if (attached_) ShutdownToolkit();
}

std::string QtPlatform::ProgramFileName() { return ProgramFile(); }
std::string QtPlatform::CurrentDirectory() { return WorkingDirectory(); }
bool QtPlatform::SetCurrentDirectory(const std::string& directory) {
  return ChangeDirectory(directory);
}
std::uint64_t QtPlatform::CurrentThreadId() { return ThreadId(); }
void QtPlatform::ExitProcess(int exit_code) { EndProcess(exit_code); }
bool QtPlatform::WriteStandardOutput(std::string_view text) { return WriteOut(text); }

bool QtPlatform::InitializeToolkit() {
  if (attached_) return false;
  if (QCoreApplication::instance() == nullptr) {
    // The desktop finds the program's entry and icon by this id: the window's class on X11 (the
    // application name) and its app_id on Wayland (the desktop file name).
    QCoreApplication::setApplicationName(QStringLiteral(BMI_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(BMI_APP_ID));
    // Set and empty, the display name leaves a window's title as the window has it: without one,
    // the toolkit puts the application name into an empty title (WM_NAME on X11, the
    // xdg_toplevel title on Wayland).
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
    LoadFontConfiguration();
    app_ = StartApplication(argc_, argv_);
  } else if (QCoreApplication::instance() != app_.get()) {
    Attach();  // someone else's application: used, never torn down by us
    return false;
  }
  Attach();
  return true;
}

void QtPlatform::Attach() {
  context_.quiet = 0;
  InstallAccessibility();
  QApplication::setFont(DefaultGuiFont());
  QGuiApplication::setQuitOnLastWindowClosed(false);
  key_hook_ = std::make_unique<KeyHook>(context_);
  QCoreApplication::instance()->installEventFilter(key_hook_.get());
  if (app_ != nullptr && QCoreApplication::instance() == app_.get()) app_->SetObserver(loop_.get());
  if (FrameWatcher::OnX11()) {
    frame_watcher_ = std::make_unique<FrameWatcher>([this](std::uintptr_t id) {
      for (Handle handle : context_.handles.Live()) {
        QWidget* widget = Find(handle);
        if (IsTopLevel(handle) && widget->internalWinId() == id)
          static_cast<TopLevelWindow*>(widget)->FrameChanged();
      }
    });
    QCoreApplication::instance()->installNativeEventFilter(frame_watcher_.get());
  }
  session_end_ = AnswerSessionEnd(context_);
  attached_ = true;
}

void QtPlatform::ShutdownToolkit() {
  if (!attached_) return;
  // Whatever is still on screen goes with the toolkit, without notifications.
  ++context_.quiet;
  const bool inside_event = app_ != nullptr && app_->InsideEvent();
  for (Handle handle : context_.handles.Live()) {
    QWidget* widget = Find(handle);
    if (widget == nullptr || !widget->isWindow()) continue;
    Retire(widget);
    widget->hide();
    // Inside an event handler the widgets may still be on the stack: they go later.
    if (inside_event) {
      widget->deleteLater();
    } else {
      delete widget;
    }
  }
  icons_.clear();
  QObject::disconnect(session_end_);
  mailbox_->CloseAll();
  QCoreApplication::removePostedEvents(mailbox_.get());
  QCoreApplication::instance()->removeEventFilter(key_hook_.get());
  key_hook_.reset();
  if (frame_watcher_ != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(frame_watcher_.get());
    frame_watcher_.reset();
  }
  attached_ = false;
  if (app_ != nullptr) {
    app_->SetObserver(nullptr);
    // The application cannot go while one of its events is being handled; the process ends
    // right after such a shut-down anyway.
    if (!inside_event) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      app_.reset();
    }
  }
}

Size QtPlatform::ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? FromQSize(screen->geometry().size()) : Size{};
}

Color QtPlatform::SystemColor(SystemColorIndex index) {
  const QPalette palette = ReadablePalette();
  switch (index) {
    case SystemColorIndex::kButtonFace:
      return FromQColor(palette.color(QPalette::Button));
    case SystemColorIndex::kWindow:
      return FromQColor(palette.color(QPalette::Base));
    case SystemColorIndex::kWindowText:
      return FromQColor(palette.color(QPalette::Text));
    case SystemColorIndex::kGrayText:
      return FromQColor(palette.color(QPalette::Disabled, QPalette::Text));
  }
  return 0;
}

int QtPlatform::CharacterHeight(const Font& font) { return CharacterHeightOf(font); }

IconHandle QtPlatform::CreateIcon(const IconImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.pixels == nullptr) return 0;
  // The image's words are Qt's ARGB32; the copy owns them.
  const QImage picture = QImage(reinterpret_cast<const uchar*>(image.pixels), image.width,
                                image.height, QImage::Format_ARGB32)
                             .copy();
  const IconHandle icon = next_icon_++;
  icons_.emplace(icon, picture);
  return icon;
}

void QtPlatform::DestroyIcon(IconHandle icon) { icons_.erase(icon); }

void QtPlatform::SetIcons(Handle window, IconHandle large, IconHandle small) {
  QWidget* widget = Find(window);
  if (widget == nullptr || !widget->isWindow()) return;
  QIcon icon;
  for (IconHandle handle : {large, small}) {
    auto found = icons_.find(handle);
    if (found != icons_.end()) icon.addPixmap(QPixmap::fromImage(found->second));
  }
  widget->setWindowIcon(icon);
}

int QtPlatform::ShowMessageBox(Handle owner, const char* text, const char* caption,
                               std::uint32_t flags) {
  if (!attached_) return 0;
  QWidget* owner_widget = Find(owner);
  if (owner_widget != nullptr) owner_widget = owner_widget->window();
  return qt::ShowMessageBox(context_, owner_widget, text, caption, flags);
}

int QtPlatform::RunLoop(LoopClient& client) {
  if (!attached_) return 0;
  return loop_->Run(client);
}

void QtPlatform::PostQuit(int exit_code) { loop_->Quit(exit_code); }

void QtPlatform::SendExitRequest(Handle owner_window, int exit_code) {
  mailbox_->Send(owner_window, exit_code);
}

}  // namespace platform::qt
