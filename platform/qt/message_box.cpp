// The message box: GBK text and caption, the buttons in the order of the flags, and the
// modality: task- and system-modal boxes keep every window of the program from input, a box with
// an owner keeps its owner from input, and a box with neither keeps nothing from input. Every box
// stands over a window of ours where one shows, wide enough for its caption (box_placement.h).
#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <utility>
#include <vector>

#include "platform/common/box_buttons.h"
#include "platform/qt/box_placement.h"
#include "platform/qt/palette.h"
#include "platform/qt/text.h"

namespace platform::qt {
namespace {

// The toolkit's standard button for an answer.
QMessageBox::StandardButton StandardButtonOf(int answer) {
  switch (answer) {
    case box::kAnswerCancel:
      return QMessageBox::Cancel;
    case box::kAnswerAbort:
      return QMessageBox::Abort;
    case box::kAnswerRetry:
      return QMessageBox::Retry;
    case box::kAnswerIgnore:
      return QMessageBox::Ignore;
    case box::kAnswerYes:
      return QMessageBox::Yes;
    case box::kAnswerNo:
      return QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(std::uint32_t flags) {
  switch (flags & box::kIconMask) {
    case box::kIconError:
      return QMessageBox::Critical;
    case box::kIconQuestion:
      return QMessageBox::Question;
    case box::kIconWarning:
      return QMessageBox::Warning;
    case box::kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// Esc and the close box answer OK in a box whose only button is OK and Cancel where there is a
// Cancel button; in the other boxes they do nothing. The box keeps the least width its caption
// needs: the toolkit sizes a box to its text and buttons alone whenever its layout changes.
class GbkMessageBox : public QMessageBox {
 public:
  GbkMessageBox(QWidget* owner, bool escapable) : QMessageBox(owner), escapable_(escapable) {}

  void SetLeastWidth(int width) { least_width_ = width; }

 protected:
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest) Widen();
    return handled;
  }
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    // The toolkit placed the box for its narrower size: centred again for the width it has.
    if (Widen() && !event->spontaneous()) adjustPosition(parentWidget());
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!escapable_ && event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!escapable_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool Widen() {
    if (width() >= least_width_) return false;
    setFixedWidth(least_width_);
    return true;
  }

  bool escapable_;
  int least_width_ = 0;
};

}  // namespace

int ShowMessageBox(Context& context, QWidget* owner, const char* text, const char* caption,
                   std::uint32_t flags) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  const std::vector<BoxButton> buttons = ButtonsOf(flags);
  const int escape_answer = EscapeAnswerOf(buttons);

  GbkMessageBox box(owner, escape_answer != 0);
  box.setPalette(ReadablePalette());
  box.setText(FromGbk(text != nullptr ? text : ""));
  box.setWindowTitle(caption != nullptr ? FromGbk(caption) : QString::fromUtf8(kDefaultBoxCaption));
  box.setIcon(IconOf(flags));
  std::vector<std::pair<QAbstractButton*, int>> answers;
  for (const BoxButton& choice : buttons) {
    QAbstractButton* button = box.addButton(StandardButtonOf(choice.answer));
    button->setText(QString::fromUtf8(choice.caption));
    button->setIcon(QIcon());  // plain captions, as the desktop's own boxes have them
    answers.emplace_back(button, choice.answer);
  }
  box.setDefaultButton(
      static_cast<QPushButton*>(answers[DefaultButtonOf(flags, answers.size())].first));
  for (const auto& [button, answer] : answers)
    if (answer == escape_answer) box.setEscapeButton(button);

  // What the box keeps from input, for IsEnabled.
  std::vector<Handle> blocked;
  const std::uint32_t modality = flags & box::kModalityMask;
  if (modality != 0) {
    box.setWindowModality(Qt::ApplicationModal);
    if (modality & box::kSystemModal) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    for (Handle handle : context.handles.Live())
      if (context.handles.Is(handle, Kind::kTopLevel)) blocked.push_back(handle);
  } else if (owner != nullptr) {
    box.setWindowModality(Qt::WindowModal);
    if (const Handle handle = context.handles.HandleOf(owner)) blocked.push_back(handle);
  } else {
    box.setWindowModality(Qt::NonModal);
  }

  // A box without an owner stands over the window the user works in, never behind one of ours.
  QWidget* below = owner != nullptr ? owner : WindowToStandOver(context);
  if (owner == nullptr && below != nullptr) StandOver(box, *below);
  box.SetLeastWidth(WidthForCaption(box, box.windowTitle(), below));
  // In a box widened for its caption the buttons stay in the middle, as in a narrow one.
  if (auto* row = box.findChild<QDialogButtonBox*>()) row->setCenterButtons(true);

  QPointer<QWidget> was_active = QApplication::activeWindow();
  context.blocked.push_back(blocked);
  ++context.open_boxes;
  QEventLoop loop;
  bool finished = false;
  QObject::connect(&box, &QDialog::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  box.show();
  // A box takes the activation and the keyboard when it appears, as on a window-message system,
  // also where no window manager hands it the focus.
  ActivateNow(&box);
  loop.exec(QEventLoop::DialogExec);
  --context.open_boxes;
  context.blocked.pop_back();
  box.hide();

  // The window that was active before the box is active again, as when a box goes away.
  if (was_active && was_active->isVisible() && context.handles.HandleOf(was_active) != 0)
    ActivateNow(was_active);
  if (!finished) return 0;
  for (const auto& [button, answer] : answers)
    if (button == box.clickedButton()) return answer;
  return 0;
}

}  // namespace platform::qt
