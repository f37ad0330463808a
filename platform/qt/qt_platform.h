// The Qt 6 Widgets backend of the platform layer: the one place in the program that speaks to
// the toolkit. Everything crosses in GBK bytes and the plain values of platform/types.h.
//
// Implemented features:
//  [X] Process services: the counting heap (HeapOf), /proc/self/exe, current directory, thread
//      id, process exit (exit status 255 for -1)
//  [X] Handles: 32-bit, never reused within a run; dead or unknown handles are inert
//  [X] Top-level windows: hidden at creation, exact outer size once the window manager's frame
//      is known, fixed size, minimise/close without maximise, exact (also empty) title on X11
//      and Wayland, large and small icons, own task-bar entry, painting by the listener with
//      children clipped out
//  [X] The hidden owner window, and exit requests from other threads
//  [X] Edit boxes (QLineEdit): GBK byte limit on typing, pasting, input-method commits and
//      assistive technology, no control character stored,
//      program text never cut, selection in GBK bytes, read-only, password, case conversion,
//      alignment, colours, border; multi-line (QPlainTextEdit) rebuilt under the same handle
//  [X] Labels: no background of their own, painted by the listener, arrow pointer
//  [X] Buttons: never default, Enter does nothing by itself, click by mouse or Space
//  [X] Stacking, geometry, enabling, visibility, focus, activation, parents, texts
//  [X] Painter over QPainter: clip, fill, aligned single-line or word-wrapped text with a
//      transparent background; the 12-pixel WenQuanYi Micro Hei default font; logical fonts
//  [X] Notifications: close (close box, window manager, Alt+F4), destroy in order, activation,
//      focus, move, resize, click, user edits, paint
//  [X] Keyboard hook ahead of every widget, with the toolkit's own Tab chain switched off
//  [X] Run loop with idle work and classification of dispatched events
//  [X] Message boxes: buttons, icons, default button, task-/system-/owner-modality, answers
//  [X] Metrics: screen size, system colours (from a palette that keeps every text at 4.5:1 or
//      more: the desktop's when light, the classic light one under a dark theme), character
//      height, edge thickness
//  [X] Start: PATH without empty or relative entries; no display is one line on standard error
//      and status 1; a display connection that breaks later is one line and status 1, and
//      nothing of ours runs in exit()'s destructors
//  [X] Wayland: the compositor alone activates windows (no activation faked)
//  [X] Accessibility: windows named, labels with the text they paint, edit boxes named by the
//      label beside them (labelled-by) and edited only as the user could, message boxes as alerts
//  [ ] Vertical alignment of button captions (a push button centres them)
#pragma once

#include <memory>

#include "platform/common/heap.h"
#include "platform/platform.h"

namespace platform::qt {

// `argc` and `argv` must outlive the platform: InitializeToolkit hands them to the QApplication
// it creates (ShutdownToolkit destroys it).
std::unique_ptr<Platform> CreatePlatform(int& argc, char** argv);

// The heap behind HeapAllocate and HeapFree of a platform made by CreatePlatform, for tests that
// make it fail or count what is outstanding. Null for any other platform.
Heap* HeapOf(Platform& platform);

}  // namespace platform::qt
