// RunLoop over QEventLoop, idle work over a zero timer.
#include "platform/qt/run_loop.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace platform::qt {

LoopDriver::LoopDriver(Context& context) : context_(context) {
  // One timeout gives one idle step; ArmIdle must start the timer again for the next.
  idle_.setSingleShot(true);
  idle_.setInterval(0);
  QObject::connect(&idle_, &QTimer::timeout, [this] { RunIdle(); });
}

int LoopDriver::Run(LoopClient& client) {
  // A quit that came before the loop is used up here, and the client is never asked anything.
  if (pending_quit_) {
    const int code = *pending_quit_;
    pending_quit_.reset();
    return code;
  }
  // Runs may nest: the outer client and loop are put back once the inner loop ends.
  LoopClient* outer_client = client_;
  QEventLoop* outer_loop = loop_;
  QEventLoop loop;
  client_ = &client;
  loop_ = &loop;
  ArmIdle();
  const int code = loop.exec();
  client_ = outer_client;
  loop_ = outer_loop;
  // The timer may have been armed for the inner client, so it is stopped and the outer one is
  // asked afresh.
  idle_.stop();
  ArmIdle();
  return code;
}

void LoopDriver::Quit(int exit_code) {
  if (loop_ != nullptr) {
    loop_->exit(exit_code);
  } else {
    pending_quit_ = exit_code;
  }
}

void LoopDriver::ArmIdle() {
  if (client_ != nullptr && !idle_.isActive() && client_->IdleArmed()) idle_.start();
}

void LoopDriver::RunIdle() {
  if (client_ == nullptr) return;
  // Asked again, since events handled after arming may have changed the answer.
  if (client_->IdleArmed()) client_->RunIdle();
  ArmIdle();
}

bool LoopDriver::Ours(QObject* receiver) const {
  if (receiver == QCoreApplication::instance()) return true;
  if (receiver->isWindowType()) return context_.handles.TopLevelOf(receiver) != 0;
  return context_.handles.OwningHandle(receiver) != 0;
}

bool LoopDriver::Counts(QObject* receiver, QEvent* event, EventKind& kind) {
  if (client_ == nullptr || receiver == &idle_ || !Ours(receiver)) return false;
  switch (event->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Expose:
      kind = EventKind::kPaint;
      break;
    case QEvent::Timer:
      // The caret of an edit box blinks by a timer of its text control.
      kind = receiver->inherits("QWidgetLineControl") || receiver->inherits("QWidgetTextControl")
                 ? EventKind::kCaretBlink
                 : EventKind::kOther;
      break;
    case QEvent::MouseMove: {
      const QPointF point = static_cast<QMouseEvent*>(event)->globalPosition();
      // The first move has no earlier point to equal, so it counts as kOther.
      kind = last_mouse_ == point ? EventKind::kMouseMoveSamePoint : EventKind::kOther;
      last_mouse_ = point;
      break;
    }
    default:
      kind = EventKind::kOther;
      break;
  }
  return true;
}

void LoopDriver::Dispatched(EventKind kind) {
  // Handling the event may have ended the run that counted it.
  if (client_ == nullptr) return;
  client_->Dispatched(kind);
  ArmIdle();
}

}  // namespace platform::qt
