// What a backend's test driver does for the conformance suite: the suite is written once, against
// `platform::Platform` and this driver, and each backend links its own driver (the only test code
// of a backend's own in the suite's programs). Every text here is UTF-8; the platform's own calls
// take GBK as ever.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/common/heap.h"
#include "platform/platform.h"

namespace conformance {

using platform::Handle;

// What the user sees of an open message box.
struct BoxSeen {
  std::string caption;                // UTF-8
  std::string text;                   // UTF-8
  std::vector<std::string> buttons;   // "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"
  std::vector<std::string> captions;  // what the buttons read, UTF-8 ("确定", ...), same order
};

class Driver {
 public:
  virtual ~Driver() = default;

  // The backend under test, made and set up (InitializeToolkit) once per test program.
  virtual platform::Platform& Backend() = 0;
  // Lets the window system deliver what is pending, as the run loop would between two events.
  virtual void Settle() = 0;

  // --- The user's input, through the window system as far as the backend can be reached; each
  // is delivered before the call returns ------------------------------------------------------
  // One key press per character of `utf8` into the focus of the window of `edit`.
  virtual void Type(Handle edit, const std::string& utf8) = 0;
  // The clipboard holds `utf8`, and the user pastes it into `edit` (Ctrl+V).
  virtual void Paste(Handle edit, const std::string& utf8) = 0;
  // An input method commits `utf8` to `edit`.
  virtual void Compose(Handle edit, const std::string& utf8) = 0;
  // `utf8` is dragged onto `edit` and dropped there. False where the toolkit's box takes no drops
  // (the suite then skips the way in).
  virtual bool Drop(Handle edit, const std::string& utf8) = 0;
  // Something outside the program (assistive technology, another program) sets the whole text.
  virtual void SetFromOutside(Handle edit, const std::string& utf8) = 0;
  // A key press and release at `target` (a window or one of its controls): "Tab", "Shift+Tab",
  // "Ctrl+Tab", "Return", "Esc", "F1", "Alt+F4", "Space", "Backspace", "A", "Shift+Z", "7",
  // "Num+7", "Num+-", "Num+.", "Left", "Ctrl+V"; and "Enter" (the keypad's), "Shift+F1",
  // "Ctrl+Alt+Q", "Num+0", "Num+/", "-", "Home".
  virtual void PressKey(Handle target, const std::string& keys) = 0;
  // The left mouse button at the centre of a control.
  virtual void Click(Handle control) = 0;
  // The close box of a top-level window, as the window manager reports it.
  virtual void CloseBox(Handle window) = 0;

  // --- The run loop and message boxes ----------------------------------------------------------
  // `action` runs from inside RunLoop, as the dispatch of an event from the window system.
  virtual void Post(std::function<void()> action) = 0;
  // Arranges for the next message box: once it is on screen, `inside` runs with what it shows,
  // then the user presses its button `button` ("OK", "No", ...). Called before the box opens.
  virtual void OnNextBox(std::function<void(const BoxSeen&)> inside, const std::string& button) = 0;

  // --- What the interface does not report --------------------------------------------------------
  // The children of `parent` in the stacking the frame set (PlaceBehind), topmost first.
  virtual std::vector<Handle> Stacking(Handle parent) = 0;
  // The heap behind HeapAllocate, where a test may count its blocks and make it refuse them;
  // null where the backend gives no way to it.
  virtual platform::Heap* BackendHeap() = 0;
};

// The driver of the backend this test program is built for.
Driver& TheDriver();

}  // namespace conformance
