// The Platform implementation on the Win32 API. Its calls are spread over win32_platform.cpp (the
// backend's life, process, metrics, icons, message boxes, run loop), window_calls.cpp (creating,
// destroying, showing, stacking, geometry, focus) and content_calls.cpp (texts, selections,
// control styles).
#pragma once

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/context.h"
#include "platform/win32/ole.h"
#include "platform/win32/process.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

class Win32Platform : public Platform {
 public:
  Win32Platform();
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // For the tests: what stands behind a handle.
  HWND Native(Handle handle) { return Find(handle); }
  HICON NativeIcon(IconHandle icon) {
    auto found = icons_.find(icon);
    return found != icons_.end() ? found->second : nullptr;
  }
  std::vector<Handle> Stacking(Handle parent) {
    return context_.Find(parent) != nullptr ? context_.Stacking(parent) : std::vector<Handle>{};
  }

  // --- Process services ---
  void* HeapAllocate(std::size_t size) override { return win32::HeapAllocate(size); }
  // The win32:: qualifier is needed: the bare name would find this member first and call itself
  // without end.
  void HeapFree(void* block) override { win32::HeapFree(block); }
  std::string ProgramFileName() override { return paths_.ProgramFileName(); }
  std::string CurrentDirectory() override { return paths_.CurrentDirectory(); }
  bool SetCurrentDirectory(const std::string& directory) override {
    return paths_.SetCurrentDirectory(directory);
  }
  std::uint64_t CurrentThreadId() override { return GetCurrentThreadId(); }
  // EndProcess must not return, because returning from a [[noreturn]] function is undefined
  // behaviour.
  [[noreturn]] void ExitProcess(int exit_code) override { EndProcess(exit_code); }
  bool WriteStandardOutput(std::string_view text) override { return WriteOut(text); }
  bool InitializeToolkit() override;
  void ShutdownToolkit() override;
  void SetListener(Listener* listener) override { context_.listener = listener; }

  // --- Windows and controls ---
  Handle CreateOwnerWindow() override;
  void SendExitRequest(Handle owner_window, int exit_code) override;
  Handle CreateTopLevel(const TopLevelStyle& style, const Rect& outer) override;
  Handle CreateControl(const ControlStyle& style, Handle parent, int child_id,
                       const Rect& rect) override;
  void SetControlStyle(Handle control, const ControlStyle& style) override;
  void Destroy(Handle handle) override;
  bool IsAlive(Handle handle) override { return context_.Find(handle) != nullptr; }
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
  Handle GetFocus() override;
  void SetText(Handle handle, std::string_view text) override;
  std::string GetText(Handle handle) override;
  Selection GetSelection(Handle edit) override;
  void SetSelection(Handle edit, const Selection& selection) override;
  void ReplaceSelection(Handle edit, std::string_view text) override;
  void SetIcons(Handle window, IconHandle large, IconHandle small) override;
  IconHandle CreateIcon(const IconImage& image) override;
  void DestroyIcon(IconHandle icon) override;
  void Invalidate(Handle handle) override;

  // --- Metrics ---
  Size ScreenSize() override;
  Color SystemColor(SystemColorIndex index) override;
  int CharacterHeight(const Font& font) override { return context_.fonts.CharacterHeight(font); }
  int EdgeThickness() override;

  // --- Message box and run loop ---
  int ShowMessageBox(Handle owner, const char* text, const char* caption,
                     std::uint32_t flags) override;
  int RunLoop(LoopClient& client) override;
  void DispatchWaiting();
  void PostQuit(int exit_code) override { PostQuitMessage(exit_code); }

 private:
  // The window of a live handle, else null.
  HWND Find(Handle handle) {
    // Check the result before passing it to Win32: a null window can have a meaning of its own
    // there, as in InvalidateRect, which then redraws all windows.
    Entry* entry = context_.Find(handle);
    return entry != nullptr ? entry->hwnd : nullptr;
  }
  // False for a live control as well as for a dead handle, so it can't stand in for IsAlive.
  bool IsTopLevel(Handle handle) { return context_.Find(handle, Kind::kTopLevel) != nullptr; }

  // A reference, not owned by value: the context has to outlive this object.
  Context& context_;
  Paths paths_;
  bool initialized_ = false;
  OleUse ole_;
  DWORD main_thread_;
  std::unordered_map<IconHandle, HICON> icons_;
  IconHandle next_icon_ = 1;
  // The owner windows that other threads may send exit requests to.
  std::mutex owners_mutex_;
  // Hold owners_mutex_ for lookups too, since an insertion on another thread may rehash the map
  // during a search.
  std::unordered_map<Handle, HWND> owners_;
};

}  // namespace platform::win32
