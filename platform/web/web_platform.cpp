// Windows and controls of the web backend, modelled on a window-message system as the other
// backends are: showing a window activates it before Show returns, destroying the active window
// deactivates it first, and the focus leaves with the activation.
#include "platform/web/web_platform.h"

#include <algorithm>

#include "platform/common/gbk.h"
#include "platform/common/input_policy.h"
#include "platform/common/reading_order.h"
#include "platform/web/css.h"
#include "platform/web/page.h"

namespace platform::web {
namespace {

int Length(const std::u16string& text) { return static_cast<int>(text.size()); }

// The backend that the page's calls reach: the one constructed last. The destructor clears it only
// if it still points to the backend being destroyed, so an older one's end does not cut off a
// newer one.
WebPlatform* running = nullptr;

}  // namespace

WebPlatform::WebPlatform() { running = this; }
WebPlatform::~WebPlatform() {
  if (running == this) running = nullptr;
}
WebPlatform* WebPlatform::Running() { return running; }

const Widget* WebPlatform::Find(Handle handle) const {
  auto it = widgets_.find(handle);
  return it == widgets_.end() ? nullptr : &it->second;
}

Widget* WebPlatform::Get(Handle handle) {
  auto it = widgets_.find(handle);
  return it == widgets_.end() ? nullptr : &it->second;
}

// A top-level window is its own answer; 0 when the chain of parents breaks off before one.
Handle WebPlatform::TopLevelOf(Handle handle) const {
  const Widget* w = Find(handle);
  while (w != nullptr && !w->top_level()) w = Find(w->parent);
  return w == nullptr ? 0 : w->handle;
}

// The widget and its parents up to the top-level window must be visible and enabled; one hidden or
// disabled link is enough for false. The minimised flag is not looked at.
bool WebPlatform::TakesInput(Handle handle) const {
  for (const Widget* w = Find(handle); w != nullptr; w = Find(w->parent)) {
    if (!w->visible || !w->enabled) return false;
    if (w->top_level()) return true;
  }
  return false;
}

bool WebPlatform::IsEditBox(const Widget* w) const {
  return w != nullptr && (w->kind == kEditElement || w->kind == kMultiLineEditElement);
}

void WebPlatform::ExitProcess(int exit_code) { bmi_exit(exit_code); }

bool WebPlatform::WriteStandardOutput(std::string_view text) {
  const std::u16string shown = GbkToUtf16(text);
  bmi_console(shown.data(), Length(shown));
  return true;
}

bool WebPlatform::InitializeToolkit() {
  // A second call before ShutdownToolkit gives false and does not start the page again.
  if (toolkit_initialized_) return false;
  toolkit_initialized_ = true;
  bmi_start();
  return true;
}

void WebPlatform::ShutdownToolkit() {
  // Whatever is still on the page goes with the toolkit, without notifications.
  for (const auto& [handle, widget] : widgets_)
    if (widget.parent == 0) bmi_destroy(handle);
  // Destroying the parentless elements took their children along on the page. Handles left in
  // invalidated_ are dropped by PaintOne, which no longer finds them.
  widgets_.clear();
  focus_ = active_ = 0;
  toolkit_initialized_ = false;
}

// An owner window gets no element on the page; it lives in widgets_ alone, which is why Show,
// SetEnabled, SetGeometry and Reorder test for kOwnerElement before they call the page.
Handle WebPlatform::CreateOwnerWindow() {
  Widget w;
  w.handle = next_handle_++;
  w.kind = kOwnerElement;
  w.top.taskbar_entry = false;
  // w is moved into the map here, so the handle is read back from the entry's key.
  return widgets_.emplace(w.handle, std::move(w)).first->first;
}

void WebPlatform::SendExitRequest(Handle owner_window, int exit_code) {
  // One thread runs everything here: the request is taken at once.
  if (Find(owner_window) == nullptr) return;
  if (listener_ != nullptr) listener_->ExitRequested(exit_code);
}

Handle WebPlatform::CreateTopLevel(const TopLevelStyle& style, const Rect& outer) {
  Widget w;
  w.handle = next_handle_++;
  w.kind = kWindowElement;
  w.top = style;
  w.text = style.title;
  w.rect = outer;
  bmi_create(w.handle, kWindowElement, 0, 0);
  bmi_frame(w.handle, (style.title_bar ? kTitleBar : 0) | (style.close_button ? kCloseButton : 0));
  const std::u16string title = GbkToUtf16(style.title);
  bmi_set_text(w.handle, title.data(), Length(title));
  bmi_place(w.handle, outer.left, outer.top, outer.width, outer.height);
  return widgets_.emplace(w.handle, std::move(w)).first->first;
}

Handle WebPlatform::CreateControl(const ControlStyle& style, Handle parent, int child_id,
                                  const Rect& rect) {
  Widget* p = Get(parent);
  if (p == nullptr) return 0;
  Widget w;
  w.handle = next_handle_++;
  w.style = style;
  w.parent = parent;
  w.child_id = child_id;
  w.rect = rect;
  w.enabled = !style.disabled;
  switch (style.kind) {
    case ControlKind::kEditBox:
      w.kind = style.edit.multi_line ? kMultiLineEditElement : kEditElement;
      break;
    case ControlKind::kLabel:
      w.kind = kLabelElement;
      break;
    case ControlKind::kButton:
      w.kind = kButtonElement;
      break;
  }
  p->children.insert(p->children.begin(), w.handle);  // a new child starts on top
  const Handle handle = w.handle;
  widgets_.emplace(handle, std::move(w));
  // The widget is in widgets_ before the page hears of it. From here on w has been moved from, so
  // the entry is looked up by handle.
  bmi_create(handle, Find(handle)->kind, parent, child_id);
  bmi_place(handle, rect.left, rect.top, rect.width, rect.height);
  ApplyLook(*Find(handle));
  // Last, because Reorder looks up each child in widgets_ and names the new element to the page,
  // so both must exist.
  Reorder(parent);
  return handle;
}

void WebPlatform::ApplyLook(const Widget& w) {
  bmi_enable(w.handle, w.enabled ? 1 : 0);
  // A label has no looks to send: the frame draws it through PagePainter.
  if (w.kind == kLabelElement) return;
  const bool edit = IsEditBox(&w);
  const Font& font = edit ? w.style.edit.font : w.style.button.font;
  const std::u16string css = CssFont(font);
  int flags = (font.underline ? kUnderline : 0) | (font.strike_out ? kStrikeOut : 0);
  if (edit) {
    const EditStyle& e = w.style.edit;
    flags |= (e.border != 0 ? kBorder : 0) | (e.read_only ? kReadOnly : 0) |
             (e.password ? kPassword : 0);
    bmi_look(w.handle, flags, static_cast<int>(e.alignment), 0, e.text_color, e.back_color,
             css.data(), Length(css));
  } else {
    const ButtonStyle& b = w.style.button;
    flags |= b.default_button ? kDefaultButton : 0;
    bmi_look(w.handle, flags, static_cast<int>(b.horizontal), static_cast<int>(b.vertical),
             SystemColor(SystemColorIndex::kWindowText), SystemColor(SystemColorIndex::kButtonFace),
             css.data(), Length(css));
  }
}

void WebPlatform::SetControlStyle(Handle control, const ControlStyle& style) {
  Widget* w = Get(control);
  if (w == nullptr || w->top_level()) return;
  const ElementKind before = w->kind;
  w->style = style;
  w->enabled = !style.disabled;
  // Kind changes between the two edit kinds alone; a style of another control kind does not turn
  // an edit box into a button or a label.
  if (IsEditBox(w)) w->kind = style.edit.multi_line ? kMultiLineEditElement : kEditElement;
  if (w->kind != before) {
    // A single-line box and a multi-line one are different elements: the new one takes the
    // old one's place, text, geometry, visibility and focus.
    const bool had_focus = focus_ == control;
    bmi_destroy(control);
    bmi_create(control, w->kind, w->parent, w->child_id);
    bmi_place(control, w->rect.left, w->rect.top, w->rect.width, w->rect.height);
    // The old element's text went with it; held is our own copy and fills the new one.
    bmi_set_text(control, w->held.data(), Length(w->held));
    bmi_show(control, w->visible ? 1 : 0);
    Reorder(w->parent);
    if (had_focus) bmi_focus(control);
  }
  // Comes after the exchange, so that the flags and the enabled state reach the element that
  // stays.
  ApplyLook(*w);
}

void WebPlatform::RemoveFromParent(Widget& widget) {
  if (Widget* p = Get(widget.parent)) std::erase(p->children, widget.handle);
}

void WebPlatform::Destroy(Handle handle) {
  Widget* w = Get(handle);
  if (w == nullptr) return;
  const bool top_level = w->top_level();
  const Handle parent = w->parent;
  // First, while the window and its controls are still in widgets_: ChangeActive finds the focused
  // control's window through them and reports the loss of focus.
  if (top_level && active_ == handle) ChangeActive(0);
  if (top_level && listener_ != nullptr) listener_->Destroying(handle);
  // Children go with their parent, depth first; the element takes its children with it.
  std::vector<Handle> gone{handle};
  // The list grows while it is walked, hence an index and not an iterator. A window with children
  // A and B, where A holds C, gives window, A, B, C.
  for (std::size_t i = 0; i < gone.size(); ++i)
    if (const Widget* x = Find(gone[i]))
      gone.insert(gone.end(), x->children.begin(), x->children.end());
  // Cleared without a FocusChanged notice, as the control itself is going.
  if (std::find(gone.begin(), gone.end(), focus_) != gone.end()) focus_ = 0;
  // Looked up again because the listener ran since w was taken and may have changed widgets_.
  if (Widget* still = Get(handle)) RemoveFromParent(*still);
  for (Handle h : gone) {
    widgets_.erase(h);
    std::erase(invalidated_, h);
  }
  bmi_destroy(handle);
  if (!top_level) Reorder(parent);
  // By now Find no longer knows the handle; a listener that needs the window's text or geometry
  // must read it in Destroying.
  if (top_level && listener_ != nullptr) listener_->Destroyed(handle);
}

void WebPlatform::Show(Handle handle, ShowCommand command) {
  Widget* w = Get(handle);
  if (w == nullptr) return;
  const bool was_visible = w->visible;
  switch (command) {
    case ShowCommand::kHide:
      w->visible = false;
      break;
    case ShowCommand::kShowMinimized:
      // A minimised window counts as visible for IsVisible, though bmi_show hides its element.
      // kShow leaves the minimised flag alone, so it takes kRestore or kShowMaximized to bring the
      // window back.
      w->visible = w->minimized = true;
      break;
    case ShowCommand::kShowMaximized:
    case ShowCommand::kRestore:
      w->visible = true;
      w->minimized = false;
      break;
    case ShowCommand::kShow:
    case ShowCommand::kShowNoActivate:
      w->visible = true;
      break;
  }
  if (w->kind == kOwnerElement) return;
  // A minimised window has nowhere to go on a page: it stays out of sight until restored.
  bmi_show(handle, w->visible && !w->minimized ? 1 : 0);
  // A label that appears or goes changes what names the edit boxes beside it.
  if (!w->top_level()) Reorder(w->parent);
  if (w->visible && !was_visible) Invalidate(handle);
  if (command == ShowCommand::kHide) {
    // A hidden control gives the focus back to its window.
    if (!w->top_level() && focus_ != 0 && (focus_ == handle || !TakesInput(focus_)))
      ChangeFocus(TopLevelOf(handle));
    if (w->top_level() && active_ == handle) ChangeActive(0);
    return;
  }
  // The listener hears of the activation before Show returns. kShowNoActivate and a minimised
  // window leave the active window as it is.
  if (w->top_level() && command != ShowCommand::kShowNoActivate && !w->minimized)
    ChangeActive(handle);
}

bool WebPlatform::IsVisible(Handle handle) {
  const Widget* w = Find(handle);
  return w != nullptr && w->visible;
}

bool WebPlatform::IsMinimized(Handle window) {
  const Widget* w = Find(window);
  return w != nullptr && w->minimized;
}

void WebPlatform::SetEnabled(Handle handle, bool enabled) {
  Widget* w = Get(handle);
  if (w == nullptr) return;
  w->enabled = enabled;
  if (!w->top_level()) w->style.disabled = !enabled;
  if (w->kind != kOwnerElement) bmi_enable(handle, enabled ? 1 : 0);
  // A disabled control, or one in a disabled window, leaves no control with the focus.
  if (!enabled && !w->top_level() && focus_ != 0 && !TakesInput(focus_)) ChangeFocus(0);
}

bool WebPlatform::IsEnabled(Handle handle) {
  const Widget* w = Find(handle);
  return w != nullptr && w->enabled;
}

void WebPlatform::SetParent(Handle control, Handle parent) {
  Widget* w = Get(control);
  Widget* p = Get(parent);
  // A control already under this parent keeps its place in the stacking; a move to another parent
  // puts it on top there.
  if (w == nullptr || p == nullptr || w->parent == parent || w->top_level()) return;
  const Handle old_parent = w->parent;
  RemoveFromParent(*w);
  w->parent = parent;
  p->children.insert(p->children.begin(), control);
  bmi_reparent(control, parent);
  // Both parents are sent anew: labels and hints may change for the boxes left behind as well as
  // for those joined.
  Reorder(old_parent);
  Reorder(parent);
}

void WebPlatform::PlaceBehind(Handle control, Handle above) {
  Widget* w = Get(control);
  if (w == nullptr) return;
  Widget* p = Get(w->parent);
  if (p == nullptr) return;
  std::erase(p->children, control);
  auto at = std::find(p->children.begin(), p->children.end(), above);
  // The front of children is the topmost. With A, B, C, placing C behind A gives A, C, B; behind a
  // handle that is no sibling, C goes on top: C, A, B.
  p->children.insert(at == p->children.end() ? p->children.begin() : at + 1, control);
  Reorder(w->parent);
}

void WebPlatform::Reorder(Handle parent) {
  const Widget* p = Find(parent);
  if (p == nullptr || p->kind == kOwnerElement) return;
  std::vector<Stacked> stacked;
  for (Handle h : p->children) {
    const Widget* c = Find(h);
    // A hidden label names nothing.
    stacked.push_back({c->rect, c->kind == kLabelElement && c->visible, IsEditBox(c)});
  }
  std::vector<std::uint32_t> handles;
  std::vector<int> stacking;
  // ReadingOrder gives indexes into stacked, which runs parallel to children, so an index is also
  // the place in the stacking. An order of 2, 0, 1 over A, B, C sends C, A, B with stacking 2, 0,
  // 1.
  for (std::size_t i : ReadingOrder(stacked)) {
    handles.push_back(p->children[i]);
    stacking.push_back(static_cast<int>(i));
  }
  bmi_order(parent, handles.data(), stacking.data(), static_cast<int>(handles.size()));
  // An index past the end means that no label or hint was found, and 0 tells the page so.
  auto handle_at = [&](std::size_t i) { return i < stacked.size() ? p->children[i] : 0; };
  for (std::size_t i = 0; i < stacked.size(); ++i)
    if (stacked[i].edit_box)
      bmi_relate(p->children[i], handle_at(LabelBeside(stacked, i)),
                 handle_at(HintBeside(stacked, i)));
}

void WebPlatform::Activate(Handle window) {
  if (Find(window) != nullptr) ChangeActive(window);
}

void WebPlatform::ChangeActive(Handle window) {
  if (active_ == window) return;
  const Handle previous = active_;
  // Set before the notices, so that a listener that asks for the state or activates another window
  // meets the new state.
  active_ = window;
  if (previous != 0 && Find(previous) != nullptr) {
    if (listener_ != nullptr) listener_->Activated(previous, false);
    // The focus leaves with the activation; the window gives it back when it is active again.
    if (focus_ != 0 && TopLevelOf(focus_) == previous) {
      bmi_focus(0);
      ChangeFocus(0);
    }
  }
  if (window != 0 && listener_ != nullptr) listener_->Activated(window, true);
}

Rect WebPlatform::GetGeometry(Handle handle) {
  const Widget* w = Find(handle);
  return w == nullptr ? Rect{} : w->rect;
}

void WebPlatform::SetGeometry(Handle handle, const Rect& rect) {
  Widget* w = Get(handle);
  if (w == nullptr) return;
  // Copied before the overwrite to tell a move from a resize. A window going from 0, 0, 200, 100
  // to 10, 0, 200, 100 reports Moved alone and is not repainted; a new size repaints it and
  // reports Resized.
  const Rect old = w->rect;
  w->rect = rect;
  if (w->kind != kOwnerElement) bmi_place(handle, rect.left, rect.top, rect.width, rect.height);
  if (!w->top_level()) {
    // The reading order and the labels beside a box follow from the rectangles. Controls send no
    // Moved or Resized.
    Reorder(w->parent);
    if (old.width != rect.width || old.height != rect.height) Invalidate(handle);
    return;
  }
  if (old.width != rect.width || old.height != rect.height) Invalidate(handle);
  if (listener_ == nullptr) return;
  if (old.left != rect.left || old.top != rect.top) listener_->Moved(handle);
  if (old.width != rect.width || old.height != rect.height) listener_->Resized(handle);
}

Size WebPlatform::ClientSize(Handle window) {
  const Widget* w = Find(window);
  if (w == nullptr) return {};
  if (!w->top_level()) return {w->rect.width, w->rect.height};
  // The title bar takes the place of the top border; the sides and the bottom have a border each.
  // A window smaller than its frame gets a client area of 0, not a negative one.
  const int top = w->top.title_bar ? kTitleHeight : kFrameBorder;
  return {std::max(0, w->rect.width - 2 * kFrameBorder),
          std::max(0, w->rect.height - top - kFrameBorder)};
}

void WebPlatform::SetFocus(Handle control) {
  const Widget* w = Find(control);
  if (w == nullptr || !w->visible || !w->enabled) return;
  const Handle top = TopLevelOf(control);
  // Activation goes first, so the old window's control has lost the focus before this one gets it.
  if (top != active_) ChangeActive(top);
  // The element's focus events come back as a focus event of our own, which changes nothing
  // more once the focus is where it goes.
  ChangeFocus(control);
  bmi_focus(w->top_level() ? 0 : control);
}

void WebPlatform::ChangeFocus(Handle control) {
  if (focus_ == control) return;
  const Handle previous = focus_;
  focus_ = control;
  if (listener_ == nullptr) return;
  if (previous != 0 && Find(previous) != nullptr) listener_->FocusChanged(previous, false);
  // The first notice may have moved the focus again; then this control no longer has it and gets
  // no notice of gaining it.
  if (control != 0 && focus_ == control) listener_->FocusChanged(control, true);
}

void WebPlatform::SetText(Handle handle, std::string_view text) {
  Widget* w = Get(handle);
  if (w == nullptr) return;
  if (IsEditBox(w)) {
    // Bytes that start no GBK character read back as '?', as in the desktop's boxes.
    w->held = GbkToUtf16(text);
    for (char16_t& unit : w->held)
      if (unit == u'\uFFFD') unit = u'?';
    // An edit box keeps its text in held, other widgets in text. The caret goes to the start, and
    // TextEdited is not called.
    w->text.clear();
    bmi_set_text(handle, w->held.data(), Length(w->held));
    bmi_set_selection(handle, 0, 0);
    return;
  }
  w->text = std::string(text);
  if (w->kind == kWindowElement || w->kind == kButtonElement) {
    const std::u16string shown = GbkToUtf16(text);
    bmi_set_text(handle, shown.data(), Length(shown));
  }
}

std::string WebPlatform::GetText(Handle handle) {
  const Widget* w = Find(handle);
  if (w == nullptr) return {};
  return IsEditBox(w) ? GbkWithMarks(w->held) : w->text;
}

Selection WebPlatform::GetSelection(Handle edit) {
  const Widget* w = Find(edit);
  if (!IsEditBox(w)) return {};
  int units[2] = {0, 0};
  bmi_get_selection(edit, units);
  // The page counts UTF-16 units, the program GBK bytes. In a text of A, one two-byte character
  // and B, units 1 to 2 become bytes 1 to 3, returned as start 1 and length 2.
  const int start = GbkOffsetOf(w->held, static_cast<std::size_t>(std::max(0, units[0])));
  const int end = GbkOffsetOf(w->held, static_cast<std::size_t>(std::max(units[0], units[1])));
  return {start, end - start};
}

void WebPlatform::SetSelection(Handle edit, const Selection& selection) {
  const Widget* w = Find(edit);
  if (!IsEditBox(w)) return;
  const int size = GbkBytes(w->held);
  const int start = std::clamp(selection.start, 0, size);
  // The end is counted from the start as asked, before clamping: start -2 with length 3 selects
  // bytes 0 to 1. A negative length counts as 0.
  const int end = std::clamp(selection.start + std::max(0, selection.length), start, size);
  bmi_set_selection(edit, static_cast<int>(IndexOfGbkOffset(w->held, start)),
                    static_cast<int>(IndexOfGbkOffset(w->held, end)));
}

// The program's own insertion: unlike EnterAtSelection it asks neither TakesInput nor FittingPart
// and does not call TextEdited. The caret ends behind what was put in.
void WebPlatform::ReplaceSelection(Handle edit, std::string_view text) {
  Widget* w = Get(edit);
  if (!IsEditBox(w)) return;
  int units[2] = {0, 0};
  bmi_get_selection(edit, units);
  const auto start = static_cast<std::size_t>(std::clamp(units[0], 0, Length(w->held)));
  const auto end = static_cast<std::size_t>(std::clamp(units[1], units[0], Length(w->held)));
  const std::u16string put = GbkToUtf16(text);
  w->held.replace(start, end - start, put);
  ShowHeld(*w, static_cast<int>(start + put.size()));
}

void WebPlatform::SetIcons(Handle window, IconHandle large, IconHandle small) {
  if (Find(window) == nullptr) return;
  // The page has one icon: the large picture where there is one, as it is drawn at 32 pixels.
  auto it = icons_.find(large != 0 ? large : small);
  // An unknown or destroyed icon leaves the page's icon as it was.
  if (it == icons_.end()) return;
  bmi_icon(window, it->second.pixels.data(), it->second.width, it->second.height);
}

IconHandle WebPlatform::CreateIcon(const IconImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.pixels == nullptr) return 0;
  Icon icon;
  icon.width = image.width;
  icon.height = image.height;
  // The pixels are copied, so the caller's buffer need last no longer than this call.
  icon.pixels.assign(image.pixels, image.pixels + static_cast<std::size_t>(image.width) *
                                                      static_cast<std::size_t>(image.height));
  const IconHandle handle = next_icon_++;
  icons_.emplace(handle, std::move(icon));
  return handle;
}

void WebPlatform::DestroyIcon(IconHandle icon) { icons_.erase(icon); }

void WebPlatform::Invalidate(Handle handle) {
  const Widget* w = Find(handle);
  // Only labels and windows are painted by the frame; the other controls draw themselves.
  if (w == nullptr || (w->kind != kLabelElement && w->kind != kWindowElement)) return;
  // A handle already queued is not queued twice, so several changes before the next painting cost
  // one picture.
  if (std::find(invalidated_.begin(), invalidated_.end(), handle) == invalidated_.end())
    invalidated_.push_back(handle);
  // A window is painted with its labels.
  for (Handle child : w->children)
    if (Find(child)->kind == kLabelElement && Find(child)->visible) Invalidate(child);
}

Size WebPlatform::ScreenSize() {
  int size[2] = {0, 0};
  bmi_screen_size(size);
  return {size[0], size[1]};
}

Color WebPlatform::SystemColor(SystemColorIndex index) {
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

int WebPlatform::CharacterHeight(const Font& font) { return CssPixels(font); }

}  // namespace platform::web
