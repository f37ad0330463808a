// The page's side of the web backend (page.js): the elements that stand for our windows and
// controls, and the queue of what the user did to them. Handles are ours; texts cross as UTF-16
// (pointer and length in units); colours are 0x00BBGGRR; geometry is CSS pixels.
#pragma once

#include <cstdint>

extern "C" {

// --- Elements -------------------------------------------------------------------------------
// `kind`: one of platform::web::ElementKind. Created hidden, as a child of `parent`'s client
// area (0 for a top-level window, which goes on the page's screen); a control carries its child
// id (data-id).
void bmi_create(std::uint32_t handle, int kind, std::uint32_t parent, int child_id);
void bmi_destroy(std::uint32_t handle);
void bmi_reparent(std::uint32_t handle, std::uint32_t parent);
// A top-level window: its outer rectangle; a control: its rectangle in the parent's client area.
void bmi_place(std::uint32_t handle, int left, int top, int width, int height);
void bmi_show(std::uint32_t handle, int visible);
// A control: disabled or not; a top-level window: out of reach of the user (inert) or not.
void bmi_enable(std::uint32_t handle, int enabled);
// The controls of `parent` in reading order (the order of the document, which screen readers
// follow), each with its place in the stacking (0 the topmost).
void bmi_order(std::uint32_t parent, const std::uint32_t* handles, const int* stacking, int count);
// A top-level window's frame: `flags` as in platform::web::FrameFlag.
void bmi_frame(std::uint32_t handle, int flags);
// An edit box's or a button's looks: `flags` as in platform::web::LookFlag, `css_font` a CSS
// font shorthand (UTF-16).
void bmi_look(std::uint32_t handle, int flags, int alignment, int vertical, std::uint32_t color,
              std::uint32_t back_color, const char16_t* css_font, int css_font_length);
// Title of a window, caption of a button, value of an edit box.
void bmi_set_text(std::uint32_t handle, const char16_t* text, int length);
// The selection of an edit box in UTF-16 units.
void bmi_get_selection(std::uint32_t handle, int* start_and_end);
void bmi_set_selection(std::uint32_t handle, int start, int end);
// The label that names an edit box and the one that describes it (0: none).
void bmi_relate(std::uint32_t edit, std::uint32_t label, std::uint32_t hint);
// Gives the keyboard focus to the element (0: takes it from every element of ours).
void bmi_focus(std::uint32_t handle);
// The window's icon, 0xAARRGGBB per pixel: the page's icon while the window is shown.
void bmi_icon(std::uint32_t handle, const std::uint32_t* pixels, int width, int height);

// --- Painting of a label or of a window's client area: one picture, from begin to end ---------
void bmi_paint_begin(std::uint32_t handle);
void bmi_paint_clip(int left, int top, int width, int height);
void bmi_paint_fill(int left, int top, int width, int height, std::uint32_t color);
void bmi_paint_text(int left, int top, int width, int height, const char16_t* text, int length,
                    std::uint32_t color, const char16_t* css_font, int css_font_length,
                    int alignment, int vertical, int flags);
void bmi_paint_end();

// --- Message boxes ----------------------------------------------------------------------------
// Opens box `id` over `owner` (0: over the page): `captions` are the buttons' captions separated
// by '\n'; the button `focused` takes the focus; `escapable`: Esc and the close box answer -1.
void bmi_box_open(int id, std::uint32_t owner, const char16_t* caption, int caption_length,
                  const char16_t* text, int text_length, const char16_t* captions,
                  int captions_length, int focused, int escapable, int icon);
void bmi_box_close(int id);

// --- The screen and the process ---------------------------------------------------------------
// The page starts listening to the user and says that the program runs.
void bmi_start();
void bmi_screen_size(int* width_and_height);
// Writes a line to the browser's console (the program's standard output).
void bmi_console(const char16_t* text, int length);
// The program has ended: the page says so with the code and offers a new start. Does not return.
[[noreturn]] void bmi_exit(int exit_code);

// --- Events -----------------------------------------------------------------------------------
// Waits until the user does something, without blocking the browser: the program's stack is put
// aside and taken up again when an event comes. 0 when it cannot wait here (the call came from
// inside the page's own event handling), and then nothing waited.
int bmi_wait();
// The next event: its kind (platform::web::PageEvent, 0 when none is queued) and its fields
// (handle, a, b, the lengths of its text and of its data); bmi_take_text copies the text with the
// data after it.
int bmi_take_event(int* fields);
void bmi_take_text(char16_t* text);
// Whether the program consumed the key event just taken: the browser's own handling of a consumed
// one is off.
void bmi_consumed(int consumed);
}
