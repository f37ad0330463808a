// The run loop and message boxes of the web backend: each takes the page's events in order and
// waits for more without blocking the browser (bmi_wait).
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "platform/common/box_buttons.h"
#include "platform/common/gbk.h"
#include "platform/web/page.h"
#include "platform/web/painter.h"
#include "platform/web/web_platform.h"

namespace platform::web {
namespace {

std::u16string FromUtf8(const char* utf8) {
  const std::optional<std::string> gbk = Utf8ToGbk(utf8);
  return GbkToUtf16(gbk ? *gbk : std::string());
}

int Length(const std::u16string& text) { return static_cast<int>(text.size()); }

}  // namespace

// RunLoop runs these from the front, one a round and ahead of page events; ShowMessageBox and
// DispatchPending leave them queued.
void WebPlatform::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }

bool WebPlatform::TakeEvent(Event& event) {
  int fields[5] = {0, 0, 0, 0, 0};
  event.kind = static_cast<PageEvent>(bmi_take_event(fields));
  if (event.kind == kNoEvent) return false;
  event.handle = static_cast<Handle>(fields[0]);
  event.a = fields[1];
  event.b = fields[2];
  // One buffer takes the text and the data behind it, as bmi_take_text writes both at once.
  // Lengths 3 and 2 make 5 units: 0 to 2 become event.text, 3 and 4 event.data. A negative length
  // counts as 0.
  std::u16string text(static_cast<std::size_t>(std::max(0, fields[3]) + std::max(0, fields[4])),
                      u'\0');
  if (!text.empty()) bmi_take_text(text.data());
  event.text = text.substr(0, static_cast<std::size_t>(std::max(0, fields[3])));
  event.data = text.substr(event.text.size());
  return true;
}

// When the event's handle is not in widgets_, w is null: clicks, closes and edits are dropped, a
// key goes to the active window and a focus event clears the focus.
void WebPlatform::Dispatch(const Event& event) {
  Widget* w = Get(event.handle);
  switch (event.kind) {
    case kKeyEvent: {
      KeyPress key;
      key.target = w != nullptr ? event.handle : active_;
      key.key = event.a;
      key.shift = (event.b & 1) != 0;
      key.ctrl = (event.b & 2) != 0;
      key.alt = (event.b & 4) != 0;
      // A disabled window, or one that is not shown, takes no keys.
      if (key.target == 0 || !TakesInput(key.target) || listener_ == nullptr) return;
      const bool consumed = listener_->KeyPressed(key);
      // Alt+F4 that nobody consumed asks to close the window, as the window manager's would.
      const bool closes = !consumed && key.key == key::kF4 && key.alt && !key.ctrl && !key.shift;
      // The page wants the answer for the key event just taken, so it comes before CloseRequested,
      // whose handler may take further events through a message box.
      bmi_consumed(consumed || closes ? 1 : 0);
      // TakesInput is asked again because KeyPressed ran in between and may have hidden, disabled
      // or destroyed the window.
      if (closes && TakesInput(TopLevelOf(key.target)))
        listener_->CloseRequested(TopLevelOf(key.target));
      return;
    }
    case kClickEvent:
      if (w != nullptr && TakesInput(event.handle) && listener_ != nullptr)
        listener_->Clicked(event.handle);
      return;
    case kCloseEvent:
      if (w != nullptr && w->top_level() && TakesInput(event.handle) && listener_ != nullptr)
        listener_->CloseRequested(event.handle);
      return;
    case kFocusEvent:
      // A control that takes no input does not keep a focus the page gave it.
      if (w != nullptr && !w->top_level() && !TakesInput(event.handle)) {
        bmi_focus(0);
        return;
      }
      // A click into a window activates it.
      if (w != nullptr && TopLevelOf(event.handle) != active_)
        ChangeActive(TopLevelOf(event.handle));
      ChangeFocus(w != nullptr ? event.handle : 0);
      return;
    case kChangedEvent:
      if (IsEditBox(w)) Changed(*w, event.text, event.a, event.data, static_cast<Way>(event.b));
      return;
    case kEnterEvent:
      if (!IsEditBox(w)) return;
      if (event.a == kSetFromOutside) {
        SetFromOutside(*w, event.text);
      } else {
        EnterAtSelection(*w, event.text, static_cast<Way>(event.a));
      }
      return;
    case kAnswerEvent: {
      // For an answer the handle field carries the box's id; an answer for a box already closed
      // finds no entry and is dropped.
      auto open = box_answers_.find(static_cast<int>(event.handle));
      if (open != box_answers_.end()) open->second = event.a;
      return;
    }
    case kNoEvent:
      return;
  }
}

bool WebPlatform::PaintOne() {
  while (!invalidated_.empty()) {
    const Handle handle = invalidated_.front();
    // Taken off before painting, so an Invalidate made while painting queues the handle anew. A
    // handle that cannot be painted now is dropped and the next one is tried.
    invalidated_.erase(invalidated_.begin());
    if (TakesPaint(handle)) {
      PaintNow(handle);
      return true;
    }
  }
  return false;
}

// Like TakesInput but without the enabled test: a disabled window is still painted. A hidden
// ancestor, or a chain that ends short of a top-level window, gives false.
bool WebPlatform::TakesPaint(Handle handle) const {
  for (const Widget* w = Find(handle); w != nullptr; w = Find(w->parent)) {
    if (!w->visible) return false;
    if (w->top_level()) return true;
  }
  return false;
}

void WebPlatform::PaintNow(Handle handle) {
  if (listener_ == nullptr) return;
  const Size size = ClientSize(handle);
  PagePainter painter(handle);
  listener_->Paint(handle, painter, Rect{0, 0, size.width, size.height});
}

bool WebPlatform::Wait() { return bmi_wait() != 0; }

// Events go before painting, so that several changes to one window end in one picture.
void WebPlatform::DispatchPending() {
  Event event;
  while (TakeEvent(event)) Dispatch(event);
  while (PaintOne()) {
  }
}

// Does one thing a round, the first there is of: posted action, page event, painting, idle work,
// waiting. The quit flag is looked at between rounds, so the work in hand is finished first.
int WebPlatform::RunLoop(LoopClient& client) {
  for (;;) {
    if (has_quit_) break;
    Event event;
    if (!posted_.empty()) {
      std::function<void()> action = std::move(posted_.front());
      posted_.pop_front();
      action();
      client.Dispatched(EventKind::kOther);
    } else if (TakeEvent(event)) {
      Dispatch(event);
      client.Dispatched(EventKind::kOther);
    } else if (PaintOne()) {
      client.Dispatched(EventKind::kPaint);
    } else if (client.IdleArmed()) {
      client.RunIdle();
    } else if (!Wait()) {
      // bmi_wait returned without waiting, so going round again would spin and keep the browser
      // from running.
      std::fputs("bmi: the run loop cannot wait here\n", stderr);
      std::abort();
    }
  }
  // Cleared so that a quit ends one RunLoop call: an outer or later loop goes on.
  has_quit_ = false;
  return quit_;
}

int WebPlatform::ShowMessageBox(Handle owner, const char* text, const char* caption,
                                std::uint32_t flags) {
  const std::vector<BoxButton> buttons = ButtonsOf(flags);
  const Handle over = Find(owner) != nullptr ? TopLevelOf(owner) : 0;
  // Task- and system-modal boxes disable every top-level window; others only their owner.
  std::vector<Handle> disabled;
  for (const auto& [handle, widget] : widgets_) {
    const bool stands_over =
        (flags & box::kModalityMask) != 0 ? widget.kind == kWindowElement : handle == over;
    // Windows that are already disabled are not listed, so the ones the program had disabled
    // itself stay disabled after the box.
    if (stands_over && widget.enabled) disabled.push_back(handle);
  }
  for (Handle h : disabled) SetEnabled(h, false);
  const Handle was_active = active_;

  std::u16string captions;
  for (const BoxButton& button : buttons) {
    if (!captions.empty()) captions += u'\n';
    captions += FromUtf8(button.caption);
  }
  const std::u16string title =
      caption != nullptr ? GbkToUtf16(caption) : FromUtf8(kDefaultBoxCaption);
  const std::u16string shown = GbkToUtf16(text != nullptr ? text : "");
  const int escape_answer = EscapeAnswerOf(buttons);
  const int id = next_box_++;
  // -2 stands for no answer yet, -1 for Esc or the close box, 0 and up for a button's index. The
  // entry is made before the box opens, as Dispatch drops answers that have none.
  box_answers_[id] = -2;
  bmi_box_open(id, over, title.data(), Length(title), shown.data(), Length(shown), captions.data(),
               Length(captions), static_cast<int>(DefaultButtonOf(flags, buttons.size())),
               escape_answer != 0 ? 1 : 0, static_cast<int>((flags & box::kIconMask) >> 4));
  ChangeActive(0);  // the box takes the activation
  if (box_shown) {
    // Once: the hook may arrange for the next box.
    const std::function<void(int)> hook = std::move(box_shown);
    box_shown = nullptr;
    hook(id);
  }

  int answer = 0;
  for (;;) {
    Event event;
    while (box_answers_[id] == -2 && TakeEvent(event)) Dispatch(event);
    const int index = box_answers_[id];
    // With two buttons, 0 and 1 pick an answer; 2, or -1 without an escape answer, is reset to -2
    // below and the box waits on.
    if (index >= 0 && static_cast<std::size_t>(index) < buttons.size()) {
      answer = buttons[static_cast<std::size_t>(index)].answer;
      break;
    }
    if (index == -1 && escape_answer != 0) {
      answer = escape_answer;
      break;
    }
    box_answers_[id] = -2;
    while (PaintOne()) {
    }
    if (!Wait()) break;  // no wait here: the box cannot be answered, it answers 0
  }
  box_answers_.erase(id);
  bmi_box_close(id);
  // The windows are enabled before the activation returns, so that a listener acting on Activated
  // finds them enabled. Handlers may have destroyed some while the box was open, hence Find.
  for (Handle h : disabled)
    if (Find(h) != nullptr) SetEnabled(h, true);
  if (was_active != 0 && Find(was_active) != nullptr) ChangeActive(was_active);
  return answer;
}

}  // namespace platform::web

// The page's calls into the program.
extern "C" {

// What the page queued while the program was running: taken before the program's call returns.
EMSCRIPTEN_KEEPALIVE void bmi_dispatch_pending() {
  if (platform::web::WebPlatform* backend = platform::web::WebPlatform::Running())
    backend->DispatchPending();
}
}
