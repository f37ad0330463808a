// The end of the desktop session: the session manager asks the program before the session ends,
// and the listener answers.
#pragma once

#include <QMetaObject>

#include "platform/qt/context.h"

namespace platform::qt {

// Connects the running application's question at the session's end to the listener of
// `context`; the connection goes with the returned handle's disconnect.
QMetaObject::Connection AnswerSessionEnd(Context& context);

}  // namespace platform::qt
