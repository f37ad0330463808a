// The message loop: every key press goes to the listener first (the frame's pre-translation),
// then TranslateMessage and DispatchMessageW; idle work runs while the queue is empty.
#pragma once

#include "platform/platform.h"
#include "platform/win32/context.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The key of a WM_KEYDOWN or WM_SYSKEYDOWN, with the modifiers as the keyboard has them now;
// the keypad's digits, "-", "." and "/" become the main keyboard's.
KeyPress TranslateKey(WPARAM virtual_key);

// Dispatches what is waiting, as the loop does, without waiting; a WM_QUIT met is posted again.
void DispatchWaiting(Context& context);

// Runs until WM_QUIT and returns its code.
int RunMessageLoop(Context& context, LoopClient& client);

}  // namespace platform::win32
