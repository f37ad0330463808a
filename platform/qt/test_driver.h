// Drives the Qt backend as a user would, for tests: input through the window system, the pixels
// of widgets, facts about widgets that the platform interface does not expose, and the open
// message box. Free of Qt types, so that tests include no toolkit header. The program never uses
// it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::qt {

class QtPlatform;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  // row by row
  Color At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

struct WidgetFacts {
  std::string class_name;   // the toolkit class it is built on ("QLineEdit", "QPushButton", ...)
  std::string shown_text;   // UTF-8 of what an edit box or a button shows
  std::string font_family;  // the family the font resolved to
  int font_pixel_size = 0;
  int font_weight = 0;
  bool font_italic = false;
  bool takes_tab_focus = false;  // whether the toolkit's own Tab chain could reach it
  bool has_frame = false;
  bool read_only = false;
  bool password = false;
  bool multi_line = false;
  HorizontalAlignment alignment = HorizontalAlignment::kLeft;
  Color text_color = 0;
  Color back_color = 0;
  bool auto_default = false;
  bool is_default = false;
  bool arrow_cursor = false;
  bool fills_background = false;
};

struct WindowFacts {
  std::string title;  // UTF-8
  bool minimize_button = false;
  bool maximize_button = false;
  bool close_button = false;
  bool stays_on_top = false;
  bool tool_window = false;
  bool fixed_size = false;
  bool active = false;
  std::vector<int> icon_sizes;             // widths of the icon's images
  std::vector<std::uint32_t> icon_pixels;  // the largest image's pixels, 0xAARRGGBB
};

struct BoxFacts {
  bool open = false;
  std::string title;                  // UTF-8
  std::string text;                   // UTF-8
  std::vector<std::string> buttons;   // "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"
  std::vector<std::string> captions;  // what the buttons read (UTF-8)
  std::string default_button;
  std::string icon;      // "error", "question", "warning", "information", "none"
  std::string modality;  // "application", "window", "none"
  bool stays_on_top = false;
  std::string font_family;
  Handle stands_over = 0;  // our window the box is a transient of (placed over and kept above)
  int width = 0;           // of the client area
};

// What assistive technology learns of a control.
struct AccessibleFacts {
  std::string name;         // UTF-8
  std::string description;  // UTF-8
  bool unavailable = false;
  bool editable = false;
  bool read_only = false;
  bool focusable = false;
};

class Driver {
 public:
  // `platform` is a platform made by CreatePlatform.
  explicit Driver(Platform& platform);

  // Lets the toolkit deliver what is pending, for at least `milliseconds`.
  void ProcessEvents(int milliseconds = 0);
  // Runs `action` from the event loop after `milliseconds` (for instance while a box is open).
  void After(int milliseconds, std::function<void()> action);
  // Posts `action` as an event to the application, dispatched by the event loop as any event the
  // window system sends it (a timer's `After` is none of the run loop's client's business).
  void Post(std::function<void()> action);

  // A key press and release at the window of `target` (a window or one of its controls), through
  // the window system: "Tab", "Shift+Tab", "Return", "Enter" (keypad), "Esc", "F1", "Alt+F4",
  // "Space", "A", "Shift+5", "Num+5", "Num+-", "Ctrl+V".
  void PressKey(Handle target, const std::string& keys);
  // One key press per character of `utf8`, into the focus of the window of `target`.
  void TypeText(Handle target, const std::string& utf8);
  // An input method commits `utf8` to the focus of the window of `target`.
  void CommitInputMethod(Handle target, const std::string& utf8);
  void SetClipboardText(const std::string& utf8);
  // Assistive technology replaces the whole text of an edit box, through its accessible interface.
  void SetTextAsAssistant(Handle edit, const std::string& utf8);
  // The desktop's palette changes to the toolkit's own dark one (true) or back to its default.
  void SetDesktopPalette(bool dark);
  // Mouse buttons at a point in the client coordinates of `target` (its centre by default).
  void Click(Handle target);
  void ClickAt(Handle target, int x, int y);
  void MiddleClick(Handle target);
  void MoveMouse(Handle target, int x, int y);
  // Queued for the event loop to dispatch, as input from the window system arrives (the calls
  // above deliver at once, from inside whatever the test is doing).
  void PostKey(Handle target, const std::string& keys);
  void PostMouseMove(Handle target, int x, int y);
  // The close box of a top-level window, as the window manager reports it.
  void CloseBox(Handle window);

  // The widget drawn as it shows now.
  Picture Grab(Handle handle);
  // The contrast ratio of two colours (1 to 21), as the backend measures it.
  static double Contrast(Color a, Color b);
  // Our children of `parent`, topmost first.
  std::vector<Handle> StackingOrder(Handle parent);
  WidgetFacts Facts(Handle handle);
  // The style the backend applied to an edit box (the default style for any other handle).
  EditStyle AppliedEditStyle(Handle edit);
  WindowFacts Window(Handle window);
  AccessibleFacts Accessible(Handle handle);

  // The message box on screen.
  BoxFacts Box();
  void ClickBoxButton(const std::string& button);
  void PressKeyInBox(const std::string& keys);
  void CloseBoxWindow();
  // The open box drawn as it shows now, and the places of its texts and buttons in it.
  Picture GrabBox();
  std::vector<Rect> BoxTextAreas();

 private:
  QtPlatform& platform_;
};

// What the toolkit's own case conversion (QString::toUpper, toLower) makes of one UTF-16 unit; it
// may be more than one unit (a full mapping such as "\u00DF" -> "SS").
std::u16string ToolkitUpperCase(char16_t unit);
std::u16string ToolkitLowerCase(char16_t unit);

}  // namespace platform::qt
