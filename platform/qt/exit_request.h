// Exit requests from other threads: handed to the main thread through the hidden owner window's
// mailbox, with the sender waiting until the main thread has handled it.
#pragma once

#include <QObject>
#include <mutex>
#include <set>

#include "platform/qt/context.h"

namespace platform::qt {

class ExitMailbox : public QObject {
 public:
  explicit ExitMailbox(Context& context) : context_(context) {}

  // Any thread. On the main thread the listener hears it at once.
  void Send(Handle owner, int exit_code);
  // The owner windows that take requests (main thread).
  void Open(Handle owner);
  void Close(Handle owner);
  void CloseAll();

 protected:
  void customEvent(QEvent* event) override;

 private:
  Context& context_;
  std::mutex mutex_;
  std::set<Handle> owners_;
};

}  // namespace platform::qt
