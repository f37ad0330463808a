// What drives RunLoop: Qt's event loop until PostQuit, the frame's idle work while it is armed
// and no event waits, and the classification of what was dispatched.
#pragma once

#include <QEventLoop>
#include <QPointF>
#include <QTimer>
#include <optional>

#include "platform/qt/application.h"
#include "platform/qt/context.h"

namespace platform::qt {

class LoopDriver : public DispatchObserver {
 public:
  explicit LoopDriver(Context& context);

  int Run(LoopClient& client);
  // Ends the running loop, or the next one at once when none runs.
  void Quit(int exit_code);

  bool Counts(QObject* receiver, QEvent* event, EventKind& kind) override;
  void Dispatched(EventKind kind) override;

 private:
  void ArmIdle();
  void RunIdle();
  bool Ours(QObject* receiver) const;

  Context& context_;
  // A zero timer: the toolkit's event loop runs it when no other event is waiting.
  QTimer idle_;
  LoopClient* client_ = nullptr;
  QEventLoop* loop_ = nullptr;
  std::optional<int> pending_quit_;
  std::optional<QPointF> last_mouse_;
};

}  // namespace platform::qt
