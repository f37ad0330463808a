// The test driver: window-system input through Qt's test hooks, grabs, and facts about widgets.
#include "platform/qt/test_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "platform/qt/backend.h"
#include "platform/qt/convert.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/label_surface.h"
#include "platform/qt/palette.h"

namespace platform::qt {
namespace {

// Throws for a handle with no live widget instead of returning null, so a test that uses a stale
// handle fails at once and the callers below use the result unchecked.
QWidget* WidgetOf(QtPlatform& platform, Handle handle) {
  QWidget* widget = platform.context().handles.Widget(handle);
  if (widget == nullptr) throw std::invalid_argument("no live widget behind the handle");
  return widget;
}

// Input is given to the top-level's QWindow, because a child widget normally has none of its own.
// Positions sent to it must therefore be in top-level coordinates, which InWindow works out.
QWindow* WindowOf(QWidget* widget) {
  QWidget* top = widget->window();
  if (top->windowHandle() == nullptr) top->winId();  // the toolkit window exists once asked for
  return top->windowHandle();
}

// For a child placed at (10, 20) in its window, the point (5, 5) becomes (15, 25); a top-level's
// own points are already right.
QPoint InWindow(QWidget* widget, QPoint point) {
  return widget->isWindow() ? point : widget->mapTo(widget->window(), point);
}

// Portable text keeps key names the same in every language. Only the first chord of a sequence is
// used, so "Ctrl+K, Ctrl+C" gives Ctrl+K; an empty sequence throws before its first element is
// read.
QKeyCombination ParseKeys(const std::string& keys) {
  const QKeySequence sequence(QString::fromStdString(keys), QKeySequence::PortableText);
  if (sequence.isEmpty()) throw std::invalid_argument("unknown key: " + keys);
  return sequence[0];
}

// The text a key press carries, as a keyboard gives it.
QString TextOf(QKeyCombination combination) {
  const int key = combination.key();
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  // With Control or Alt held the press carries no characters, so a shortcut is seen as a key and
  // not as typed text.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return QString();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return QStringLiteral("\r");
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return QStringLiteral("\t");
  if (key == Qt::Key_Escape) return QString(QChar(0x1B));
  // Qt's letter key codes are the capital ASCII letters, whatever the Shift state. "A" therefore
  // carries "a", and only "Shift+A" carries "A".
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const QChar c(key);
    return (modifiers & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
  }
  // From space to tilde the key code equals the ASCII code, so the code itself serves as the
  // character.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(key));
  return QString();
}

// The press and release enter through Qt's test hook as window-system input, so they take the
// toolkit's usual route to the widget. The events they leave behind are then processed before
// returning. A key whose handler runs a message box holds this call until that box closes.
void SendKey(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
  qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::processEvents();
}

// Renders the widget with its children off the screen and stores the pixels row by row from the
// top: in a picture 10 wide, the pixel at x 3, y 2 has index 23. The size is the image's, which
// exceeds the widget's on a display with a scale factor above 1.
Picture PictureOf(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  Picture picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      picture.pixels.push_back(FromQColor(image.pixelColor(x, y)));
  return picture;
}

// A box is found among the top-level widgets even when it has an owner, since a dialog is a window
// of its own. Hidden boxes do not count. With several boxes visible, the first in the toolkit's
// list is taken, so tests should keep one open at a time.
QMessageBox* OpenBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
      return box;
  return nullptr;
}

// Tests name buttons by their answer through this table, independently of the captions
// ShowMessageBox puts on them.
const std::pair<QMessageBox::StandardButton, const char*> kButtonNames[] = {
    {QMessageBox::Ok, "OK"},       {QMessageBox::Cancel, "Cancel"}, {QMessageBox::Abort, "Abort"},
    {QMessageBox::Retry, "Retry"}, {QMessageBox::Ignore, "Ignore"}, {QMessageBox::Yes, "Yes"},
    {QMessageBox::No, "No"},
};

// Gives an empty name for a button that is not one of the standard ones in the table.
std::string NameOf(QMessageBox* box, QAbstractButton* button) {
  const QMessageBox::StandardButton standard = box->standardButton(button);
  for (const auto& [value, name] : kButtonNames)
    if (value == standard) return name;
  return std::string();
}

}  // namespace

// The cast is to a reference, so a platform of another backend throws std::bad_cast here.
Driver::Driver(Platform& platform) : platform_(dynamic_cast<QtPlatform&>(platform)) {}

void Driver::ProcessEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  // The body runs before the time is checked, so even 0 milliseconds gives one full pass. The loop
  // keeps polling until the time is up, also when nothing is waiting.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // processEvents leaves deferred deletions alone, so without this line widgets handed to
    // deleteLater would outlive the wait.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (clock.elapsed() < milliseconds);
}

// The action runs from whichever event loop is active when the time comes, including the nested
// one inside ShowMessageBox. That lets a test arrange the answer to a box before making the call
// that blocks on it. With the application as context, the action is dropped if the application
// goes first.
void Driver::After(int milliseconds, std::function<void()> action) {
  QTimer::singleShot(milliseconds, QCoreApplication::instance(), std::move(action));
}

// The queued connection runs the action on the application's thread and never inside this call,
// even when the caller is on that same thread.
void Driver::Post(std::function<void()> action) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(action), Qt::QueuedConnection);
}

// The target only selects the window: the key goes to whatever has the keyboard focus there, so
// the target must be focused first if it is to receive it.
void Driver::PressKey(Handle target, const std::string& keys) {
  const QKeyCombination combination = ParseKeys(keys);
  SendKey(WindowOf(WidgetOf(platform_, target)), combination.key(), combination.keyboardModifiers(),
          TextOf(combination));
}

void Driver::TypeText(Handle target, const std::string& utf8) {
  // The window is looked up once for the whole text, so it must survive every character typed.
  QWindow* window = WindowOf(WidgetOf(platform_, target));
  const QString text = QString::fromStdString(utf8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString character(text.at(i));
    // A character beyond the basic plane is two UTF-16 units and must arrive as one key press:
    // U+20000 is sent as D840 DC00 together, and the extra step of the index skips the second
    // half.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size()) character += text.at(++i);
    const QChar c = character.at(0);
    int key = Qt::Key_unknown;
    // ASCII letters, digits and the space have key codes equal to their capital form: "a" and "A"
    // both give Key_A, told apart by the Shift modifier below. Other characters, except the two
    // handled next, keep Key_unknown and are carried by the text alone.
    if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char(' ')))
      key = c.toUpper().unicode();
    if (c == QLatin1Char('.')) key = Qt::Key_Period;
    if (c == QLatin1Char('-')) key = Qt::Key_Minus;
    const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    SendKey(window, key, modifiers, character);
  }
}

// Delivers only a commit string, with no composition before it, to the window's focus widget, or
// to the window itself when nothing in it has focus. This bypasses the key events altogether.
void Driver::CommitInputMethod(Handle target, const std::string& utf8) {
  QWidget* top = WidgetOf(platform_, target)->window();
  QWidget* focus = top->focusWidget() != nullptr ? top->focusWidget() : top;
  QInputMethodEvent event(QString(), {});
  event.setCommitString(QString::fromStdString(utf8));
  QCoreApplication::sendEvent(focus, &event);
}

void Driver::SetClipboardText(const std::string& utf8) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
  // Where the system has a separate mouse selection, as X11 does, a middle click pastes from it
  // and not from the clipboard, so both get the same text.
  if (QGuiApplication::clipboard()->supportsSelection())
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8), QClipboard::Selection);
}

void Driver::SetTextAsAssistant(Handle edit, const std::string& utf8) {
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(WidgetOf(platform_, edit));
  if (accessible == nullptr || accessible->editableTextInterface() == nullptr)
    throw std::invalid_argument("no editable accessible text behind the handle");
  // Replaces the whole text, from 0 to the character count, through the accessibility interface,
  // so the change takes the path of assistive technology and not that of a program setting the
  // text.
  accessible->editableTextInterface()->replaceText(0, accessible->textInterface()->characterCount(),
                                                   QString::fromStdString(utf8));
}

void Driver::SetDesktopPalette(bool dark) {
  if (!dark) {
    // A default-constructed palette sets no colours of its own, which takes back the dark one.
    QApplication::setPalette(QPalette());
    return;
  }
  // The dark palette a Qt desktop gives.
  QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::ButtonText, Qt::white);
  // setColor without a group writes the active, inactive and disabled colours together, so the
  // disabled greys must come after the white ones above or they would be overwritten.
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7F, 0x7F, 0x7F));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7F, 0x7F, 0x7F));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7F, 0x7F, 0x7F));
  QApplication::setPalette(palette);
}

void Driver::Click(Handle target) {
  QWidget* widget = WidgetOf(platform_, target);
  ClickAt(target, widget->width() / 2, widget->height() / 2);
}

void Driver::ClickAt(Handle target, int x, int y) {
  QWidget* widget = WidgetOf(platform_, target);
  // The click goes to the window and not straight to the widget, so the toolkit finds the widget
  // at that point and applies modality: a window blocked by a box does not receive it.
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier,
                    InWindow(widget, QPoint(x, y)));
}

void Driver::MiddleClick(Handle target) {
  QWidget* widget = WidgetOf(platform_, target);
  QTest::mouseClick(WindowOf(widget), Qt::MiddleButton, Qt::NoModifier,
                    InWindow(widget, widget->rect().center()));
}

void Driver::MoveMouse(Handle target, int x, int y) {
  QWidget* widget = WidgetOf(platform_, target);
  QTest::mouseMove(WindowOf(widget), InWindow(widget, QPoint(x, y)));
}

// Unlike PressKey this only queues the events and returns; they are handled when an event loop
// next runs. The queue takes ownership, so each event has to be allocated with new.
void Driver::PostKey(Handle target, const std::string& keys) {
  const QKeyCombination combination = ParseKeys(keys);
  QWindow* window = WindowOf(WidgetOf(platform_, target));
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    QCoreApplication::postEvent(
        window, new QKeyEvent(type, combination.key(), combination.keyboardModifiers(),
                              TextOf(combination)));
}

void Driver::PostMouseMove(Handle target, int x, int y) {
  QWidget* widget = WidgetOf(platform_, target);
  QWindow* window = WindowOf(widget);
  // The receiver is the window itself, so the same point serves as both the local and the scene
  // position; only the global one is computed separately.
  const QPointF local = InWindow(widget, QPoint(x, y));
  QCoreApplication::postEvent(
      window, new QMouseEvent(QEvent::MouseMove, local, local, window->mapToGlobal(local),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier));
}

// This is the close box of one of the program's windows, not a message box, which CloseBoxWindow
// handles. The event asks to close, so the window may still refuse.
void Driver::CloseBox(Handle window) {
  QCloseEvent event;
  QCoreApplication::sendEvent(WindowOf(WidgetOf(platform_, window)), &event);
}

Picture Driver::Grab(Handle handle) { return PictureOf(WidgetOf(platform_, handle)); }

double Driver::Contrast(Color a, Color b) { return qt::Contrast(ToQColor(a), ToQColor(b)); }

// Returns the children topmost first: children listed as a, b, c come back as c, b, a. Children
// without a handle, such as the toolkit's own helpers, are left out.
std::vector<Handle> Driver::StackingOrder(Handle parent) {
  std::vector<Handle> order;
  const QObjectList& children = WidgetOf(platform_, parent)->children();
  // The toolkit lists children bottom first.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (const Handle handle = platform_.context().handles.HandleOf(*it)) order.push_back(handle);
  return order;
}

EditStyle Driver::AppliedEditStyle(Handle edit) {
  QWidget* widget = WidgetOf(platform_, edit);
  EditBox* box = widget != nullptr ? AsEditBox(widget) : nullptr;
  return box != nullptr ? box->AppliedStyle() : EditStyle{};
}

WidgetFacts Driver::Facts(Handle handle) {
  QWidget* widget = WidgetOf(platform_, handle);
  WidgetFacts facts;
  const QMetaObject* meta = widget->metaObject();
  facts.class_name = meta->className();
  if (dynamic_cast<LabelSurface*>(widget) != nullptr) facts.class_name = "QWidget";
  // Family, pixel size and slant describe the font the system actually matched, while the weight
  // below is the one requested of the widget.
  const QFontInfo font(widget->font());
  facts.font_family = font.family().toStdString();
  facts.font_pixel_size = font.pixelSize();
  facts.font_weight = widget->font().weight();
  facts.font_italic = font.italic();
  facts.takes_tab_focus = (widget->focusPolicy() & Qt::TabFocus) != 0;
  // The active colour group is named explicitly so that the answer does not depend on whether the
  // window is active.
  facts.text_color = FromQColor(widget->palette().color(QPalette::Active, QPalette::Text));
  facts.back_color = FromQColor(widget->palette().color(QPalette::Active, QPalette::Base));
  facts.arrow_cursor = widget->cursor().shape() == Qt::ArrowCursor;
  facts.fills_background = widget->autoFillBackground();
  Qt::Alignment alignment = Qt::AlignLeft;
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    facts.shown_text = line->text().toStdString();
    facts.has_frame = line->hasFrame();
    facts.read_only = line->isReadOnly();
    facts.password = line->echoMode() == QLineEdit::Password;
    alignment = line->alignment();
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
    facts.multi_line = true;
    facts.shown_text = area->toPlainText().toStdString();
    facts.has_frame = area->frameShape() != QFrame::NoFrame;
    facts.read_only = area->isReadOnly();
    alignment = area->document()->defaultTextOption().alignment();
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    facts.shown_text = button->text().toStdString();
    facts.auto_default = button->autoDefault();
    facts.is_default = button->isDefault();
  }
  // An alignment can hold horizontal and vertical bits together, so single bits are tested. Left
  // alignment matches neither test and leaves the field as it was constructed.
  if (alignment & Qt::AlignHCenter) facts.alignment = HorizontalAlignment::kCenter;
  if (alignment & Qt::AlignRight) facts.alignment = HorizontalAlignment::kRight;
  return facts;
}

WindowFacts Driver::Window(Handle window) {
  QWidget* widget = WidgetOf(platform_, window);
  const Qt::WindowFlags flags = widget->windowFlags();
  WindowFacts facts;
  facts.title = widget->windowTitle().toStdString();
  facts.minimize_button = flags.testFlag(Qt::WindowMinimizeButtonHint);
  facts.maximize_button = flags.testFlag(Qt::WindowMaximizeButtonHint);
  facts.close_button = flags.testFlag(Qt::WindowCloseButtonHint);
  facts.stays_on_top = flags.testFlag(Qt::WindowStaysOnTopHint);
  // The window type is a value under a mask, not a set of independent flags. Tool shares bits with
  // Dialog and Popup, so the whole value must be compared.
  facts.tool_window = (flags & Qt::WindowType_Mask) == Qt::Tool;
  facts.fixed_size = widget->minimumSize() == widget->maximumSize();
  facts.active = widget->isActiveWindow();
  // A default QSize is invalid with width -1, so the first real size replaces it. If the icon has
  // no sizes it stays invalid and no pixels are read.
  QSize largest;
  for (const QSize& size : widget->windowIcon().availableSizes()) {
    facts.icon_sizes.push_back(size.width());
    if (size.width() > largest.width()) largest = size;
  }
  if (largest.isValid()) {
    // Converted to ARGB32, the word layout CreateIcon takes, so a test can compare these pixels
    // with the ones it supplied.
    const QImage image =
        widget->windowIcon().pixmap(largest).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) facts.icon_pixels.push_back(image.pixel(x, y));
    }
  }
  return facts;
}

AccessibleFacts Driver::Accessible(Handle handle) {
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(WidgetOf(platform_, handle));
  if (accessible == nullptr) throw std::invalid_argument("nothing accessible behind the handle");
  AccessibleFacts facts;
  facts.name = accessible->text(QAccessible::Name).toStdString();
  facts.description = accessible->text(QAccessible::Description).toStdString();
  const QAccessible::State state = accessible->state();
  facts.unavailable = state.disabled;
  facts.editable = state.editable;
  facts.read_only = state.readOnly;
  facts.focusable = state.focusable;
  return facts;
}

// Does not wait for a box: with none visible the facts come back as constructed, with open not set
// here. As ShowMessageBox blocks its caller, this has to run from an action inside the box's loop.
BoxFacts Driver::Box() {
  BoxFacts facts;
  QMessageBox* box = OpenBox();
  if (box == nullptr) return facts;
  facts.open = true;
  facts.title = box->windowTitle().toStdString();
  facts.text = box->text().toStdString();
  for (QAbstractButton* button : box->buttons()) {
    // Names and captions are appended in pairs, so the same index in both lists means the same
    // button.
    facts.buttons.push_back(NameOf(box, button));
    facts.captions.push_back(button->text().toStdString());
  }
  if (box->defaultButton() != nullptr) facts.default_button = NameOf(box, box->defaultButton());
  switch (box->icon()) {
    case QMessageBox::Critical:
      facts.icon = "error";
      break;
    case QMessageBox::Question:
      facts.icon = "question";
      break;
    case QMessageBox::Warning:
      facts.icon = "warning";
      break;
    case QMessageBox::Information:
      facts.icon = "information";
      break;
    default:
      facts.icon = "none";
      break;
  }
  switch (box->windowModality()) {
    case Qt::ApplicationModal:
      facts.modality = "application";
      break;
    case Qt::WindowModal:
      facts.modality = "window";
      break;
    default:
      facts.modality = "none";
      break;
  }
  facts.stays_on_top = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  facts.font_family = QFontInfo(box->font()).family().toStdString();
  if (const QWindow* window = box->windowHandle(); window != nullptr)
    facts.stands_over = platform_.context().handles.TopLevelOf(window->transientParent());
  facts.width = box->width();
  return facts;
}

void Driver::ClickBoxButton(const std::string& name) {
  QMessageBox* box = OpenBox();
  if (box == nullptr) throw std::logic_error("no message box is open");
  for (QAbstractButton* button : box->buttons()) {
    if (NameOf(box, button) != name) continue;
    // The button's centre is mapped into the box because the box's window receives the click.
    QTest::mouseClick(WindowOf(box), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(box, button->rect().center()));
    return;
  }
  throw std::invalid_argument("the box has no button " + name);
}

void Driver::PressKeyInBox(const std::string& keys) {
  QMessageBox* box = OpenBox();
  if (box == nullptr) throw std::logic_error("no message box is open");
  const QKeyCombination combination = ParseKeys(keys);
  SendKey(WindowOf(box), combination.key(), combination.keyboardModifiers(), TextOf(combination));
}

Picture Driver::GrabBox() {
  QMessageBox* box = OpenBox();
  if (box == nullptr) throw std::logic_error("no message box is open");
  return PictureOf(box);
}

// The rectangles are in the box's own coordinates, so they can be laid over the picture from
// GrabBox when the display is not scaled.
std::vector<Rect> Driver::BoxTextAreas() {
  QMessageBox* box = OpenBox();
  if (box == nullptr) throw std::logic_error("no message box is open");
  std::vector<Rect> areas;
  for (QWidget* child : box->findChildren<QWidget*>()) {
    const auto* label = qobject_cast<QLabel*>(child);
    // A label without text, such as the one that holds the icon, is left out; buttons count
    // whatever their caption.
    const bool has_text = (label != nullptr && !label->text().isEmpty()) ||
                          qobject_cast<QAbstractButton*>(child) != nullptr;
    if (has_text && child->isVisible())
      areas.push_back(FromQRect(QRect(child->mapTo(box, QPoint(0, 0)), child->size())));
  }
  return areas;
}

// Goes through the box's closeEvent, which ignores the request when the box has no escape answer,
// so a Yes/No box stays open.
void Driver::CloseBoxWindow() {
  QMessageBox* box = OpenBox();
  if (box == nullptr) throw std::logic_error("no message box is open");
  QCloseEvent event;
  QCoreApplication::sendEvent(WindowOf(box), &event);
}

// Returns a string because the full case mapping can lengthen the text: the single unit U+00DF
// becomes "SS".
std::u16string ToolkitUpperCase(char16_t unit) {
  const QString upper = QString(QChar(unit)).toUpper();
  return std::u16string(QStringView(upper).utf16(), static_cast<std::size_t>(upper.size()));
}

std::u16string ToolkitLowerCase(char16_t unit) {
  const QString lower = QString(QChar(unit)).toLower();
  return std::u16string(QStringView(lower).utf16(), static_cast<std::size_t>(lower.size()));
}

}  // namespace platform::qt
