// The program's own small window-system layer. The frame and the window builders speak to the
// screen, the keyboard and the process only through this interface; a backend implements it (qt/
// for the product on Linux, win32/ for the product on Windows, sim/ in memory for tests). Every
// text that crosses it is GBK bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

// What the window system reports to the frame. Every call arrives on the main thread, inside the
// run loop or inside a platform call that the frame made (as on a window-message system, where
// showing a window activates it before ShowWindow returns).
class Listener {
 public:
  virtual ~Listener() = default;

  // Sees every key press before any control does; true means the frame consumed it.
  virtual bool KeyPressed(const KeyPress& key) = 0;
  // The user asked to close a top-level window (close box, system menu, Alt+F4). The window stays
  // until the frame calls Destroy.
  virtual void CloseRequested(Handle window) = 0;
  // Destroy(window) in progress: first for the window, before its controls go.
  virtual void Destroying(Handle window) = 0;
  // The last step of Destroy(window): the window and its controls are gone.
  virtual void Destroyed(Handle window) = 0;
  virtual void Activated(Handle window, bool active) = 0;
  virtual void FocusChanged(Handle control, bool gained) = 0;
  virtual void Moved(Handle window) = 0;
  virtual void Resized(Handle window) = 0;
  // A push button was pressed, by the mouse or by the keyboard.
  virtual void Clicked(Handle button) = 0;
  // The user changed an edit box's text (never reported for SetText).
  virtual void TextEdited(Handle edit) = 0;
  // A label or a top-level window needs painting of `dirty` (client coordinates).
  virtual void Paint(Handle handle, Painter& painter, const Rect& dirty) = 0;
  // Another thread asked for the end of the process through the hidden owner window.
  virtual void ExitRequested(int exit_code) = 0;
  // The user's session is ending (log-off, shut-down): may the program end? False refuses. The
  // question itself closes nothing; the process may be ended once every program has agreed.
  virtual bool SessionEnding() = 0;
};

// What the run loop asks of the frame: the idle work and its arming.
class LoopClient {
 public:
  virtual ~LoopClient() = default;
  virtual bool IdleArmed() = 0;
  // One pass of idle work; the client disarms itself when nothing is left.
  virtual void RunIdle() = 0;
  // Called for every event the loop dispatched, after its dispatch.
  virtual void Dispatched(EventKind kind) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // --- Process services ---------------------------------------------------------------------
  // The heap behind the frame's memory; null when a block cannot be had.
  virtual void* HeapAllocate(std::size_t size) = 0;
  virtual void HeapFree(void* block) = 0;
  // The full file name of the running program ("/usr/bin/bmi").
  virtual std::string ProgramFileName() = 0;
  virtual std::string CurrentDirectory() = 0;
  virtual bool SetCurrentDirectory(const std::string& directory) = 0;
  virtual std::uint64_t CurrentThreadId() = 0;
  [[noreturn]] virtual void ExitProcess(int exit_code) = 0;
  // Writes `text` to the standard output the program was started with, converted for it (a
  // terminal, a pipe or a file gets UTF-8); needs no toolkit. False when it could not be written.
  virtual bool WriteStandardOutput(std::string_view text) = 0;

  // The toolkit's set-up and tear-down around the program's run (returns false when it was
  // already set up by someone else, so the caller does not tear it down).
  virtual bool InitializeToolkit() = 0;
  virtual void ShutdownToolkit() = 0;

  virtual void SetListener(Listener* listener) = 0;

  // --- Windows and controls -----------------------------------------------------------------
  // An invisible window that owns windows without an owner of their own and carries exit
  // requests from other threads.
  virtual Handle CreateOwnerWindow() = 0;
  // Sends an exit request to the owner window and waits until the main thread has taken it.
  virtual void SendExitRequest(Handle owner_window, int exit_code) = 0;

  // Created hidden. `outer` is the outer rectangle on the screen, frame and title bar included.
  virtual Handle CreateTopLevel(const TopLevelStyle& style, const Rect& outer) = 0;
  // Created hidden, as a child of `parent`, at `rect` in the parent's client coordinates.
  virtual Handle CreateControl(const ControlStyle& style, Handle parent, int child_id,
                               const Rect& rect) = 0;
  // Changes a control's style; where the toolkit cannot change it in place the control is rebuilt
  // under the same handle, keeping its text, geometry, visibility, focus and z-order.
  virtual void SetControlStyle(Handle control, const ControlStyle& style) = 0;
  virtual void Destroy(Handle handle) = 0;
  virtual bool IsAlive(Handle handle) = 0;

  virtual void Show(Handle handle, ShowCommand command) = 0;
  virtual bool IsVisible(Handle handle) = 0;
  virtual bool IsMinimized(Handle window) = 0;
  virtual void SetEnabled(Handle handle, bool enabled) = 0;
  virtual bool IsEnabled(Handle handle) = 0;
  virtual void SetParent(Handle control, Handle parent) = 0;
  // Stacking among siblings: directly behind `above`, or on top when `above` is 0.
  virtual void PlaceBehind(Handle control, Handle above) = 0;
  virtual void Activate(Handle window) = 0;

  // Top-level windows: outer rectangle on the screen. Controls: rectangle in the parent's
  // client coordinates.
  virtual Rect GetGeometry(Handle handle) = 0;
  virtual void SetGeometry(Handle handle, const Rect& rect) = 0;
  virtual Size ClientSize(Handle window) = 0;

  virtual void SetFocus(Handle control) = 0;
  // The control (or window) that holds the keyboard focus, 0 when none of ours does.
  virtual Handle GetFocus() = 0;

  // Title of a window, caption of a button, text of an edit box. SetText reports no TextEdited.
  virtual void SetText(Handle handle, std::string_view text) = 0;
  virtual std::string GetText(Handle handle) = 0;
  // Edit boxes: the selection in GBK bytes.
  virtual Selection GetSelection(Handle edit) = 0;
  virtual void SetSelection(Handle edit, const Selection& selection) = 0;
  virtual void ReplaceSelection(Handle edit, std::string_view text) = 0;

  virtual void SetIcons(Handle window, IconHandle large, IconHandle small) = 0;
  virtual IconHandle CreateIcon(const IconImage& image) = 0;
  virtual void DestroyIcon(IconHandle icon) = 0;

  // Asks for a Paint of the whole control or window.
  virtual void Invalidate(Handle handle) = 0;

  // --- Metrics ------------------------------------------------------------------------------
  virtual Size ScreenSize() = 0;
  virtual Color SystemColor(SystemColorIndex index) = 0;
  // Height in pixels of one full-width character in the font.
  virtual int CharacterHeight(const Font& font) = 0;
  // The thickness of a three-dimensional edge (two pixels on the usual desktop).
  virtual int EdgeThickness() = 0;

  // --- Message box and run loop -------------------------------------------------------------
  // Shows a modal box and returns the answer (MessageBoxAnswer), or 0 when it cannot be shown.
  // `flags` are the message-box flags of message_box.h; a null caption shows the default one.
  virtual int ShowMessageBox(Handle owner, const char* text, const char* caption,
                             std::uint32_t flags) = 0;

  // Runs until PostQuit; returns the code PostQuit was given.
  virtual int RunLoop(LoopClient& client) = 0;
  virtual void PostQuit(int exit_code) = 0;
};

namespace detail {
extern constinit Platform* installed;  // what Install put in place, or null
[[noreturn]] void NoPlatformInstalled();
}  // namespace detail

// The platform the program runs on; set once at process start. Reached inline: the frame asks for
// it for every block it hands out and takes back.
inline Platform& Current() {
  if (detail::installed == nullptr) [[unlikely]] {
    detail::NoPlatformInstalled();
  }
  return *detail::installed;
}
void Install(std::unique_ptr<Platform> platform);
// Ends the process through the current platform.
[[noreturn]] void ExitProcess(int exit_code);
std::unique_ptr<Platform> Uninstall();

}  // namespace platform
