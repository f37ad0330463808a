// The scripted side of the in-memory window system: user input played by the run loop, message
// boxes answered from the script, and painting into a recording painter.
#include <chrono>

#include "platform/common/gbk.h"
#include "platform/common/input_policy.h"
#include "platform/sim/sim_platform.h"

namespace platform::sim {
namespace {

// Turns queued Input values into the listener calls and text changes that real user action would
// cause. RunLoop takes one input at a time and hands it to Play, which checks that the target can
// take input and then changes the focus, edits text or calls the listener. Text goes through
// PlayEnter and the shared input policy, which decides how much of it a box accepts.
// ShowMessageBox calls Play itself for the inputs scripted while a box is open, so Play can run
// nested inside a listener call. Painting fills a list of PaintCall records instead of drawing.
class RecordingPainter : public Painter {
 public:
  explicit RecordingPainter(std::vector<PaintCall>& calls) : calls_(calls) {}
  void Clip(const Rect& rect) override { calls_.push_back({PaintCall::Kind::kClip, rect}); }
  void Fill(const Rect& rect, Color color) override {
    calls_.push_back({PaintCall::Kind::kFill, rect, color});
  }
  void DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                const TextFormat& format) override {
    // The text is copied into the record, because the view is only good for the duration of the
    // call while the record stays in the caller's list.
    calls_.push_back({PaintCall::Kind::kText, rect, color, std::string(text), font, format});
  }

 private:
  std::vector<PaintCall>& calls_;
};

// The key code a typed character's key press carries.
int KeyOf(char16_t c) {
  // Both cases of a letter share the upper-case code: 'q' (113) gives 113 - 97 + 65 = 81, the same
  // as 'Q'. The case survives only in the character that is typed afterwards.
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  if (c == ' ') return key::kSpace;
  if (c == '-') return key::kMinus;
  if (c == '.') return key::kPeriod;
  return key::kOther;
}

// Accepts null, so the result of Find can be passed straight in. A window is ruled out before the
// kind is read, since its control style is never filled in.
bool IsEditBox(const Widget* w) {
  return w != nullptr && !w->top_level && w->style.kind == ControlKind::kEditBox;
}

// The GBK form of text the policy let through, which always has one.
std::string GbkOf(std::u16string_view part) { return Utf16ToGbk(part).value_or(std::string()); }

std::string Utf8Of(std::u16string_view text) {
  return GbkToUtf8(GbkOf(text));  // for the trace only
}

}  // namespace

// The GBK bytes are kept as they are; Play converts them to UTF-16 and then treats them like text
// entered with Way::kTyped.
Input Input::Type(Handle edit, std::string gbk) {
  Input in;
  in.kind = Kind::kType;
  in.target = edit;
  in.text = std::move(gbk);
  return in;
}

Input Input::Enter(Handle edit, Way way, std::u16string text) {
  Input in;
  in.kind = Kind::kEnter;
  in.target = edit;
  in.way = way;
  in.entered = std::move(text);
  return in;
}

Input Input::Click(Handle control) {
  Input in;
  in.kind = Kind::kClick;
  in.target = control;
  return in;
}

// The target stays 0 here. Play fills it in when the key is played, because the focus may move
// between scripting and playing.
Input Input::Key(int key_code, bool shift, bool ctrl, bool alt) {
  Input in;
  in.kind = Kind::kKey;
  in.key = {0, key_code, shift, ctrl, alt};
  return in;
}

Input Input::CloseBox(Handle window) {
  Input in;
  in.kind = Kind::kCloseBox;
  in.target = window;
  return in;
}

Input Input::Paint(Handle handle) {
  Input in;
  in.kind = Kind::kPaint;
  in.target = handle;
  return in;
}

Input Input::MouseMove(int x, int y) {
  Input in;
  in.kind = Kind::kMouseMove;
  in.x = x;
  in.y = y;
  return in;
}

Input Input::EndSession() {
  Input in;
  in.kind = Kind::kEndSession;
  return in;
}

Input Input::Call(std::function<void()> call) {
  Input in;
  in.kind = Kind::kCall;
  in.call = std::move(call);
  return in;
}

// Takes the whole list before painting, so a handle invalidated by a paint handler lands in the
// emptied list and waits for the next call instead of extending this loop. Each handle is looked
// up again, as an earlier paint may have hidden or destroyed it.
void SimPlatform::PaintInvalidated() {
  const std::vector<Handle> invalidated = std::move(invalidated_);
  invalidated_.clear();
  for (Handle handle : invalidated)
    if (IsVisible(handle)) PaintNow(handle);
}

// Paints at once, whether or not the widget is visible, and returns what was drawn. The rectangle
// starts at 0,0 because painting uses the widget's own client coordinates. An unknown handle or no
// listener gives an empty list.
std::vector<PaintCall> SimPlatform::PaintNow(Handle handle) {
  std::vector<PaintCall> calls;
  const Widget* w = Find(handle);
  if (w == nullptr || listener_ == nullptr) return calls;
  RecordingPainter painter(calls);
  const Size client = ClientSize(handle);
  listener_->Paint(handle, painter, {0, 0, client.width, client.height});
  return calls;
}

// Puts as much of the text as the policy allows in place of the selection. The room is judged by
// the bytes that stay: 10 bytes with 4 selected leave 6 kept. When nothing fits, the text and
// selection are untouched and the result is false. Checking for read-only and telling the listener
// are left to the callers.
bool SimPlatform::EnterAtSelection(Widget& edit, std::u16string_view entered) {
  const int kept = static_cast<int>(edit.text.size()) - edit.selection.length;
  const std::u16string part = FittingPart(entered, kept, edit.style.edit);
  if (part.empty()) return false;
  ReplaceSelection(edit.handle, GbkOf(part));
  return true;
}

void SimPlatform::TypeCharacter(Handle target, std::u16string_view character) {
  Widget* edit = Find(target);
  if (!IsEditBox(edit)) return;
  // The old text is kept for comparison, so that typing "a" over a selected "a" counts as accepted
  // but sends no TextEdited.
  const std::string before = edit->text;
  if (edit->style.edit.read_only || !EnterAtSelection(*edit, character)) {
    Log("refused " + HandleName(target) + " '" + Utf8Of(character) + "'");
    return;
  }
  if (edit->text != before && listener_ != nullptr) listener_->TextEdited(target);
}

// Replaces the whole text and ignores the selection. No value from the policy leaves the box
// alone, while a value that is empty clears it. Afterwards the caret stands at the end, and text
// equal to the present one is not reported.
void SimPlatform::SetFromOutside(Widget& edit, std::u16string_view entered) {
  const std::optional<std::u16string> part = SetFromOutsidePart(entered, edit.style.edit);
  if (!part) return;  // none of it fits: the text stays
  std::string now = GbkOf(*part);
  if (now == edit.text) return;
  edit.text = std::move(now);
  edit.selection = {static_cast<int>(edit.text.size()), 0};
  if (listener_ != nullptr) listener_->TextEdited(edit.handle);
}

// Deletes the selection, or the character before the caret when nothing is selected. Asking for
// the start of the character that covers the byte before the caret removes two-byte characters
// whole: with one ASCII and one two-byte character and the caret at 3, CharacterStart for offset 2
// gives 1, so bytes 1 and 2 go. At the start of the text nothing happens.
void SimPlatform::Backspace(Widget& edit) {
  if (edit.style.edit.read_only) return;
  Selection gone = edit.selection;
  if (gone.length == 0) {
    const int start = gone.start > 0 ? CharacterStart(edit.text, gone.start - 1) : 0;
    gone = {start, gone.start - start};
  }
  if (gone.length == 0) return;
  edit.text.erase(static_cast<std::size_t>(gone.start), static_cast<std::size_t>(gone.length));
  edit.selection = {gone.start, 0};
  if (listener_ != nullptr) listener_->TextEdited(edit.handle);
}

void SimPlatform::PlayEnter(Handle target, Input::Way way, std::u16string_view entered) {
  if (!TakesInput(target)) {
    Log((way == Input::Way::kTyped ? "dropped type " : "dropped enter ") + HandleName(target));
    return;
  }
  Widget* edit = Find(target);
  // Typing may aim at any control, since its key presses concern the listener even where no text
  // can go. The other ways carry text alone and need an edit box that can be written to.
  if (way != Input::Way::kTyped && (!IsEditBox(edit) || edit->style.edit.read_only)) {
    Log("dropped enter " + HandleName(target));
    return;
  }
  switch (way) {
    case Input::Way::kTyped:
      if (focus_ != target) SetFocus(target);
      for (std::size_t i = 0; i < entered.size();) {
        // A surrogate pair is one character, typed with one key press.
        const std::size_t n = WidthAt(entered, i).units;
        const std::u16string_view character = entered.substr(i, n);
        i += n;
        // Characters outside ASCII have no key of their own here and arrive as kOther, so the
        // listener still gets one press for each of them.
        KeyPress press{focus_, n == 1 && character[0] < 0x80 ? KeyOf(character[0]) : key::kOther};
        if (listener_ != nullptr && listener_->KeyPressed(press)) continue;
        // The focus is read again for every character: a KeyPressed handler may have moved it, and
        // the character then belongs to the new control.
        TypeCharacter(focus_, character);
      }
      return;
    case Input::Way::kPasted:
    case Input::Way::kComposed:
      if (focus_ != target) SetFocus(target);
      [[fallthrough]];
    case Input::Way::kDropped: {
      // The focus may have gone elsewhere (a handler of the focus change).
      if (Widget* still = Find(target)) {
        const std::string before = still->text;
        // Reported only when the text differs, so pasting the selected text over itself stays
        // silent.
        if (EnterAtSelection(*still, entered) && still->text != before && listener_ != nullptr)
          listener_->TextEdited(target);
      }
      return;
    }
    case Input::Way::kSetFromOutside:
      // The pointer found above still holds, because this way moves no focus and has called no
      // listener yet.
      SetFromOutside(*edit, entered);
      return;
  }
}

void SimPlatform::Play(const Input& input) {
  switch (input.kind) {
    case Input::Kind::kType:
      PlayEnter(input.target, Input::Way::kTyped, GbkToUtf16(input.text));
      return;
    case Input::Kind::kEnter:
      PlayEnter(input.target, input.way, input.entered);
      return;
    case Input::Kind::kClick: {
      Widget* w = Find(input.target);
      if (w == nullptr || !TakesInput(input.target)) {
        Log("dropped click " + HandleName(input.target));
        return;
      }
      Log("click " + HandleName(input.target));
      if (!w->top_level && w->style.kind != ControlKind::kLabel) SetFocus(input.target);
      if (listener_ != nullptr && !w->top_level && w->style.kind == ControlKind::kButton)
        listener_->Clicked(input.target);
      return;
    }
    case Input::Kind::kKey: {
      KeyPress press = input.key;
      // Without a focused control the key goes to the active window; with neither, the target
      // stays 0 and the key is dropped.
      press.target = focus_ != 0 ? focus_ : active_;
      if (press.target == 0 || !TakesInput(press.target)) {
        Log("dropped key " + std::to_string(press.key));
        return;
      }
      Log("key " + std::to_string(press.key) + (press.shift ? " shift" : "") +
          (press.ctrl ? " ctrl" : "") + (press.alt ? " alt" : ""));
      // The listener has the first say. Having no listener also ends here, which is why the
      // default actions below call it without a check.
      if (listener_ == nullptr || listener_->KeyPressed(press)) return;
      // What the window system does with a key nobody consumed.
      const Widget* w = Find(press.target);
      if (press.alt && press.key == key::kF4) {
        listener_->CloseRequested(TopLevelOf(press.target));
      } else if (press.key == key::kSpace && w != nullptr && !w->top_level &&
                 w->style.kind == ControlKind::kButton) {
        listener_->Clicked(press.target);
      } else if (press.key == key::kBack && !press.alt && IsEditBox(w)) {
        Backspace(*Find(press.target));
      }
      return;
    }
    case Input::Kind::kCloseBox:
      // A window disabled by an open message box fails TakesInput, so its close box does nothing
      // until the box is answered.
      if (Find(input.target) == nullptr || !TakesInput(input.target)) {
        Log("dropped close " + HandleName(input.target));
        return;
      }
      Log("close-box " + HandleName(input.target));
      if (listener_ != nullptr) listener_->CloseRequested(input.target);
      return;
    case Input::Kind::kPaint:
      PaintNow(input.target);
      return;
    case Input::Kind::kMouseMove:
      last_mouse_ = std::pair(input.x, input.y);
      return;
    case Input::Kind::kEndSession: {
      const bool allowed = listener_ == nullptr || listener_->SessionEnding();
      Log(allowed ? "end-session allowed" : "end-session refused");
      return;
    }
    case Input::Kind::kCall:
      input.call();
      return;
  }
}

// Serves exit requests first, then idle work, then one input, and starts over. The quit code is
// checked after each of the first two, so a quit raised there ends the loop before more input is
// played.
int SimPlatform::RunLoop(LoopClient& client) {
  Log("run-loop");  // a quit posted before the loop ends it at once
  for (;;) {
    ServeExitRequests();
    if (quit_) break;
    // Scripted input arrives while the program waits for it, so idle work always gets its turn.
    while (client.IdleArmed() && !quit_) {
      Log("idle");
      client.RunIdle();
    }
    if (quit_) break;
    if (inputs_.empty()) {
      // Only another thread can still wake the loop; give it a moment.
      std::unique_lock lock(exit_mutex_);
      // The wait releases the mutex, so another thread can queue a request meanwhile. After five
      // seconds without one the script is taken to be finished, and throwing keeps the run from
      // hanging.
      if (!exit_served_.wait_for(lock, std::chrono::seconds(5),
                                 [this] { return !exit_requests_.empty(); }))
        throw ScriptExhausted{};
      continue;
    }
    // Taken off the queue before it is played, as playing it can run code that changes the queue.
    Input input = std::move(inputs_.front());
    inputs_.pop_front();
    EventKind kind = EventKind::kOther;
    if (input.kind == Input::Kind::kPaint) kind = EventKind::kPaint;
    // Must be compared before Play, which stores the new position. Two moves to 10,20 in a row
    // give kOther for the first and kMouseMoveSamePoint for the second.
    if (input.kind == Input::Kind::kMouseMove && last_mouse_ == std::pair(input.x, input.y))
      kind = EventKind::kMouseMoveSamePoint;
    Play(input);
    client.Dispatched(kind);
  }
  const int code = *quit_;
  // Cleared so that a later loop does not end at once on this quit.
  quit_.reset();
  Log("loop-end " + std::to_string(code));
  return code;
}

int SimPlatform::ShowMessageBox(Handle owner, const char* text, const char* caption,
                                std::uint32_t flags) {
  BoxRecord record;
  record.owner = Find(owner) != nullptr ? owner : 0;
  record.text = text != nullptr ? text : "";
  // A null caption leaves the record's caption unset, which keeps it apart from an empty one.
  if (caption != nullptr) record.caption = caption;
  record.flags = flags;
  if (tracing)
    Log("message-box '" + record.text + "' caption=" +
        (caption ? "'" + *record.caption + "'" : "null") + " flags=" + std::to_string(flags));

  // Task- and system-modal boxes disable every top-level window; others only their owner.
  if ((flags & box::kModalityMask) != 0) {
    // Windows that were already disabled are not recorded, so closing the box does not enable them
    // by mistake.
    for (Handle top : TopLevels())
      if (Find(top)->enabled) record.disabled.push_back(top);
  } else if (record.owner != 0 && Find(TopLevelOf(record.owner))->enabled) {
    // Any handle of a window stands for the window.
    record.disabled.push_back(TopLevelOf(record.owner));
  }
  for (Handle h : record.disabled) Find(h)->enabled = false;
  const Handle was_active = active_;
  ChangeActive(0);  // the box takes the activation

  BoxAnswer answer;
  if (!answers_.empty()) {
    answer = std::move(answers_.front());
    answers_.pop_front();
  }
  // An index rather than a reference: an input played while this box is open may open another one,
  // and growing the list can move its records.
  const std::size_t index = boxes.size();
  boxes.push_back(record);
  for (const Input& input : answer.while_open) Play(input);

  // Windows are enabled before the activation returns, so the Activated handler finds them taking
  // input. Both steps look the handles up again, because a window may have been destroyed while
  // the box was open.
  for (Handle h : boxes[index].disabled)
    if (Widget* w = Find(h)) w->enabled = true;
  if (was_active != 0 && Find(was_active) != nullptr) ChangeActive(was_active);
  if (tracing) Log("message-box-answer " + std::to_string(answer.answer));
  return answer.answer;
}

}  // namespace platform::sim
