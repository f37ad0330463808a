// What the window system reports, turned into the events of the window description.
#pragma once

#include "platform/platform.h"

namespace frame {

// The frame's listener, installed at InitProgram.
platform::Listener& PlatformEvents();

}  // namespace frame
