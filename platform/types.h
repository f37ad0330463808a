// The values that cross the platform layer: handles, geometry, colours, fonts, styles, keys, and
// the painting primitives a label needs. Plain data; no toolkit type appears here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A window or control. 32 bits wide, so that a message-box owner given as an integer can carry
// one; 0 is no window.
using Handle = std::uint32_t;
using IconHandle = std::uint32_t;

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// What two rectangles share (empty, at the larger of their corners, when nothing).
inline Rect Intersect(const Rect& a, const Rect& b) {
  const int left = a.left > b.left ? a.left : b.left;
  const int top = a.top > b.top ? a.top : b.top;
  const int right = a.right() < b.right() ? a.right() : b.right();
  const int bottom = a.bottom() < b.bottom() ? a.bottom() : b.bottom();
  return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
}

// 0x00BBGGRR.
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Red(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int Green(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Blue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

enum class SystemColorIndex { kButtonFace, kWindow, kWindowText, kGrayText };

// A logical font. `is_default` stands for the default GUI font (12 pixels, CJK-capable).
struct Font {
  bool is_default = true;
  // Negative: character height in pixels; positive: cell height; 0: the default size.
  int height = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  std::string face;  // GBK; empty lets the toolkit choose
  friend bool operator==(const Font&, const Font&) = default;
};

enum class HorizontalAlignment { kLeft = 0, kCenter = 1, kRight = 2 };
enum class VerticalAlignment { kTop = 0, kCenter = 1, kBottom = 2 };

// How a label's text is laid out in its rectangle. Without word wrap the text is one line placed
// by `vertical`; with it, lines break at words and at CR LF, starting at the top. The text is
// never clipped to the rectangle (only to the painter's clip).
struct TextFormat {
  HorizontalAlignment horizontal = HorizontalAlignment::kLeft;
  VerticalAlignment vertical = VerticalAlignment::kTop;
  bool word_wrap = false;
  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// The drawing a label or a window does in response to Paint. Coordinates are client coordinates.
class Painter {
 public:
  virtual ~Painter() = default;
  // Restricts all later drawing to `rect` (intersected with what is already allowed).
  virtual void Clip(const Rect& rect) = 0;
  virtual void Fill(const Rect& rect, Color color) = 0;
  // Draws with a transparent background.
  virtual void DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                        const TextFormat& format) = 0;
};

// The frame of a top-level window.
struct TopLevelStyle {
  std::string title;  // GBK
  bool title_bar = true;
  bool close_button = true;  // with the system menu
  bool minimize_button = true;
  bool maximize_button = false;
  bool resizable = false;
  bool tool_window = false;
  bool topmost = false;
  bool taskbar_entry = true;
  Handle owner = 0;
};

enum class ControlKind { kEditBox, kLabel, kButton };

// The defaults are those of an edit box whose every property has its default; window/edit_box.cpp
// does not compile when the two differ.
struct EditStyle {
  int border = 1;  // 0 none, else a thin border
  Color text_color = 0x000000;
  Color back_color = 0xFFFFFF;
  Font font;
  bool hide_selection = true;
  bool multi_line = false;
  int scroll_bars = 0;  // 1 horizontal, 2 vertical, 3 both (multi-line only)
  HorizontalAlignment alignment = HorizontalAlignment::kLeft;
  bool read_only = false;
  bool password = false;
  char password_char = '*';
  int case_conversion = 0;  // 1 lower, 2 upper
  // The most GBK bytes the user may enter; 0 is the toolkit's own limit. Text that the program
  // sets is never cut.
  int max_bytes = 0;
  friend bool operator==(const EditStyle&, const EditStyle&) = default;
};

struct ButtonStyle {
  Font font;
  HorizontalAlignment horizontal = HorizontalAlignment::kCenter;
  VerticalAlignment vertical = VerticalAlignment::kCenter;
  bool default_button = false;
  friend bool operator==(const ButtonStyle&, const ButtonStyle&) = default;
};

// A label is painted by the frame (Listener::Paint); the platform gives it a surface only.
struct ControlStyle {
  ControlKind kind = ControlKind::kLabel;
  bool disabled = false;
  bool tab_stop = false;
  EditStyle edit;
  ButtonStyle button;
  friend bool operator==(const ControlStyle&, const ControlStyle&) = default;
};

enum class ShowCommand {
  kHide,
  kShowNoActivate,
  kShow,  // shows and activates
  kShowMinimized,
  kShowMaximized,
  kRestore,
};

// Byte positions in the GBK text of an edit box.
struct Selection {
  int start = 0;
  int length = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};

// A picture with transparency: one 0xAARRGGBB word per pixel, the alpha not premultiplied, row by
// row from the top.
struct IconImage {
  int width = 0;
  int height = 0;
  const std::uint32_t* pixels = nullptr;  // width * height
};

// Key codes, numbered like the virtual keys of a window-message system.
namespace key {
inline constexpr int kBack = 0x08;  // Backspace
inline constexpr int kTab = 0x09;
inline constexpr int kReturn = 0x0D;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kAlt = 0x12;
inline constexpr int kEscape = 0x1B;
inline constexpr int kSpace = 0x20;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
// '0' to '9' and 'A' to 'Z' are their ASCII codes; the keypad's digits arrive as these.
inline constexpr int kF1 = 0x70;
inline constexpr int kF4 = 0x73;
inline constexpr int kMinus = 0xBD;   // the keypad's "-" arrives as this
inline constexpr int kPeriod = 0xBE;  // the keypad's "."
inline constexpr int kSlash = 0xBF;   // the keypad's "/"
inline constexpr int kOther = 0xFF;   // any key the frame has no rule for
}  // namespace key

struct KeyPress {
  Handle target = 0;  // the control or window that has the focus
  int key = key::kOther;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// How the run loop classifies what it dispatched; everything but kOther leaves idle work disarmed.
enum class EventKind { kOther, kPaint, kCaretBlink, kMouseMoveSamePoint };

// Message-box flags, numbered as on a window-message system.
namespace box {
inline constexpr std::uint32_t kOk = 0x0;
inline constexpr std::uint32_t kOkCancel = 0x1;
inline constexpr std::uint32_t kAbortRetryIgnore = 0x2;
inline constexpr std::uint32_t kYesNoCancel = 0x3;
inline constexpr std::uint32_t kYesNo = 0x4;
inline constexpr std::uint32_t kRetryCancel = 0x5;
inline constexpr std::uint32_t kButtonsMask = 0xF;
inline constexpr std::uint32_t kIconError = 0x10;
inline constexpr std::uint32_t kIconQuestion = 0x20;
inline constexpr std::uint32_t kIconWarning = 0x30;
inline constexpr std::uint32_t kIconInformation = 0x40;
inline constexpr std::uint32_t kIconMask = 0xF0;
inline constexpr std::uint32_t kDefaultButton2 = 0x100;
inline constexpr std::uint32_t kDefaultButton3 = 0x200;
inline constexpr std::uint32_t kDefaultButton4 = 0x300;
inline constexpr std::uint32_t kDefaultButtonMask = 0xF00;
inline constexpr std::uint32_t kSystemModal = 0x1000;
inline constexpr std::uint32_t kTaskModal = 0x2000;
inline constexpr std::uint32_t kModalityMask = 0x3000;

// Answers.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerAbort = 3;
inline constexpr int kAnswerRetry = 4;
inline constexpr int kAnswerIgnore = 5;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
}  // namespace box

}  // namespace platform
