// The floor of the start-up benchmark: a bare Xlib window of the calculator's size, centred, with
// its green table, its boxes and its button drawn in the server's core font. No toolkit, no font
// library; it ends when its window is closed or when it is told to.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace {

constexpr int kWidth = 338;
constexpr int kHeight = 237;

struct Box {
  int left, top;
  unsigned width, height;
};

constexpr Box kBoxes[] = {{88, 56, 72, 25}, {88, 96, 72, 25}, {88, 136, 72, 25}};
constexpr Box kButton = {248, 16, 64, 32};
// Reaches x = 344, so the server clips its last 6 pixels at the window's width of 338.
constexpr Box kTable = {0, 168, 344, 56};

// top is the text's baseline, as XDrawString takes it, not its upper edge: "height" at 72 stands
// beside the box that spans 56 to 80.
struct Line {
  int left, top;
  const char* text;
};

constexpr Line kLines[] = {
    {8, 32, "BMI"},
    {16, 72, "height"},
    {16, 112, "weight"},
    {16, 152, "BMI"},
    {184, 72, "m"},
    {184, 112, "kg"},
    {262, 36, "OK"},
    {4, 188, "<18.4      24.0~27.9"},
    {4, 210, "18.5~23.9  >=28.0"},
};

// Channels run from 0 to 0xFFFF. XAllocColor waits for the server's reply, so each call costs a
// round trip; one Paint makes six.
unsigned long Colour(Display* display, unsigned short red, unsigned short green,
                     unsigned short blue) {
  XColor colour{};
  colour.red = red;
  colour.green = green;
  colour.blue = blue;
  XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
  return colour.pixel;
}

// Repaints the whole window from back to front, so the order matters: the face covers everything,
// and the text must come last.
void Paint(Display* display, Window window, GC gc) {
  const unsigned long face = Colour(display, 0xF0F0, 0xF0F0, 0xF0F0);
  XSetForeground(display, gc, face);
  XFillRectangle(display, window, gc, 0, 0, kWidth, kHeight);
  XSetForeground(display, gc, Colour(display, 0, 0xFFFF, 0));
  XFillRectangle(display, window, gc, kTable.left, kTable.top, kTable.width, kTable.height);
  for (const Box& box : kBoxes) {
    XSetForeground(display, gc, WhitePixel(display, DefaultScreen(display)));
    XFillRectangle(display, window, gc, box.left, box.top, box.width, box.height);
    XSetForeground(display, gc, Colour(display, 0x8080, 0x8080, 0x8080));
    // XDrawRectangle reaches one pixel beyond the width and height it is given. Less 1, the
    // outline of a box at 88, 72 wide, ends at 159, the last filled column.
    XDrawRectangle(display, window, gc, box.left, box.top, box.width - 1, box.height - 1);
  }
  XSetForeground(display, gc, Colour(display, 0xE0E0, 0xE0E0, 0xE0E0));
  XFillRectangle(display, window, gc, kButton.left, kButton.top, kButton.width, kButton.height);
  XSetForeground(display, gc, BlackPixel(display, DefaultScreen(display)));
  XDrawRectangle(display, window, gc, kButton.left, kButton.top, kButton.width - 1,
                 kButton.height - 1);
  // Drawn in the black left set by the button's outline, and in the context's default font, as
  // none is chosen.
  for (const Line& line : kLines)
    XDrawString(display, window, gc, line.left, line.top, line.text,
                static_cast<int>(std::strlen(line.text)));
  XFlush(display);
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  // On a screen 1920 wide, (1920 - 338) / 2 puts the left edge at 791.
  const int left = (DisplayWidth(display, screen) - kWidth) / 2;
  const int top = (DisplayHeight(display, screen) - kHeight) / 2;
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), left, top, kWidth,
                                            kHeight, 0, 0, WhitePixel(display, screen));
  XStoreName(display, window, "");
  Atom close = XInternAtom(display, "WM_DELETE_WINDOW", False);
  // Makes a close request arrive as a ClientMessage that the loop can answer; such messages need
  // no bit in the event mask.
  XSetWMProtocols(display, window, &close, 1);
  // Must precede XMapWindow, or the first Expose could be missed and the window stay unpainted.
  XSelectInput(display, window, ExposureMask | KeyPressMask);
  GC gc = XCreateGC(display, window, 0, nullptr);
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    // count tells how many Expose events of the same batch still follow; painting at 0 draws once
    // per batch, which suffices because Paint ignores the exposed area.
    if (event.type == Expose && event.xexpose.count == 0) Paint(display, window, gc);
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == close) break;
  }
  // Closing the connection also frees the window and the graphics context.
  XCloseDisplay(display);
  return 0;
}
