// The Win32 backend of the platform layer: the one place in the Windows program that speaks to
// the window system. Everything crosses in GBK bytes and the plain values of platform/types.h;
// the backend converts with code page 936 at its edge, so the program reads the same on a
// Windows of any language.
//
// Implemented features:
//  [X] Process services: the process heap, GetModuleFileNameW (no length limit), the current
//      directory (also for paths that have no GBK form), thread id, ExitProcess (-1 is -1);
//      standard output to a redirection (UTF-8, CR LF) or to the starting program's console
//  [X] OLE set up for the run and given back as far as it was taken
//  [X] The session's end (WM_QUERYENDSESSION) answered once by the listener, on any window
//  [X] Handles: 32-bit, never reused within a run; dead or unknown handles are inert
//  [X] Top-level windows: hidden at creation, exact outer size, fixed or resizable frame, title,
//      minimise/maximise/close boxes, tool window, topmost, task-bar entry, large and small
//      icons, painting by the listener with the controls clipped out
//  [X] The hidden owner window, and exit requests from other threads (SendMessageW)
//  [X] Edit boxes (EDIT): the GBK byte limit on typing, pasting and input-method results (the
//      text being composed stays in the input method's window), with a guard for every other
//      way text gets in; program text never cut; selection in GBK bytes; read-only, password,
//      case conversion, alignment, colours, border, multi-line
//  [X] Labels: owner-drawn STATIC controls (static text to screen readers), arrow pointer,
//      painted by the listener through GDI
//  [X] Buttons (BUTTON): push or default push button, caption alignment in both directions,
//      click by mouse or Space
//  [X] Stacking (the window system's z-order in reading order, each label above its box, the
//      frame's stacking where controls overlap), geometry, enabling, visibility, focus,
//      activation, parents, texts
//  [X] Per-monitor DPI awareness: places, sizes, fonts and painting at the window's DPI, in the
//      program's 96-DPI pixels; WM_DPICHANGED
//  [X] Painter over GDI: clip, fill, aligned single-line or word-wrapped text with a transparent
//      background; the 12-pixel default GUI font in a CJK face; logical fonts
//  [X] Run loop over GetMessageW/DispatchMessageW with the key hook first and idle work
//  [X] Message boxes (MessageBoxW) with the flags as given and Chinese button captions; a
//      disabled window of ours brought forward hands the front to the open box
//  [X] Metrics: screen size, system colours, character height, edge thickness
#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform::win32 {

std::unique_ptr<Platform> CreatePlatform();

}  // namespace platform::win32
