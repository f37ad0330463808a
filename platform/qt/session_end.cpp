// The session manager's commit-data request, answered by the listener. A refusal cancels the
// session's end, which the session manager takes only from a program that may interact with the
// user (a handler that refuses usually asks the user first): without that permission the program
// is not asked at all and lets the session end. Nothing is closed here; the session manager ends
// the program afterwards if the session does end.
#include "platform/qt/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace platform::qt {

QMetaObject::Connection AnswerSessionEnd(Context& context) {
#ifdef QT_NO_SESSIONMANAGER
  (void)context;
  return {};
#else
  return QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest,
                          [&context](QSessionManager& manager) {
                            if (context.quiet > 0 || context.listener == nullptr) return;
                            if (!manager.allowsInteraction()) return;
                            const bool may_end = context.listener->SessionEnding();
                            if (may_end) {
                              manager.release();
                            } else {
                              manager.cancel();
                            }
                          });
#endif
}

}  // namespace platform::qt
