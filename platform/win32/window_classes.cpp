// Window procedures of the top-level windows and the hidden owner window. Each window learns its
// handle from CreateWindowExW's parameter at WM_NCCREATE and is forgotten at WM_NCDESTROY.
#include "platform/win32/window_classes.h"

#include "platform/win32/context.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/icons.h"
#include "platform/win32/painter.h"
#include "platform/win32/rescale.h"

namespace platform::win32 {
namespace {

void BindAtCreation(HWND hwnd, LPARAM lparam, Kind kind) {
  const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
  const auto handle = static_cast<Handle>(reinterpret_cast<UINT_PTR>(create->lpCreateParams));
  TheContext().Bind(handle, hwnd, kind);
}

SIZE ClientSizeOf(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return SIZE{client.right, client.bottom};
}

// Moves and size changes as the listener hears them: once per change of the outer rectangle or
// the client size, not for the messages a first ShowWindow sends without any change.
void ReportGeometry(Context& context, Handle handle) {
  Entry* entry = context.Find(handle);
  if (entry == nullptr || !entry->created) return;
  RECT outer{};
  GetWindowRect(entry->hwnd, &outer);
  const SIZE client = ClientSizeOf(entry->hwnd);
  const RECT& old = entry->reported_outer;
  const bool moved = outer.left != old.left || outer.top != old.top;
  const bool resized = outer.right - outer.left != old.right - old.left ||
                       outer.bottom - outer.top != old.bottom - old.top ||
                       client.cx != entry->reported_client.cx ||
                       client.cy != entry->reported_client.cy;
  entry->reported_outer = outer;
  entry->reported_client = client;
  if (Listener* listener = moved ? context.To(handle) : nullptr) listener->Moved(handle);
  if (Listener* listener = resized ? context.To(handle) : nullptr) listener->Resized(handle);
}

// A control's notification to its window.
void Notified(Context& context, HWND child, WORD code) {
  const Handle handle = context.HandleOf(child);
  Entry* entry = context.Find(handle);
  if (entry == nullptr) return;
  if (entry->kind == Kind::kButton && code == BN_CLICKED) {
    if (Listener* listener = context.To(handle)) listener->Clicked(handle);
  } else if (entry->kind == Kind::kEditBox && code == EN_CHANGE) {
    EditChanged(context, handle);
  }
}

// Windows asks every top-level window of ours, the hidden owner window too, in turn. The listener
// is asked once, on whichever window the question reaches first; the others give its answer until
// WM_ENDSESSION settles the end. After a refusal Windows asks none of our other windows, and the
// next question is a new one.
LRESULT AnswerQueryEndSession(Context& context, Handle handle) {
  if (context.session_may_end) return TRUE;
  Listener* listener = context.To(handle);
  if (listener == nullptr) return TRUE;
  if (!listener->SessionEnding()) return FALSE;
  context.session_may_end = true;
  return TRUE;
}

// The thread's visible, enabled top-level window other than `except`: while a task-modal message
// box is open it is the box, the one window of the thread that takes input.
HWND EnabledPopupOfThread(HWND except) {
  struct Search {
    HWND except;
    HWND found;
  } search{except, nullptr};
  // In z-order, the topmost first.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (hwnd == s.except || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) return TRUE;
        s.found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A message box without an owner is not kept above the windows it disables: the task bar or
// Alt+Tab can bring one of them in front of it, and the program would look frozen. A disabled
// window that is activated or clicked hands the front to the box, after the window system has
// finished activating it.
void NoteBroughtForward(HWND hwnd) {
  if (!IsWindowEnabled(hwnd)) PostMessageW(hwnd, kRaiseModalPopup, 0, 0);
}

void RaiseModalPopup(HWND hwnd) {
  if (IsWindowEnabled(hwnd)) return;
  HWND popup = EnabledPopupOfThread(hwnd);
  if (popup == nullptr) return;
  SetWindowPos(popup, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  if (!SetForegroundWindow(popup)) SetActiveWindow(popup);
}

LRESULT CALLBACK TopLevelProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Context& context = TheContext();
  if (message == WM_NCCREATE) BindAtCreation(hwnd, lparam, Kind::kTopLevel);
  const Handle handle = context.HandleOf(hwnd);
  if (handle == 0) return DefWindowProcW(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_CLOSE:
      // The window stays until the frame destroys it.
      if (Listener* listener = context.To(handle)) listener->CloseRequested(handle);
      return 0;
    case WM_QUERYENDSESSION:
      return AnswerQueryEndSession(context, handle);
    case WM_ENDSESSION:
      context.session_may_end = false;
      return 0;
    case WM_ACTIVATE: {
      // The default puts the focus on the window; the listener then passes it on.
      const LRESULT result = DefWindowProcW(hwnd, message, wparam, lparam);
      const bool active = LOWORD(wparam) != WA_INACTIVE;
      if (active) NoteBroughtForward(hwnd);
      Entry* entry = context.Find(handle);
      if (entry != nullptr && entry->reported_active != active) {
        entry->reported_active = active;
        if (Listener* listener = context.To(handle)) listener->Activated(handle, active);
      }
      return result;
    }
    case WM_NCACTIVATE:
      if (wparam != FALSE) NoteBroughtForward(hwnd);
      break;
    case WM_SETCURSOR:
      // A click anywhere on the disabled window or its controls ends up here.
      if (HIWORD(lparam) == WM_LBUTTONDOWN || HIWORD(lparam) == WM_RBUTTONDOWN)
        NoteBroughtForward(hwnd);
      break;
    case kRaiseModalPopup:
      RaiseModalPopup(hwnd);
      return 0;
    case WM_DPICHANGED:
      ChangeDpi(context, hwnd, LOWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_MOVE:
    case WM_SIZE:
      ReportGeometry(context, handle);
      break;
    case WM_ERASEBKGND:
      return 1;  // the listener paints the whole area
    case WM_PAINT:
      PaintWindow(hwnd);
      return 0;
    case WM_COMMAND:
      if (lparam != 0) Notified(context, reinterpret_cast<HWND>(lparam), HIWORD(wparam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      // Disabled and read-only boxes ask for the second one.
      if (Entry* edit =
              context.Find(context.HandleOf(reinterpret_cast<HWND>(lparam)), Kind::kEditBox))
        return EditColors(*edit, reinterpret_cast<HDC>(wparam));
      break;
    case WM_DESTROY:
      if (Entry* entry = context.Find(handle); entry != nullptr && !entry->destroying) {
        entry->destroying = true;
        if (Listener* listener = context.To(handle)) listener->Destroying(handle);
      }
      break;
    case WM_NCDESTROY: {
      // The controls are gone already; the window is the last.
      context.Unbind(handle);
      const LRESULT result = DefWindowProcW(hwnd, message, wparam, lparam);
      if (context.quiet == 0 && context.listener != nullptr) context.listener->Destroyed(handle);
      return result;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Context& context = TheContext();
  switch (message) {
    case WM_NCCREATE:
      BindAtCreation(hwnd, lparam, Kind::kOwner);
      break;
    case kExitRequest:
      if (Listener* listener = context.To(context.HandleOf(hwnd)))
        listener->ExitRequested(static_cast<int>(wparam));
      return 0;
    case WM_QUERYENDSESSION:
      return AnswerQueryEndSession(context, context.HandleOf(hwnd));
    case WM_ENDSESSION:
      context.session_may_end = false;
      return 0;
    case WM_NCDESTROY:
      context.Unbind(context.HandleOf(hwnd));
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

bool Register(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, bool icons = false) {
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof kind;
  kind.lpfnWndProc = procedure;
  kind.hInstance = instance;
  // The title bar, task bar and Alt+Tab show the program's icon also before the frame gives the
  // window its own, and where it gives none.
  if (icons) {
    kind.hIcon = ProgramIcon(instance, false);
    kind.hIconSm = ProgramIcon(instance, true);
  }
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  kind.hbrBackground = nullptr;  // painted by the listener
  kind.lpszClassName = name;
  return RegisterClassExW(&kind) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool RegisterWindowClasses(HINSTANCE instance) {
  return Register(instance, kTopLevelClass, TopLevelProc, true) &&
         Register(instance, kOwnerClass, OwnerProc);
}

void UnregisterWindowClasses(HINSTANCE instance) {
  for (const wchar_t* name : {kTopLevelClass, kOwnerClass}) UnregisterClassW(name, instance);
}

void NoteCreated(HWND hwnd) {
  Context& context = TheContext();
  Entry* entry = context.Find(context.HandleOf(hwnd));
  if (entry == nullptr) return;
  entry->created = true;
  GetWindowRect(hwnd, &entry->reported_outer);
  entry->reported_client = ClientSizeOf(hwnd);
}

}  // namespace platform::win32
