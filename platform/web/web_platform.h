// The web backend: the program's windows as the page's own elements (page.js), run on the
// browser's main thread. The run loop and message boxes wait without blocking the browser: their
// wait (bmi_wait) puts the program's stack aside until the page has an event.
//
// Implemented features:
//  [X] top-level windows with a frame, a title and a close button; labels painted by the frame;
//      edit boxes and buttons as native elements, with their fonts, colours and alignment
//  [X] focus, activation, enabling, z-order (the document in reading order for screen readers)
//  [X] the input rules every backend shares on every way in: typing, paste, drop, input-method
//      composition and a value set by a script
//  [X] the keyboard through the frame first; the browser's own handling of a consumed key is off
//  [X] modal message boxes (alertdialog) that disable the windows they stand over
//  [X] boxes named by their labels and described by the hints beside them
//  [X] the end of the program: the page says so, with the exit code, and offers a new start
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/heap.h"
#include "platform/platform.h"

namespace platform::web {

// What an element stands for (page.js builds it).
enum ElementKind {
  kOwnerElement = 0,
  kWindowElement,
  kLabelElement,
  kEditElement,
  kMultiLineEditElement,
  kButtonElement
};
enum FrameFlag { kTitleBar = 1, kCloseButton = 2 };
enum LookFlag {
  kBorder = 1,
  kReadOnly = 2,
  kPassword = 4,
  kUnderline = 16,
  kStrikeOut = 32,
  kDefaultButton = 64
};
// What the page reports (bmi_take_event). Fields: handle, a, b, text.
enum PageEvent {
  kNoEvent = 0,
  kKeyEvent,      // a: key code, b: 1 Shift, 2 Ctrl, 4 Alt
  kClickEvent,    // a push button was pressed
  kCloseEvent,    // the close button of a window
  kFocusEvent,    // the focus went to `handle` (0: to none of ours)
  kChangedEvent,  // an edit box's value changed in place (typing, composition): a is the caret,
                  // b the Way, text the value, data what an input method committed
  kEnterEvent,    // text to put at the selection (a: how, a Way), text the text
  kAnswerEvent,   // handle: the box's id, a: the button's index (-1: Esc or the close box)
};
// How text reached an edit box.
enum Way { kTyped = 0, kPasted, kDropped, kComposed, kSetFromOutside };

struct Widget {
  Handle handle = 0;
  ElementKind kind = kLabelElement;
  TopLevelStyle top;
  ControlStyle style;
  Handle parent = 0;
  int child_id = 0;
  Rect rect;
  bool visible = false;
  bool enabled = true;
  bool minimized = false;
  std::string text;              // GBK: a title, a caption, a label's text
  std::u16string held;           // an edit box's text, as its element shows it
  std::vector<Handle> children;  // stacking order, topmost first
  bool top_level() const { return kind == kOwnerElement || kind == kWindowElement; }
};

class WebPlatform : public Platform {
 public:
  WebPlatform();
  ~WebPlatform() override;

  // --- For the tests of the backend -------------------------------------------------------------
  // Runs `action` from inside the run loop, as the dispatch of an event.
  void Post(std::function<void()> action);
  // Called for the next message box once it is on the page, with its id, before it waits for an
  // answer.
  std::function<void(int box)> box_shown;
  // Dispatches what the page queued, as the loop does between two waits.
  void DispatchPending();
  const Widget* Find(Handle handle) const;
  Heap heap;
  // The backend the page's calls reach: the one made last and not yet gone.
  static WebPlatform* Running();

  // --- Platform ---------------------------------------------------------------------------------
  void* HeapAllocate(std::size_t size) override { return heap.Allocate(size); }
  void HeapFree(void* block) override { heap.Free(block); }
  std::string ProgramFileName() override { return "/bmi"; }
  std::string CurrentDirectory() override { return "/"; }
  bool SetCurrentDirectory(const std::string& directory) override { return directory == "/"; }
  std::uint64_t CurrentThreadId() override { return 1; }
  [[noreturn]] void ExitProcess(int exit_code) override;
  bool WriteStandardOutput(std::string_view text) override;
  bool InitializeToolkit() override;
  void ShutdownToolkit() override;
  void SetListener(Listener* listener) override { listener_ = listener; }

  Handle CreateOwnerWindow() override;
  void SendExitRequest(Handle owner_window, int exit_code) override;
  Handle CreateTopLevel(const TopLevelStyle& style, const Rect& outer) override;
  Handle CreateControl(const ControlStyle& style, Handle parent, int child_id,
                       const Rect& rect) override;
  void SetControlStyle(Handle control, const ControlStyle& style) override;
  void Destroy(Handle handle) override;
  bool IsAlive(Handle handle) override { return Find(handle) != nullptr; }
  void Show(Handle handle, ShowCommand command) override;
  bool IsVisible(Handle handle) override;
  bool IsMinimized(Handle window) override;
  void SetEnabled(Handle handle, bool enabled) override;
  bool IsEnabled(Handle handle) override;
  void SetParent(Handle control, Handle parent) override;
  void PlaceBehind(Handle control, Handle above) override;
  void Activate(Handle window) override;
  Rect GetGeometry(Handle handle) override;
  void SetGeometry(Handle handle, const Rect& rect) override;
  Size ClientSize(Handle window) override;
  void SetFocus(Handle control) override;
  Handle GetFocus() override { return focus_; }
  void SetText(Handle handle, std::string_view text) override;
  std::string GetText(Handle handle) override;
  Selection GetSelection(Handle edit) override;
  void SetSelection(Handle edit, const Selection& selection) override;
  void ReplaceSelection(Handle edit, std::string_view text) override;
  void SetIcons(Handle window, IconHandle large, IconHandle small) override;
  IconHandle CreateIcon(const IconImage& image) override;
  void DestroyIcon(IconHandle icon) override;
  void Invalidate(Handle handle) override;
  Size ScreenSize() override;
  Color SystemColor(SystemColorIndex index) override;
  int CharacterHeight(const Font& font) override;
  int EdgeThickness() override { return 2; }
  int ShowMessageBox(Handle owner, const char* text, const char* caption,
                     std::uint32_t flags) override;
  int RunLoop(LoopClient& client) override;
  void PostQuit(int exit_code) override {
    quit_ = exit_code;
    has_quit_ = true;
  }

  // The frame of a top-level window around its client area, in CSS pixels, as the page's style
  // sheet draws it (site/index.html: a 1-pixel border and 2 pixels of padding, a 25-pixel title
  // bar); the two change together.
  static constexpr int kFrameBorder = 3;
  static constexpr int kTitleHeight = 26;

 private:
  struct Event {
    PageEvent kind = kNoEvent;
    Handle handle = 0;
    int a = 0;
    int b = 0;
    std::u16string text;
    std::u16string data;
  };
  struct Icon {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
  };

  Widget* Get(Handle handle);
  Handle TopLevelOf(Handle handle) const;
  bool TakesInput(Handle handle) const;
  bool IsEditBox(const Widget* w) const;
  void ChangeFocus(Handle control);
  void ChangeActive(Handle window);
  void ApplyLook(const Widget& w);
  // The document order, stacking and label relations of `parent`'s controls, after a change.
  void Reorder(Handle parent);
  void RemoveFromParent(Widget& widget);

  // The loop's parts: one event of the page, one pending paint, a wait.
  bool TakeEvent(Event& event);
  void Dispatch(const Event& event);
  bool PaintOne();
  bool TakesPaint(Handle handle) const;
  void PaintNow(Handle handle);
  // Waits for the page; false where it cannot wait (nothing is pending then either).
  bool Wait();

  // Edit boxes: the ways text reaches them (edit_input.cpp).
  // `committed`: the text an input method committed, as it was before the element took it (a
  // single-line element drops line breaks); empty for typing.
  void Changed(Widget& edit, std::u16string value, int caret, std::u16string_view committed,
               Way way);
  void EnterAtSelection(Widget& edit, std::u16string_view entered, Way way);
  void SetFromOutside(Widget& edit, std::u16string_view entered);
  void ShowHeld(const Widget& edit, int caret);

  Listener* listener_ = nullptr;
  std::map<Handle, Widget> widgets_;
  std::map<IconHandle, Icon> icons_;
  Handle next_handle_ = 1;
  IconHandle next_icon_ = 1;
  Handle focus_ = 0;
  Handle active_ = 0;
  bool toolkit_initialized_ = false;
  std::vector<Handle> invalidated_;
  std::deque<std::function<void()>> posted_;
  // Answers of the open message boxes, by id (-2 while unanswered).
  std::map<int, int> box_answers_;
  int next_box_ = 1;
  int quit_ = 0;
  bool has_quit_ = false;
};

}  // namespace platform::web
