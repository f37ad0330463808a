// The in-memory window system: windows, controls, focus and activation, modelled on a
// window-message system (showing a window activates it before Show returns; destroying the
// active window deactivates it first).
#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <functional>
#include <thread>

namespace platform::sim {
namespace {

// Keeps windows and controls as Widget records in one map keyed by handle, with 0 standing for
// none, and tells the listener about changes of activation, focus, position and size. Listener
// calls run inside the method that caused them, after the new state is stored, so a handler sees
// the new state and may call back in. ChangeActive and ChangeFocus are the shared steps through
// which Show, SetFocus and Destroy pass. Exit requests are the part that other threads may enter:
// they are queued under exit_mutex_ and served by the thread that runs the loop. The log lines
// give a trace in call order.
std::string Name(Handle handle) { return HandleName(handle); }

std::string Describe(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) +
         "x" + std::to_string(r.height);
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kEditBox:
      return "EditBox";
    case ControlKind::kLabel:
      return "Label";
    case ControlKind::kButton:
      return "Button";
  }
  return "?";
}

const char* ShowName(ShowCommand command) {
  switch (command) {
    case ShowCommand::kHide:
      return "hide";
    case ShowCommand::kShowNoActivate:
      return "show-no-activate";
    case ShowCommand::kShow:
      return "show";
    case ShowCommand::kShowMinimized:
      return "show-minimized";
    case ShowCommand::kShowMaximized:
      return "show-maximized";
    case ShowCommand::kRestore:
      return "restore";
  }
  return "?";
}

}  // namespace

std::string HandleName(Handle handle) { return "#" + std::to_string(handle); }

// The constructing thread counts as the main one from here on. SendExitRequest relies on that to
// choose between a direct call and the queue, so the object belongs on the thread that runs the
// loop.
SimPlatform::SimPlatform() : main_thread_(CurrentThreadId()) {}

// Frees what the program left allocated. HeapFree takes blocks out of the set, so none of those is
// freed twice.
SimPlatform::~SimPlatform() {
  for (void* block : blocks_) heap.Free(block);
}

void* SimPlatform::HeapAllocate(std::size_t size) {
  void* block = heap.Allocate(size);
  // A failed allocation is not recorded, so the set holds real blocks only.
  if (block != nullptr) blocks_.insert(block);
  return block;
}

void SimPlatform::HeapFree(void* block) {
  blocks_.erase(block);
  heap.Free(block);
}

const Widget* SimPlatform::Find(Handle handle) const {
  auto it = widgets_.find(handle);
  return it == widgets_.end() ? nullptr : &it->second;
}

Widget* SimPlatform::Find(Handle handle) {
  auto it = widgets_.find(handle);
  return it == widgets_.end() ? nullptr : &it->second;
}

// Includes owner windows. The result is a copy, so callers may change or destroy windows while
// they go through it.
std::vector<Handle> SimPlatform::TopLevels() const {
  std::vector<Handle> result;
  for (const auto& [handle, widget] : widgets_)
    if (widget.top_level) result.push_back(handle);
  return result;
}

// Climbs the parent links and returns a top-level window's own handle unchanged. An unknown handle
// gives 0. The owner of a window plays no part, since it is not a parent.
Handle SimPlatform::TopLevelOf(Handle handle) const {
  const Widget* w = Find(handle);
  while (w != nullptr && !w->top_level) w = Find(w->parent);
  return w == nullptr ? 0 : w->handle;
}

// The widget and each ancestor up to its window must be visible and enabled, so an enabled button
// in a disabled window takes no input. A chain that does not reach a window gives false.
bool SimPlatform::TakesInput(Handle handle) const {
  for (const Widget* w = Find(handle); w != nullptr; w = Find(w->parent)) {
    if (!w->visible || !w->enabled) return false;
    if (w->top_level) return true;
  }
  return false;
}

// Only the stored string changes; the real process keeps its directory. An empty path is logged
// and then refused.
bool SimPlatform::SetCurrentDirectory(const std::string& directory) {
  Log("chdir " + directory);
  if (directory.empty()) return false;
  current_directory = directory;
  return true;
}

std::uint64_t SimPlatform::CurrentThreadId() {
  return std::hash<std::thread::id>{}(std::this_thread::get_id());
}

// Throws instead of ending the process, so the stack unwinds to whoever catches ProcessExit and
// the test process lives on.
void SimPlatform::ExitProcess(int exit_code) {
  Log("exit " + std::to_string(exit_code));
  throw ProcessExit{exit_code};
}

bool SimPlatform::WriteStandardOutput(std::string_view text) {
  if (!standard_output_open) return false;
  standard_output += text;
  return true;
}

bool SimPlatform::InitializeToolkit() {
  Log("toolkit-init");
  // A second call fails until ShutdownToolkit has run.
  if (toolkit_initialized_) return false;
  toolkit_initialized_ = true;
  return true;
}

void SimPlatform::ShutdownToolkit() {
  Log("toolkit-shutdown");
  // Whatever is still on screen goes with the toolkit, without notifications.
  widgets_.clear();
  // Both handles would otherwise name widgets that the line above has removed.
  focus_ = active_ = 0;
  toolkit_initialized_ = false;
}

// The owner_window mark matters later: Show does not activate such a window, and Destroy notes its
// handle so that exit requests sent to it are dropped.
Handle SimPlatform::CreateOwnerWindow() {
  Widget w;
  w.handle = NewHandle();
  w.top_level = true;
  w.owner_window = true;
  w.top.tool_window = true;
  w.top.taskbar_entry = false;
  Log("create-owner-window " + Name(w.handle));
  // The handle is read back from the map entry, because the local widget has been moved from.
  return widgets_.emplace(w.handle, std::move(w)).first->first;
}

void SimPlatform::SendExitRequest(Handle owner_window, int exit_code) {
  {
    // A request to an owner window that is gone goes nowhere, and nobody waits for it.
    std::lock_guard lock(exit_mutex_);
    if (dead_owners_.count(owner_window) != 0) return;
  }
  // On the main thread the listener is called directly, since waiting for the loop would mean
  // waiting for itself. The block above has released the mutex by now, which the handler needs:
  // destroying the owner window locks it again.
  if (CurrentThreadId() == main_thread_) {
    Log("exit-request " + Name(owner_window) + " " + std::to_string(exit_code));
    if (listener_ != nullptr) listener_->ExitRequested(exit_code);
    return;
  }
  std::unique_lock lock(exit_mutex_);
  exit_requests_.push_back(exit_code);
  const std::uint64_t target = exit_requests_served_ + exit_requests_.size();
  // One condition variable serves both sides: this wakes a loop that has run out of input, and
  // ServeExitRequests uses it to wake waiting senders.
  exit_served_.notify_all();
  exit_served_.wait(lock, [&] { return exit_requests_served_ >= target; });
}

void SimPlatform::ServeExitRequests() {
  for (;;) {
    int code;
    {
      // The lock covers only the queue. The listener runs without it, so its handler can destroy
      // an owner window or other threads can queue requests meanwhile.
      std::lock_guard lock(exit_mutex_);
      if (exit_requests_.empty()) return;
      code = exit_requests_.front();
      exit_requests_.pop_front();
    }
    Log("exit-request " + std::to_string(code));
    auto served = [this] {
      std::lock_guard lock(exit_mutex_);
      ++exit_requests_served_;
      exit_served_.notify_all();
    };
    // A handler may leave by exception, as ExitProcess does. The request is counted as served even
    // then, or the sending thread would wait forever; the exception then goes on to the loop's
    // caller.
    try {
      if (listener_ != nullptr) listener_->ExitRequested(code);
    } catch (...) {
      served();
      throw;
    }
    served();
  }
}

Handle SimPlatform::CreateTopLevel(const TopLevelStyle& style, const Rect& outer) {
  Widget w;
  w.handle = NewHandle();
  w.top_level = true;
  w.top = style;
  w.text = style.title;  // the title is the window's text
  w.rect = outer;
  Log("create-top-level " + Name(w.handle) + " " + Describe(outer) + " title='" + style.title +
      "'" + (style.owner != 0 ? " owner=" + Name(style.owner) : ""));
  return widgets_.emplace(w.handle, std::move(w)).first->first;
}

// The new control is entered in its parent's child list, where the front is the top of the
// stacking order. An unknown parent gives 0 and creates nothing.
Handle SimPlatform::CreateControl(const ControlStyle& style, Handle parent, int child_id,
                                  const Rect& rect) {
  Widget* p = Find(parent);
  if (p == nullptr) return 0;
  Widget w;
  w.handle = NewHandle();
  w.style = style;
  w.parent = parent;
  w.child_id = child_id;
  w.rect = rect;
  // The enabled flag and style.disabled describe the same thing and are kept in step here, in
  // SetControlStyle and in SetEnabled.
  w.enabled = !style.disabled;
  p->children.insert(p->children.begin(), w.handle);  // a new child starts on top
  Log(std::string("create-control ") + Name(w.handle) + " " + KindName(style.kind) +
      " parent=" + Name(parent) + " id=" + std::to_string(child_id) + " " + Describe(rect) +
      (style.disabled ? " disabled" : "") + (style.tab_stop ? " tab-stop" : ""));
  return widgets_.emplace(w.handle, std::move(w)).first->first;
}

// Replaces the style as a whole; text, selection, position and visibility stay. The listener is
// not told.
void SimPlatform::SetControlStyle(Handle control, const ControlStyle& style) {
  Widget* w = Find(control);
  if (w == nullptr || w->top_level) return;
  Log("style " + Name(control));
  w->style = style;
  w->enabled = !style.disabled;
}

// Changes only the parent's list. The widget's own parent link stays, so the caller has to reset
// it or erase the widget.
void SimPlatform::RemoveFromParent(Widget& widget) {
  if (Widget* p = Find(widget.parent)) std::erase(p->children, widget.handle);
}

// The order is what handlers depend on: the window loses the activation and then gets Destroying
// while it and its children can still be looked up, and Destroyed comes when they are gone.
// Controls are removed without either call.
void SimPlatform::Destroy(Handle handle) {
  Widget* w = Find(handle);
  if (w == nullptr) return;
  Log("destroy " + Name(handle));
  // Copied now, because the record no longer exists when the last line needs it.
  const bool top_level = w->top_level;
  if (w->owner_window) {
    std::lock_guard lock(exit_mutex_);
    dead_owners_.insert(handle);
  }
  if (top_level && active_ == handle) ChangeActive(0);
  if (top_level && listener_ != nullptr) listener_->Destroying(handle);
  // Children go with their parent, depth first.
  std::function<void(Handle)> erase = [&](Handle h) {
    Widget* x = Find(h);
    if (x == nullptr) return;
    // Goes through a copy, since each erased child removes itself from this very list.
    for (Handle child : std::vector<Handle>(x->children)) erase(child);
    // Cleared directly rather than through ChangeFocus, so no FocusChanged is sent for a control
    // on its way out.
    if (focus_ == h) focus_ = 0;
    RemoveFromParent(*x);
    widgets_.erase(h);
  };
  erase(handle);
  if (top_level && listener_ != nullptr) listener_->Destroyed(handle);
}

void SimPlatform::Show(Handle handle, ShowCommand command) {
  Widget* w = Find(handle);
  if (w == nullptr) return;
  Log("show " + Name(handle) + " " + ShowName(command));
  switch (command) {
    case ShowCommand::kHide:
      w->visible = false;
      // A hidden control gives the focus back to its window.
      if (!w->top_level && focus_ != 0 && (focus_ == handle || !TakesInput(focus_)))
        ChangeFocus(TopLevelOf(handle));
      break;
    case ShowCommand::kShowNoActivate:
      w->visible = true;
      break;
    case ShowCommand::kShow:
      w->visible = true;
      break;
    case ShowCommand::kShowMinimized:
      // The maximized flag is left as it was, so a maximized window can be both until it is
      // restored or maximized again.
      w->visible = w->minimized = true;
      break;
    case ShowCommand::kShowMaximized:
      w->visible = w->maximized = true;
      w->minimized = false;
      break;
    case ShowCommand::kRestore:
      w->visible = true;
      w->minimized = w->maximized = false;
      break;
  }
  // Comes after the flags are set, so the Activated handler sees the window as visible. Showing a
  // window minimized activates it too; controls and owner windows never take the activation here.
  if (w->top_level && !w->owner_window && command != ShowCommand::kHide &&
      command != ShowCommand::kShowNoActivate)
    ChangeActive(handle);
}

// Looks at the widget's own flag alone: a shown control in a hidden window counts as visible.
// TakesInput is the check that includes the ancestors.
bool SimPlatform::IsVisible(Handle handle) {
  const Widget* w = Find(handle);
  return w != nullptr && w->visible;
}

bool SimPlatform::IsMinimized(Handle window) {
  const Widget* w = Find(window);
  return w != nullptr && w->minimized;
}

void SimPlatform::SetEnabled(Handle handle, bool enabled) {
  Widget* w = Find(handle);
  if (w == nullptr) return;
  Log(std::string(enabled ? "enable " : "disable ") + Name(handle));
  w->enabled = enabled;
  if (!w->top_level) w->style.disabled = !enabled;
  // A disabled control, or one in a disabled window, leaves no control with the focus.
  if (!enabled && !w->top_level && focus_ != 0 && !TakesInput(focus_)) ChangeFocus(0);
}

bool SimPlatform::IsEnabled(Handle handle) {
  const Widget* w = Find(handle);
  return w != nullptr && w->enabled;
}

// Moving to the present parent is ignored, which also keeps the stacking order. Otherwise the
// control starts on top of its new siblings with its rectangle unchanged.
void SimPlatform::SetParent(Handle control, Handle parent) {
  Widget* w = Find(control);
  Widget* p = Find(parent);
  if (w == nullptr || p == nullptr || w->parent == parent) return;
  Log("set-parent " + Name(control) + " " + Name(parent));
  RemoveFromParent(*w);
  w->parent = parent;
  p->children.insert(p->children.begin(), control);
}

void SimPlatform::PlaceBehind(Handle control, Handle above) {
  Widget* w = Find(control);
  if (w == nullptr) return;
  Widget* p = Find(w->parent);
  if (p == nullptr) return;
  Log("place-behind " + Name(control) + " " + (above == 0 ? "top" : Name(above)));
  // Removed before the search, because erasing would make a position found earlier invalid. With
  // children A, B, C, placing C behind A leaves A, B and then gives A, C, B. If `above` is 0 or
  // not a sibling, the control goes to the top.
  std::erase(p->children, control);
  auto at = std::find(p->children.begin(), p->children.end(), above);
  p->children.insert(at == p->children.end() ? p->children.begin() : at + 1, control);
}

void SimPlatform::Activate(Handle window) {
  Log("activate " + Name(window));
  // Handle 0 is never found, so callers cannot clear the activation this way; Destroy and
  // ShowMessageBox use ChangeActive(0) for that.
  if (Find(window) != nullptr) ChangeActive(window);
}

// The calls come in a fixed order: the old window hears that it is inactive, its focused control
// loses the focus, and then the new window hears that it is active. The early return keeps
// repeated activation silent.
void SimPlatform::ChangeActive(Handle window) {
  if (active_ == window) return;
  const Handle previous = active_;
  active_ = window;
  if (previous != 0 && Find(previous) != nullptr) {
    if (listener_ != nullptr) listener_->Activated(previous, false);
    // The focus leaves with the activation; the window gives it back when it is active again.
    if (focus_ != 0 && TopLevelOf(focus_) == previous) ChangeFocus(0);
  }
  if (window != 0 && listener_ != nullptr) listener_->Activated(window, true);
}

Rect SimPlatform::GetGeometry(Handle handle) {
  const Widget* w = Find(handle);
  return w == nullptr ? Rect{} : w->rect;
}

void SimPlatform::SetGeometry(Handle handle, const Rect& rect) {
  Widget* w = Find(handle);
  if (w == nullptr) return;
  Log("geometry " + Name(handle) + " " + Describe(rect));
  // Kept so that Moved and Resized are sent only for what really changed; setting the same
  // rectangle again reports nothing. Controls are never reported.
  const Rect old = w->rect;
  w->rect = rect;
  if (!w->top_level || listener_ == nullptr) return;
  if (old.left != rect.left || old.top != rect.top) listener_->Moved(handle);
  if (old.width != rect.width || old.height != rect.height) listener_->Resized(handle);
}

Size SimPlatform::ClientSize(Handle window) {
  const Widget* w = Find(window);
  if (w == nullptr) return {};
  if (!w->top_level) return {w->rect.width, w->rect.height};
  // The title height stands for the whole top edge and is not added to the border. With a title
  // height of 30 and a border of 4, an outer size of 200x100 leaves 192x66. Windows smaller than
  // their frame get 0, not a negative size.
  const int top = w->top.title_bar ? title_height : frame_border;
  return {std::max(0, w->rect.width - 2 * frame_border),
          std::max(0, w->rect.height - top - frame_border)};
}

void SimPlatform::SetFocus(Handle control) {
  Widget* w = Find(control);
  if (w == nullptr || !w->visible || !w->enabled) return;
  if (tracing) Log("set-focus " + Name(control));
  const Handle top = TopLevelOf(control);
  // Activation comes first, so if the Activated handler sets a focus of its own, the control asked
  // for here still has the last word.
  if (top != active_) ChangeActive(top);
  ChangeFocus(control);
}

// The loser is told before the winner, and both already see the new focus_. The handle may be a
// window's, as when Show hides the focused control.
void SimPlatform::ChangeFocus(Handle control) {
  if (focus_ == control) return;
  const Handle previous = focus_;
  focus_ = control;
  if (listener_ == nullptr) return;
  if (previous != 0 && Find(previous) != nullptr) listener_->FocusChanged(previous, false);
  if (control != 0) listener_->FocusChanged(control, true);
}

// Edit boxes store valid GBK only: an 'a' followed by a lone byte 0x81 is held as "a?". Other
// widgets keep the bytes as given. This is the program's own change, so no TextEdited is sent.
void SimPlatform::SetText(Handle handle, std::string_view text) {
  Widget* w = Find(handle);
  if (w == nullptr) return;
  if (tracing) Log("set-text " + Name(handle) + " '" + std::string(text) + "'");
  w->text =
      !w->top_level && w->style.kind == ControlKind::kEditBox ? HeldGbk(text) : std::string(text);
  // The old offsets could lie beyond the end of the new text.
  w->selection = {};
}

std::string SimPlatform::GetText(Handle handle) {
  if (tracing) Log("get-text " + Name(handle));
  const Widget* w = Find(handle);
  return w == nullptr ? std::string() : w->text;
}

Selection SimPlatform::GetSelection(Handle edit) {
  const Widget* w = Find(edit);
  return w == nullptr ? Selection{} : w->selection;
}

// Negative or overlong values are clamped to the text, then both ends move back to character
// starts. With 'a', a two-byte character and 'b' (4 bytes), a selection of start 2 and length 1
// becomes start 1 and length 2. ReplaceSelection and Backspace rely on offsets that lie inside the
// text.
void SimPlatform::SetSelection(Handle edit, const Selection& selection) {
  Widget* w = Find(edit);
  if (w == nullptr) return;
  const int size = static_cast<int>(w->text.size());
  // Offsets inside a two-byte character stand for its start.
  const int start = CharacterStart(w->text, std::clamp(selection.start, 0, size));
  const int end = CharacterStart(
      w->text, std::clamp(selection.start + std::max(0, selection.length), start, size));
  w->selection = {start, end - start};
}

// Leaves the caret behind the new text: "abcde" with start 1 and length 2 replaced by "X" gives
// "aXde" and the caret at 2. Limits and the listener are the caller's business.
void SimPlatform::ReplaceSelection(Handle edit, std::string_view text) {
  Widget* w = Find(edit);
  if (w == nullptr) return;
  const auto start = static_cast<std::size_t>(w->selection.start);
  w->text.replace(start, static_cast<std::size_t>(w->selection.length), text);
  w->selection = {w->selection.start + static_cast<int>(text.size()), 0};
}

void SimPlatform::SetIcons(Handle window, IconHandle large, IconHandle small) {
  Widget* w = Find(window);
  if (w == nullptr) return;
  Log("set-icons " + Name(window) + " " + std::to_string(large) + " " + std::to_string(small));
  w->large_icon = large;
  w->small_icon = small;
}

IconHandle SimPlatform::CreateIcon(const IconImage& image) {
  // Numbers only count up, so the handle of a destroyed icon is not given out again.
  const IconHandle icon = next_icon_++;
  icons_[icon] = image;
  Log("create-icon " + std::to_string(icon) + " " + std::to_string(image.width) + "x" +
      std::to_string(image.height));
  return icon;
}

void SimPlatform::DestroyIcon(IconHandle icon) {
  Log("destroy-icon " + std::to_string(icon));
  icons_.erase(icon);
}

// Only notes the handle, once however often it is asked for; PaintInvalidated does the painting
// and empties the list.
void SimPlatform::Invalidate(Handle handle) {
  Log("invalidate " + Name(handle));
  if (Find(handle) != nullptr &&
      std::find(invalidated_.begin(), invalidated_.end(), handle) == invalidated_.end())
    invalidated_.push_back(handle);
}

Color SimPlatform::SystemColor(SystemColorIndex index) {
  switch (index) {
    case SystemColorIndex::kButtonFace:
      return Rgb(240, 240, 240);
    case SystemColorIndex::kWindow:
      return Rgb(255, 255, 255);
    case SystemColorIndex::kWindowText:
      return Rgb(0, 0, 0);
    case SystemColorIndex::kGrayText:
      return Rgb(109, 109, 109);
  }
  return 0;
}

int SimPlatform::CharacterHeight(const Font& font) {
  // A default font or a height of 0 counts as 12. Otherwise the sign is dropped, so -16 and 16
  // both give 16.
  if (font.is_default || font.height == 0) return 12;
  return font.height < 0 ? -font.height : font.height;
}

// Stops nothing by itself: the input being played finishes, and RunLoop ends when it next checks.
// A second call before that replaces the code.
void SimPlatform::PostQuit(int exit_code) {
  Log("post-quit " + std::to_string(exit_code));
  quit_ = exit_code;
}

}  // namespace platform::sim
