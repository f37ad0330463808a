// The conformance fixture, over whichever driver the test program links.
#include "tests/conformance/fixture.h"

#include <optional>
#include <stdexcept>

#include "platform/common/gbk.h"

namespace conformance {

using platform::ControlKind;
using platform::ControlStyle;
using platform::Rect;
using platform::ShowCommand;

void Fixture::TearDown() {
  // The backend is held by reference while recorder_ dies with the fixture, so the listener is
  // taken off first. Destroying the windows and the last Settle then have no recorder to report
  // to.
  platform_.SetListener(nullptr);
  for (Handle window : windows_) platform_.Destroy(window);
  driver_.Settle();
}

Handle Fixture::MakeWindow(const Rect& outer, const std::string& title) {
  platform::TopLevelStyle style;
  style.title = title;
  const Handle window = platform_.CreateTopLevel(style, outer);
  // Only top-level windows are listed for TearDown; a control is made under a parent and is not
  // destroyed by itself.
  windows_.push_back(window);
  return window;
}

Handle Fixture::MakeControl(ControlKind kind, Handle parent, const Rect& rect, bool disabled) {
  ControlStyle style;
  style.kind = kind;
  style.disabled = disabled;
  style.tab_stop = kind != ControlKind::kLabel;
  return platform_.CreateControl(style, parent, 100, rect);
}

Handle Fixture::MakeEdit(Handle parent, const Rect& rect, int max_bytes) {
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.tab_stop = true;
  style.edit.max_bytes = max_bytes;
  return platform_.CreateControl(style, parent, 100, rect);
}

void Fixture::ShowAll(Handle window, const std::vector<Handle>& controls) {
  for (Handle control : controls) platform_.Show(control, ShowCommand::kShowNoActivate);
  platform_.Show(window, ShowCommand::kShow);
  driver_.Settle();
}

Fixture::EditAndButton Fixture::MakeEditAndButton() {
  EditAndButton made;
  made.window = MakeWindow();
  made.edit = MakeEdit(made.window, {88, 56, 72, 25});
  made.button = MakeControl(ControlKind::kButton, made.window, {248, 16, 64, 32});
  ShowAll(made.window, {made.edit, made.button});
  // Has to follow ShowAll, because activating the window puts the focus in no control.
  platform_.SetFocus(made.edit);
  return made;
}

std::string Gbk(const std::string& utf8) {
  const std::optional<std::string> gbk = platform::Utf8ToGbk(utf8);
  // A text without a GBK form ends the test here instead of being compared as something else, so
  // expected texts must all have one.
  if (!gbk) throw std::invalid_argument("no GBK form: " + utf8);
  return *gbk;
}

std::string Utf8(const std::string& gbk) { return platform::GbkToUtf8(gbk); }

}  // namespace conformance
