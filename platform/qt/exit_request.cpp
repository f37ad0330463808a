// The cross-thread exit request: a posted event whose destruction releases the waiting sender,
// also when it is dropped undelivered.
#include "platform/qt/exit_request.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <condition_variable>
#include <memory>

namespace platform::qt {
namespace {

// Brings an exit request to the listener on the mailbox's thread and holds the sender until it is
// dealt with. From another thread, Send posts an event and waits; Qt deletes the event after
// customEvent or when discarding it, and its destructor wakes the sender. On the mailbox's own
// thread Send calls the listener directly, as waiting there would block the loop that delivers the
// event.
struct Waiter {
  std::mutex mutex;
  std::condition_variable done_changed;
  bool done = false;
};

const QEvent::Type kExitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

class ExitRequestEvent : public QEvent {
 public:
  ExitRequestEvent(Handle owner_window, int code, std::shared_ptr<Waiter> waiter)
      : QEvent(kExitRequest), owner(owner_window), exit_code(code), waiter_(std::move(waiter)) {}
  ~ExitRequestEvent() override {
    std::lock_guard lock(waiter_->mutex);
    waiter_->done = true;
    waiter_->done_changed.notify_all();
  }

  const Handle owner;
  const int exit_code;

 private:
  // Shared with the sender, which may wake and return while the destructor is still using the
  // mutex.
  std::shared_ptr<Waiter> waiter_;
};

}  // namespace

void ExitMailbox::Open(Handle owner) {
  std::lock_guard lock(mutex_);
  owners_.insert(owner);
}

void ExitMailbox::Close(Handle owner) {
  std::lock_guard lock(mutex_);
  owners_.erase(owner);
}

void ExitMailbox::CloseAll() {
  std::lock_guard lock(mutex_);
  owners_.clear();
}

void ExitMailbox::Send(Handle owner, int exit_code) {
  if (QThread::currentThread() == thread()) {
    if (!context_.handles.Is(owner, Kind::kOwner)) return;
    if (Listener* listener = context_.To(owner, context_.handles.Widget(owner)))
      listener->ExitRequested(exit_code);
    return;
  }
  auto waiter = std::make_shared<Waiter>();
  {
    std::lock_guard lock(mutex_);
    if (owners_.count(owner) == 0) return;
    // Posted under the lock, so once Close has returned no further request for that owner is
    // queued. The wait comes after unlocking, leaving Open and Close free to run.
    QCoreApplication::postEvent(this, new ExitRequestEvent(owner, exit_code, waiter));
  }
  std::unique_lock lock(waiter->mutex);
  waiter->done_changed.wait(lock, [&] { return waiter->done; });
}

void ExitMailbox::customEvent(QEvent* event) {
  if (event->type() != kExitRequest) return;
  const auto* request = static_cast<ExitRequestEvent*>(event);
  if (Listener* listener = context_.To(request->owner, context_.handles.Widget(request->owner)))
    listener->ExitRequested(request->exit_code);
}

}  // namespace platform::qt
