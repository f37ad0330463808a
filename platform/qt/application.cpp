// Counting dispatched events: only the outermost notify is a dispatch by the event loop.
#include "platform/qt/application.h"

namespace platform::qt {

bool Application::notify(QObject* receiver, QEvent* event) {
  EventKind kind = EventKind::kOther;
  const bool counts =
      depth_ == 0 && observer_ != nullptr && observer_->Counts(receiver, event, kind);
  ++depth_;
  bool result;
  try {
    result = QApplication::notify(receiver, event);
  } catch (...) {
    --depth_;
    throw;
  }
  --depth_;
  if (counts && observer_ != nullptr) observer_->Dispatched(kind);
  return result;
}

}  // namespace platform::qt
