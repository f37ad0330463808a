// An in-memory window system for tests: deterministic, it records what the frame asked of it,
// plays a script of user input inside its run loop, and answers message boxes from the script.
//
// Implemented features:
//  [X] windows and controls with geometry, visibility, enabling, z-order, focus, activation
//  [X] edit boxes that take typing, pasting, dropping, input-method commits and text set from
//      outside by the rules every backend shares (platform/common/input_policy.h); Backspace;
//      selection, styles
//  [X] a run loop that plays scripted input and runs idle work as the frame arms it
//  [X] message boxes answered from a script, with the task-modal disabling of windows
//  [X] a recording painter, process services with a settable file name and directory
//  [X] a process heap whose blocks go with the simulated process
//  [X] exit requests from other threads
//  [X] the question at a session's end, with the answer in the trace
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/common/heap.h"
#include "platform/platform.h"

namespace platform::sim {

// ExitProcess does not end the test process: it throws this, for the test to catch.
struct ProcessExit {
  int code;
};

// The run loop ran out of scripted input while the program still waited for some.
struct ScriptExhausted {};

struct Widget {
  Handle handle = 0;
  bool top_level = false;
  bool owner_window = false;
  TopLevelStyle top;
  ControlStyle style;
  Handle parent = 0;
  int child_id = 0;
  Rect rect;
  bool visible = false;
  bool enabled = true;
  bool minimized = false;
  bool maximized = false;
  std::string text;
  Selection selection;
  std::vector<Handle> children;  // stacking order, topmost first
  IconHandle large_icon = 0;
  IconHandle small_icon = 0;
};

// One scripted user action, played by the run loop (or while a message box is open).
struct Input {
  enum class Kind {
    kType,
    kEnter,
    kClick,
    kKey,
    kCloseBox,
    kPaint,
    kMouseMove,
    kEndSession,
    kCall
  };
  // How text reaches an edit box: typed one key press per character, pasted, dropped, committed
  // by an input method, or set whole from outside the program (assistive technology).
  enum class Way { kTyped, kPasted, kDropped, kComposed, kSetFromOutside };
  Kind kind = Kind::kCall;
  Handle target = 0;
  std::string text;  // kType: GBK characters typed one by one
  Way way = Way::kTyped;
  std::u16string entered;  // Kind::kEnter
  KeyPress key;            // kKey
  int x = 0;               // kMouseMove
  int y = 0;
  std::function<void()> call;

  // A kTyped entry of the GBK text; bytes that are no GBK character are typed as U+FFFD, which
  // has no GBK form, so typing stops there.
  static Input Type(Handle edit, std::string gbk);
  // Text entered into `edit` the way `way` says; the box takes of it what platform/common/
  // input_policy.h allows (a read-only, disabled or hidden box nothing).
  static Input Enter(Handle edit, Way way, std::u16string text);  // Kind::kEnter
  static Input Click(Handle control);
  static Input Key(int key_code, bool shift = false, bool ctrl = false, bool alt = false);
  static Input CloseBox(Handle window);
  static Input Paint(Handle handle);
  static Input MouseMove(int x, int y);
  // The session is ending: the listener is asked whether the program may end, and the trace gets
  // "end-session allowed" or "end-session refused".
  static Input EndSession();
  static Input Call(std::function<void()> call);
};

struct BoxAnswer {
  int answer = box::kAnswerOk;
  std::vector<Input> while_open;  // played while the box is on screen
};

struct BoxRecord {
  Handle owner = 0;
  std::string text;
  std::optional<std::string> caption;  // null when the caller gave none
  std::uint32_t flags = 0;
  std::vector<Handle> disabled;  // the windows the box disabled while it was open
};

struct PaintCall {
  enum class Kind { kClip, kFill, kText };
  Kind kind = Kind::kFill;
  Rect rect{};
  Color color = 0;
  std::string text{};
  Font font{};
  TextFormat format{};
};

// "#7": how the trace names a handle.
std::string HandleName(Handle handle);
// What an edit box holds of the bytes the program sets: each byte that starts no GBK character
// becomes '?'.
std::string HeldGbk(std::string_view bytes);
// The start of the GBK character of `text` that the byte at `offset` belongs to (the end of the
// text from there on).
int CharacterStart(std::string_view text, int offset);

class SimPlatform : public Platform {
 public:
  SimPlatform();
  ~SimPlatform() override;

  // --- Script and records, for tests ---------------------------------------------------------
  void Queue(Input input) { inputs_.push_back(std::move(input)); }
  void AnswerNextBox(BoxAnswer answer) { answers_.push_back(std::move(answer)); }
  // What the frame asked, one line per call ("show #3 no-activate").
  std::vector<std::string> trace;
  bool tracing = true;  // benchmarks turn the trace off
  std::vector<BoxRecord> boxes;
  Heap heap;
  std::string program_file_name = "/opt/bmi/bmi";
  std::string current_directory = "/home/user";
  // What the program wrote to standard output, and whether it takes more.
  std::string standard_output;
  bool standard_output_open = true;
  Size screen{1024, 768};
  // The frame a top-level window gets around its client area.
  int frame_border = 3;
  int title_height = 26;

  const Widget* Find(Handle handle) const;
  Widget* Find(Handle handle);
  // Handles of the live widgets of a kind, in creation order.
  std::vector<Handle> TopLevels() const;
  // Paints a widget the way the toolkit would on an expose, and returns what was drawn.
  std::vector<PaintCall> PaintNow(Handle handle);
  // Plays one scripted input at once (outside the loop).
  void Play(const Input& input);
  // Paints what was invalidated since the last time, as the toolkit does once nothing else waits.
  void PaintInvalidated();

  // --- Platform -------------------------------------------------------------------------------
  void* HeapAllocate(std::size_t size) override;
  void HeapFree(void* block) override;
  std::string ProgramFileName() override { return program_file_name; }
  std::string CurrentDirectory() override { return current_directory; }
  bool SetCurrentDirectory(const std::string& directory) override;
  std::uint64_t CurrentThreadId() override;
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
  Size ScreenSize() override { return screen; }
  Color SystemColor(SystemColorIndex index) override;
  int CharacterHeight(const Font& font) override;
  int EdgeThickness() override { return 2; }
  int ShowMessageBox(Handle owner, const char* text, const char* caption,
                     std::uint32_t flags) override;
  int RunLoop(LoopClient& client) override;
  void PostQuit(int exit_code) override;

 private:
  void Log(std::string line) {
    if (tracing) trace.push_back(std::move(line));
  }
  Handle NewHandle() { return next_handle_++; }
  Handle TopLevelOf(Handle handle) const;
  bool TakesInput(Handle handle) const;
  void ChangeFocus(Handle control);
  void ChangeActive(Handle window);
  void PlayEnter(Handle target, Input::Way way, std::u16string_view entered);
  void TypeCharacter(Handle edit, std::u16string_view character);
  // Replaces the selection of `edit` by what the policy takes of `entered`; false when nothing
  // was taken.
  bool EnterAtSelection(Widget& edit, std::u16string_view entered);
  void SetFromOutside(Widget& edit, std::u16string_view entered);
  // Backspace in a box that nobody consumed: the selection or the character before the caret.
  void Backspace(Widget& edit);
  void RemoveFromParent(Widget& widget);
  void ServeExitRequests();

  Listener* listener_ = nullptr;
  // The heap's blocks not yet freed. The process heap goes with the process: what a program still
  // held when it ended (a run-time error inside a handler) is given back when the sim goes.
  std::unordered_set<void*> blocks_;
  std::map<Handle, Widget> widgets_;
  std::map<IconHandle, IconImage> icons_;
  Handle next_handle_ = 1;
  IconHandle next_icon_ = 1;
  Handle focus_ = 0;
  Handle active_ = 0;
  bool toolkit_initialized_ = false;
  std::deque<Input> inputs_;
  std::deque<BoxAnswer> answers_;
  std::optional<int> quit_;
  std::optional<std::pair<int, int>> last_mouse_;
  std::vector<Handle> invalidated_;
  std::uint64_t main_thread_ = 0;

  std::mutex exit_mutex_;
  std::condition_variable exit_served_;
  std::deque<int> exit_requests_;
  std::unordered_set<Handle> dead_owners_;
  std::uint64_t exit_requests_served_ = 0;
};

}  // namespace platform::sim
