// The frame's side of the window system: one switch from notifications to events.
#include "frame/windows/platform_events.h"

#include "frame/process/shutdown.h"
#include "frame/windows/close_window.h"
#include "frame/windows/events.h"
#include "frame/windows/focus.h"
#include "frame/windows/keyboard.h"
#include "frame/windows/property_access.h"
#include "frame/windows/window_table.h"
#include "window/control.h"

namespace frame {
namespace {

// The window whose own unit has this handle.
WindowEntry* WindowOf(platform::Handle handle) {
  UnitRef ref = FindByHandle(handle);
  // FindByHandle matches controls as well as windows, so the comparison with units[0] turns a
  // control's handle into null. The window-only notifications below rely on this to ignore
  // controls.
  return ref.window != nullptr && ref.unit == &ref.window->units[0] ? ref.window : nullptr;
}

// Handlers see the window's own unit as control 0, whatever identifier its record holds; other
// units go by their record's identifier. The reference must name a window, so callers test
// ref.window first.
void Raise(const UnitRef& ref, std::int32_t event) {
  const bool own_unit = ref.unit == &ref.window->units[0];
  RaiseEvent(ref.window->id, own_unit ? 0 : ref.unit->record.id, event);
}

class Events : public platform::Listener {
 public:
  bool KeyPressed(const platform::KeyPress& key) override { return PreTranslateKey(key); }

  void CloseRequested(platform::Handle handle) override {
    if (WindowEntry* window = WindowOf(handle)) CloseWindow(*window);
  }

  void Destroying(platform::Handle handle) override {
    if (WindowEntry* window = WindowOf(handle)) WindowDestroying(*window);
  }

  void Destroyed(platform::Handle handle) override {
    // The handle is gone already; find the window whose own unit still names it.
    for (WindowEntry& window : Windows())
      if (window.handle() == handle) WindowDestroyed(window);
  }

  void Activated(platform::Handle handle, bool active) override {
    WindowEntry* window = WindowOf(handle);
    if (window == nullptr) return;
    platform::Platform& platform = platform::Current();
    if (!active) {
      // Noted before the event is raised, so a handler that moves the focus does not change what
      // was remembered for this deactivation.
      window->remembered_focus = window->focused;
      RaiseEvent(window->id, 0, event::kDeactivated);
      return;
    }
    if (!window->activated_before) {
      // Set before the event is raised: if the handler causes another activation of this window,
      // the first-activation event is not raised a second time.
      window->activated_before = true;
      RaiseEvent(window->id, 0, event::kFirstActivated);
    }
    // A handler may destroy the window, so the handle is tested again before each further step. A
    // first activation that survives runs in the order kFirstActivated, kActivated,
    // WindowGotFocus.
    if (platform.IsAlive(handle)) RaiseEvent(window->id, 0, event::kActivated);
    if (platform.IsAlive(handle)) WindowGotFocus(*window);
  }

  void FocusChanged(platform::Handle handle, bool gained) override {
    UnitRef ref = FindByHandle(handle);
    if (ref.window == nullptr) return;
    // Only a gain is recorded; a loss leaves the old handle in place. Activated can therefore
    // still copy the last focused control when the loss is reported before the deactivation.
    if (gained) ref.window->focused = handle;
    Raise(ref, gained ? event::kGotFocus : event::kLostFocus);
  }

  void Moved(platform::Handle handle) override {
    // Moves and resizes count for windows alone; the same report for a control finds no window
    // here and raises nothing.
    if (WindowEntry* window = WindowOf(handle)) RaiseEvent(window->id, 0, event::kMoved);
  }

  void Resized(platform::Handle handle) override {
    if (WindowEntry* window = WindowOf(handle)) RaiseEvent(window->id, 0, event::kResized);
  }

  void Clicked(platform::Handle handle) override {
    UnitRef ref = FindByHandle(handle);
    if (ref.window != nullptr) Raise(ref, event::kClicked);
  }

  void TextEdited(platform::Handle handle) override {
    // A text the program writes gets its one ContentChanged from WriteProperty.
    if (WritingTextOf(handle)) return;
    UnitRef ref = FindByHandle(handle);
    if (ref.window != nullptr) Raise(ref, event::kContentChanged);
  }

  void Paint(platform::Handle handle, platform::Painter& painter,
             const platform::Rect& dirty) override {
    UnitRef ref = FindByHandle(handle);
    if (ref.unit != nullptr && ref.unit->control) ref.unit->control->Paint(painter, dirty);
  }

  bool SessionEnding() override { return MayEndSession(); }

  void ExitRequested(int exit_code) override { ExitProgram(exit_code); }
};

}  // namespace

platform::Listener& PlatformEvents() {
  // Built on the first call and the same object from then on, so the reference stays valid until
  // the program exits.
  static Events events;
  return events;
}

}  // namespace frame
