// The scripted side of the in-memory window system: user input played by the run loop, message
// boxes answered from the script, and painting into a recording painter.
#include <chrono>

#include "platform/sim/sim_platform.h"

namespace platform::sim {
namespace {

class RecordingPainter : public Painter {
 public:
  explicit RecordingPainter(std::vector<PaintCall>& calls) : calls_(calls) {}
  void Clip(const Rect& rect) override { calls_.push_back({PaintCall::Kind::kClip, rect}); }
  void Fill(const Rect& rect, Color color) override {
    calls_.push_back({PaintCall::Kind::kFill, rect, color});
  }
  void DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                const TextFormat& format) override {
    calls_.push_back({PaintCall::Kind::kText, rect, color, std::string(text), font, format});
  }

 private:
  std::vector<PaintCall>& calls_;
};

// The key code a typed character's key press carries.
int KeyOf(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  if (c == ' ') return key::kSpace;
  if (c == '-') return key::kMinus;
  if (c == '.') return key::kPeriod;
  return key::kOther;
}

// What a single-line box takes when no limit is set.
constexpr std::size_t kToolkitLimit = 30000;

}  // namespace

Input Input::Type(Handle edit, std::string gbk) {
  Input in;
  in.kind = Kind::kType;
  in.target = edit;
  in.text = std::move(gbk);
  return in;
}

Input Input::Click(Handle control) {
  Input in;
  in.kind = Kind::kClick;
  in.target = control;
  return in;
}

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

void SimPlatform::PaintInvalidated() {
  const std::vector<Handle> invalidated = std::move(invalidated_);
  invalidated_.clear();
  for (Handle handle : invalidated)
    if (IsVisible(handle)) PaintNow(handle);
}

std::vector<PaintCall> SimPlatform::PaintNow(Handle handle) {
  std::vector<PaintCall> calls;
  const Widget* w = Find(handle);
  if (w == nullptr || listener_ == nullptr) return calls;
  RecordingPainter painter(calls);
  const Size client = ClientSize(handle);
  listener_->Paint(handle, painter, {0, 0, client.width, client.height});
  return calls;
}

void SimPlatform::TypeCharacter(Widget& edit, std::string_view character) {
  const EditStyle& style = edit.style.edit;
  const std::size_t limit =
      style.max_bytes > 0 ? static_cast<std::size_t>(style.max_bytes) : kToolkitLimit;
  const auto selected = static_cast<std::size_t>(edit.selection.length);
  if (style.read_only || edit.text.size() - selected + character.size() > limit) {
    Log("refused " + HandleName(edit.handle) + " '" + std::string(character) + "'");
    return;
  }
  std::string typed(character);
  for (char& c : typed) {
    if (style.case_conversion == 1 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (style.case_conversion == 2 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  ReplaceSelection(edit.handle, typed);
  if (listener_ != nullptr) listener_->TextEdited(edit.handle);
}

void SimPlatform::Play(const Input& input) {
  switch (input.kind) {
    case Input::Kind::kType: {
      if (!TakesInput(input.target)) {
        Log("dropped type " + HandleName(input.target));
        return;
      }
      if (focus_ != input.target) SetFocus(input.target);
      for (std::size_t i = 0; i < input.text.size();) {
        // A byte of 0x80 or more starts a two-byte character.
        const std::size_t n =
            static_cast<unsigned char>(input.text[i]) >= 0x80 && i + 1 < input.text.size() ? 2 : 1;
        const std::string_view character(input.text.data() + i, n);
        i += n;
        KeyPress press{focus_, n == 1 ? KeyOf(character[0]) : key::kOther};
        if (listener_ != nullptr && listener_->KeyPressed(press)) continue;
        Widget* edit = Find(focus_);
        if (edit != nullptr && !edit->top_level && edit->style.kind == ControlKind::kEditBox)
          TypeCharacter(*edit, character);
      }
      return;
    }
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
      press.target = focus_ != 0 ? focus_ : active_;
      if (press.target == 0 || !TakesInput(press.target)) {
        Log("dropped key " + std::to_string(press.key));
        return;
      }
      Log("key " + std::to_string(press.key) + (press.shift ? " shift" : "") +
          (press.ctrl ? " ctrl" : "") + (press.alt ? " alt" : ""));
      if (listener_ == nullptr || listener_->KeyPressed(press)) return;
      // What the window system does with a key nobody consumed.
      const Widget* w = Find(press.target);
      if (press.alt && press.key == key::kF4) {
        listener_->CloseRequested(TopLevelOf(press.target));
      } else if (press.key == key::kSpace && w != nullptr && !w->top_level &&
                 w->style.kind == ControlKind::kButton) {
        listener_->Clicked(press.target);
      } else if (press.key == key::kBack && !press.ctrl && !press.alt && w != nullptr &&
                 !w->top_level && w->style.kind == ControlKind::kEditBox) {
        DeleteBack(*Find(press.target));
      }
      return;
    }
    case Input::Kind::kCloseBox:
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
    case Input::Kind::kEnter:
      Enter(input);
      return;
  }
}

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
      if (!exit_served_.wait_for(lock, std::chrono::seconds(5),
                                 [this] { return !exit_requests_.empty(); }))
        throw ScriptExhausted{};
      continue;
    }
    Input input = std::move(inputs_.front());
    inputs_.pop_front();
    EventKind kind = EventKind::kOther;
    if (input.kind == Input::Kind::kPaint) kind = EventKind::kPaint;
    if (input.kind == Input::Kind::kMouseMove && last_mouse_ == std::pair(input.x, input.y))
      kind = EventKind::kMouseMoveSamePoint;
    Play(input);
    client.Dispatched(kind);
  }
  const int code = *quit_;
  quit_.reset();
  Log("loop-end " + std::to_string(code));
  return code;
}

int SimPlatform::ShowMessageBox(Handle owner, const char* text, const char* caption,
                                std::uint32_t flags) {
  BoxRecord record;
  record.owner = Find(owner) != nullptr ? owner : 0;
  record.text = text != nullptr ? text : "";
  if (caption != nullptr) record.caption = caption;
  record.flags = flags;
  if (tracing)
    Log("message-box '" + record.text + "' caption=" +
        (caption ? "'" + *record.caption + "'" : "null") + " flags=" + std::to_string(flags));

  // Task- and system-modal boxes disable every top-level window; others only their owner.
  if ((flags & box::kModalityMask) != 0) {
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
  const std::size_t index = boxes.size();
  boxes.push_back(record);
  for (const Input& input : answer.while_open) Play(input);

  for (Handle h : boxes[index].disabled)
    if (Widget* w = Find(h)) w->enabled = true;
  if (was_active != 0 && Find(was_active) != nullptr) ChangeActive(was_active);
  if (tracing) Log("message-box-answer " + std::to_string(answer.answer));
  return answer.answer;
}

}  // namespace platform::sim
