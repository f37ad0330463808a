// The QApplication the backend creates: it tells the run loop about every event that the event
// loop itself dispatches (not the ones sent from inside another event's handling).
#pragma once

#include <QApplication>

#include "platform/types.h"

namespace platform::qt {

class DispatchObserver {
 public:
  virtual ~DispatchObserver() = default;
  // Before the dispatch: whether the event counts, and as what.
  virtual bool Counts(QObject* receiver, QEvent* event, EventKind& kind) = 0;
  // After the dispatch of an event that counts.
  virtual void Dispatched(EventKind kind) = 0;
};

class Application : public QApplication {
 public:
  Application(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override;

  void SetObserver(DispatchObserver* observer) { observer_ = observer; }
  // Whether an event is being handled right now (the call comes from inside a handler).
  bool InsideEvent() const { return depth_ > 0; }

 private:
  DispatchObserver* observer_ = nullptr;
  int depth_ = 0;
};

}  // namespace platform::qt
