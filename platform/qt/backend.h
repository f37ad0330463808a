// The Platform implementation on Qt 6 Widgets. Its calls are spread over qt_platform.cpp (the
// toolkit's life, process, metrics, icons, message boxes, run loop), window_calls.cpp (creating,
// destroying, showing, stacking, geometry, focus) and content_calls.cpp (texts, selections,
// control styles).
#pragma once

#include <QImage>
#include <QMetaObject>
#include <memory>
#include <unordered_map>

#include "platform/common/heap.h"
#include "platform/platform.h"
#include "platform/qt/application.h"
#include "platform/qt/context.h"
#include "platform/qt/exit_request.h"
#include "platform/qt/keys.h"
#include "platform/qt/run_loop.h"
#include "platform/qt/x11_window.h"

namespace platform::qt {

class QtPlatform : public Platform {
 public:
  QtPlatform(int& argc, char** argv);
  ~QtPlatform() override;

  Heap& heap() { return heap_; }
  // For the test driver, which reaches the widgets behind handles.
  Context& context() { return context_; }

  // --- Process services ---
  void* HeapAllocate(std::size_t size) override { return heap_.Allocate(size); }
  void HeapFree(void* block) override { heap_.Free(block); }
  std::string ProgramFileName() override;
  std::string CurrentDirectory() override;
  bool SetCurrentDirectory(const std::string& directory) override;
  std::uint64_t CurrentThreadId() override;
  [[noreturn]] void ExitProcess(int exit_code) override;
  bool WriteStandardOutput(std::string_view text) override;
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
  bool IsAlive(Handle handle) override { return context_.handles.Widget(handle) != nullptr; }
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
  int CharacterHeight(const Font& font) override;
  int EdgeThickness() override { return 2; }

  // --- Message box and run loop ---
  int ShowMessageBox(Handle owner, const char* text, const char* caption,
                     std::uint32_t flags) override;
  int RunLoop(LoopClient& client) override;
  void PostQuit(int exit_code) override;

 private:
  // Hooks the backend into an application, ours or one that was there before.
  void Attach();
  void Detach();
  // The widget of a live handle, else null.
  QWidget* Find(Handle handle) const { return context_.handles.Widget(handle); }
  bool IsTopLevel(Handle handle) const { return context_.handles.Is(handle, Kind::kTopLevel); }
  QWidget* CreateControlWidget(const ControlStyle& style, Handle handle, QWidget* parent);
  void RebuildEditBox(Handle handle, const ControlStyle& style);
  // Takes the handle and every handle inside it out of the table; the widgets go later.
  void Retire(QWidget* widget);

  int& argc_;
  char** argv_;
  Heap heap_;
  Context context_;
  std::unique_ptr<Application> app_;
  bool attached_ = false;
  std::unique_ptr<KeyHook> key_hook_;
  std::unique_ptr<FrameWatcher> frame_watcher_;
  std::unique_ptr<LoopDriver> loop_;
  std::unique_ptr<ExitMailbox> mailbox_;
  QMetaObject::Connection session_end_;
  std::unordered_map<IconHandle, QImage> icons_;
  IconHandle next_icon_ = 1;
};

}  // namespace platform::qt
