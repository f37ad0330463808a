// A stored font property as the platform's font: a 60-byte logical font, or the default GUI font.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace window {

// The character set, precisions, quality and pitch of a stored font are not carried over: the
// platform uses its defaults for them, and proof quality.
platform::Font FontOf(std::string_view stored);

}  // namespace window
