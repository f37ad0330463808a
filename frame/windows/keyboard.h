// The window's pre-translation of key presses: every key press is offered here before any
// control sees it.
#pragma once

#include "platform/types.h"

namespace frame {

// Modifier flags combined with a key code.
inline constexpr int kCtrlFlag = 0x2000;
inline constexpr int kShiftFlag = 0x4000;
inline constexpr int kAltFlag = 0x8000;

// The key with the modifier flags; a modifier key itself does not add its own flag.
int CombineKey(const platform::KeyPress& key);

// True when the window's keyboard rules consumed the key.
bool PreTranslateKey(const platform::KeyPress& key);

}  // namespace frame
