// The backend's life, metrics, icons, message boxes and the run loop.
#include "platform/win32/win32_platform.h"

#include "platform/win32/backend.h"
#include "platform/win32/dpi.h"
#include "platform/win32/icons.h"
#include "platform/win32/message_box.h"
#include "platform/win32/native.h"
#include "platform/win32/run_loop.h"
#include "platform/win32/window_classes.h"

namespace platform::win32 {

std::unique_ptr<Platform> CreatePlatform() { return std::make_unique<Win32Platform>(); }

HWND NativeWindow(Platform& platform, Handle handle) {
  auto* win32 = dynamic_cast<Win32Platform*>(&platform);
  return win32 != nullptr ? win32->Native(handle) : nullptr;
}

HICON NativeIcon(Platform& platform, IconHandle icon) {
  auto* win32 = dynamic_cast<Win32Platform*>(&platform);
  return win32 != nullptr ? win32->NativeIcon(icon) : nullptr;
}

std::vector<Handle> FrameStacking(Platform& platform, Handle parent) {
  auto* win32 = dynamic_cast<Win32Platform*>(&platform);
  return win32 != nullptr ? win32->Stacking(parent) : std::vector<Handle>{};
}

void DispatchWaiting(Platform& platform) {
  if (auto* win32 = dynamic_cast<Win32Platform*>(&platform)) win32->DispatchWaiting();
}

// The constructing thread counts as the main thread; SendExitRequest compares its caller with it.
Win32Platform::Win32Platform() : context_(TheContext()), main_thread_(GetCurrentThreadId()) {
  context_.instance = GetModuleHandleW(nullptr);
  // No box about a missing floppy or an unopenable file ever stops the program.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

Win32Platform::~Win32Platform() {
  if (initialized_) ShutdownToolkit();
}

// A second call returns false and changes nothing. Only the window classes can make the set-up
// fail; when OLE doesn't start, the backend still counts as initialized.
bool Win32Platform::InitializeToolkit() {
  if (initialized_) return false;
  if (!RegisterWindowClasses(context_.instance)) return false;
  ole_.Start();
  context_.fonts.ChooseDefaultFace();
  initialized_ = true;
  return true;
}

// Runs backwards through what depends on what: windows go first, because a class can't be
// unregistered while a window of it exists and a window may still show one of the icons. Calling
// it again does nothing.
void Win32Platform::ShutdownToolkit() {
  if (!initialized_) return;
  // Whatever is still on screen goes with the backend, without notifications.
  ++context_.quiet;
  for (Handle handle : context_.Live()) {
    // Looked up afresh for each handle: DestroyWindow also takes a window's children and the
    // windows it owns, so a handle later in the list may already be gone.
    Entry* entry = context_.Find(handle);
    if (entry != nullptr && (entry->kind == Kind::kTopLevel || entry->kind == Kind::kOwner))
      DestroyWindow(entry->hwnd);
  }
  {
    // Other threads read owners_ in SendExitRequest; after this they find no entry and return
    // without sending.
    std::lock_guard lock(owners_mutex_);
    owners_.clear();
  }
  for (auto& [handle, icon] : icons_) ::DestroyIcon(icon);
  icons_.clear();
  context_.fonts.Clear();
  UnregisterWindowClasses(context_.instance);
  ole_.Stop();
  --context_.quiet;
  initialized_ = false;
}

// In pixels of a 96-DPI screen, as the program measures.
Size Win32Platform::ScreenSize() {
  const UINT dpi = SystemDpi();
  return Size{Unscale(GetSystemMetrics(SM_CXSCREEN), dpi),
              Unscale(GetSystemMetrics(SM_CYSCREEN), dpi)};
}

int Win32Platform::EdgeThickness() { return Unscale(GetSystemMetrics(SM_CYEDGE), SystemDpi()); }

Color Win32Platform::SystemColor(SystemColorIndex index) {
  switch (index) {
    case SystemColorIndex::kButtonFace:
      return GetSysColor(COLOR_BTNFACE);
    case SystemColorIndex::kWindow:
      return GetSysColor(COLOR_WINDOW);
    case SystemColorIndex::kWindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case SystemColorIndex::kGrayText:
      return GetSysColor(COLOR_GRAYTEXT);
  }
  // Reached only by a value outside the enumeration; 0 is black.
  return 0;
}

IconHandle Win32Platform::CreateIcon(const IconImage& image) {
  HICON icon = IconFromImage(image);
  if (icon == nullptr) return 0;
  // 0 is what a failed creation returns. The counter only moves forward here, so a destroyed
  // icon's number isn't given to the next one.
  const IconHandle handle = next_icon_++;
  icons_.emplace(handle, icon);
  return handle;
}

// An unknown or already destroyed handle is ignored, so an icon is destroyed only once.
void Win32Platform::DestroyIcon(IconHandle icon) {
  auto found = icons_.find(icon);
  if (found == icons_.end()) return;
  ::DestroyIcon(found->second);
  icons_.erase(found);
}

void Win32Platform::SetIcons(Handle window, IconHandle large, IconHandle small) {
  HWND hwnd = Find(window);
  if (hwnd == nullptr || !IsTopLevel(window)) return;
  // A handle that isn't in icons_ becomes null, and WM_SETICON with null removes the window's icon
  // of that size.
  auto icon = [&](IconHandle handle) {
    auto found = icons_.find(handle);
    return reinterpret_cast<LPARAM>(found != icons_.end() ? found->second : nullptr);
  };
  SendMessageW(hwnd, WM_SETICON, ICON_BIG, icon(large));
  SendMessageW(hwnd, WM_SETICON, ICON_SMALL, icon(small));
}

int Win32Platform::ShowMessageBox(Handle owner, const char* text, const char* caption,
                                  std::uint32_t flags) {
  if (!initialized_) return 0;
  HWND owner_window = Find(owner);
  // A box disables its owner while it is open, so a control is replaced by the top-level window
  // around it. With an unknown handle the box has no owner.
  if (owner_window != nullptr) owner_window = GetAncestor(owner_window, GA_ROOT);
  return win32::ShowMessageBox(owner_window, text, caption, flags);
}

int Win32Platform::RunLoop(LoopClient& client) {
  if (!initialized_) return 0;
  return RunMessageLoop(context_, client);
}

void Win32Platform::DispatchWaiting() { win32::DispatchWaiting(context_); }

Handle Win32Platform::CreateOwnerWindow() {
  if (!initialized_) return 0;
  // The handle is reserved first because it travels as the creation parameter, which the window
  // procedure can read while CreateWindowExW is still running.
  const Handle handle = context_.Reserve();
  HWND hwnd =
      CreateWindowExW(WS_EX_TOOLWINDOW, kOwnerClass, L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                      context_.instance, reinterpret_cast<void*>(static_cast<UINT_PTR>(handle)));
  if (hwnd == nullptr) return 0;
  std::lock_guard lock(owners_mutex_);
  // owners_ repeats the handle and its window under a lock so that SendExitRequest can find the
  // window from another thread without touching context_.
  owners_.emplace(handle, hwnd);
  return handle;
}

// On the main thread the listener is called directly; from any other thread the request goes as a
// message to the owner window, whose procedure runs on the thread that created it.
void Win32Platform::SendExitRequest(Handle owner_window, int exit_code) {
  if (GetCurrentThreadId() == main_thread_) {
    if (context_.Find(owner_window, Kind::kOwner) == nullptr) return;
    if (Listener* listener = context_.To(owner_window)) listener->ExitRequested(exit_code);
    return;
  }
  HWND hwnd = nullptr;
  {
    // The lock ends with this block, before SendMessageW waits: CreateOwnerWindow and
    // ShutdownToolkit take the same mutex, and holding it here could leave both threads waiting
    // for each other.
    std::lock_guard lock(owners_mutex_);
    auto found = owners_.find(owner_window);
    if (found == owners_.end()) return;
    hwnd = found->second;
  }
  // Returns once the main thread has taken the request (or the process has ended).
  SendMessageW(hwnd, kExitRequest, static_cast<WPARAM>(exit_code), 0);
}

}  // namespace platform::win32
