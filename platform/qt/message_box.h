// The modal message box over QMessageBox, with the buttons, icon, default button and modality of
// the message-box flags, answering with the codes of platform::box.
#pragma once

#include <cstdint>

#include "platform/qt/context.h"

class QWidget;

namespace platform::qt {

// Returns when the box is closed; 0 when it cannot be shown. `owner` may be null.
int ShowMessageBox(Context& context, QWidget* owner, const char* text, const char* caption,
                   std::uint32_t flags);

}  // namespace platform::qt
