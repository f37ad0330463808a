// Top-level windows and controls: created hidden, the outer rectangle kept, titles in GBK, moves
// and resizes, enabling, parents, stacking, the close box, and the order of destruction.
#include <algorithm>

#include "tests/conformance/fixture.h"

namespace conformance {
namespace {

using platform::ControlKind;
using platform::Rect;
using platform::ShowCommand;
using platform::Size;

using Windows = Fixture;

TEST_F(Windows, AreCreatedHiddenAndKeepTheirOuterRectangleOnceFramed) {
  const Handle window = MakeWindow({100, 80, 338, 237});
  EXPECT_FALSE(platform_.IsVisible(window));
  // The rectangle asked for must be reported even before the window has been shown and given a
  // frame.
  EXPECT_EQ(platform_.GetGeometry(window), (Rect{100, 80, 338, 237}));

  ShowAll(window);
  EXPECT_TRUE(platform_.IsVisible(window));
  EXPECT_EQ(platform_.GetGeometry(window), (Rect{100, 80, 338, 237}));
  // A frame comes out of the outer rectangle (without a window manager there may be none).
  const Size client = platform_.ClientSize(window);
  EXPECT_LE(client.width, 338);
  EXPECT_LE(client.height, 237);
  // The lower bounds limit what a frame may take: at most 37 pixels of the width and 56 of the
  // height.
  EXPECT_GT(client.width, 300);
  EXPECT_GT(client.height, 180);

  // Only the position changes here, so the client size must come out the same as before the move.
  platform_.SetGeometry(window, {40, 30, 338, 237});
  driver_.Settle();
  EXPECT_EQ(platform_.GetGeometry(window), (Rect{40, 30, 338, 237}));
  EXPECT_EQ(platform_.ClientSize(window), client);
}

TEST_F(Windows, TheScreenHasRoomForTheWindow) {
  const Size screen = platform_.ScreenSize();
  EXPECT_GT(screen.width, 338);
  EXPECT_GT(screen.height, 237);
}

TEST_F(Windows, TitlesAndCaptionsRoundTripInGbk) {
  const std::string title = Gbk("标题 BMI");
  const Handle window = MakeWindow({0, 0, 200, 100}, title);
  EXPECT_EQ(platform_.GetText(window), title);
  platform_.SetText(window, Gbk("信息："));
  EXPECT_EQ(platform_.GetText(window), Gbk("信息："));
  // An empty title has to replace the old one and not be taken as a request to leave it alone.
  platform_.SetText(window, "");
  EXPECT_EQ(platform_.GetText(window), "");

  // A button's caption likewise, also through a change of its style.
  const Handle button = MakeControl(ControlKind::kButton, window, {10, 10, 64, 32});
  platform_.SetText(button, Gbk("计算"));
  EXPECT_EQ(platform_.GetText(button), Gbk("计算"));
  // The style is built afresh and carries no caption, so the button must keep its text by itself
  // when the style is applied.
  platform::ControlStyle style;
  style.kind = ControlKind::kButton;
  style.button.default_button = true;
  platform_.SetControlStyle(button, style);
  EXPECT_EQ(platform_.GetText(button), Gbk("计算"));
}

TEST_F(Windows, MovesAndResizesAreReportedOncePerChange) {
  const Handle window = MakeWindow({10, 10, 338, 237});
  EXPECT_TRUE(recorder_.notes.empty());  // nothing about a window before its handle is known
  struct Row {
    const char* what;
    Rect to;
    std::vector<std::string> notes;
  };
  // The rows build on each other, each starting from the rectangle the row before it left. "both"
  // goes from 20,10 to 30,20 and from 300x200 to 310x210, and the move must be reported before the
  // resize. The last row repeats that rectangle and must report nothing.
  const Row rows[] = {
      {"a move", {20, 10, 338, 237}, {Note("moved", window)}},
      {"a resize", {20, 10, 300, 200}, {Note("resized", window)}},
      {"both", {30, 20, 310, 210}, {Note("moved", window), Note("resized", window)}},
      {"no change", {30, 20, 310, 210}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    recorder_.notes.clear();
    platform_.SetGeometry(window, row.to);
    // Reports may arrive only once pending work is done, so the notes are compared after settling.
    driver_.Settle();
    EXPECT_EQ(recorder_.notes, row.notes);
    EXPECT_EQ(platform_.GetGeometry(window), row.to);
  }
}

TEST_F(Windows, EnablingIsEachWidgetsOwnFlag) {
  const Handle window = MakeWindow();
  const Handle disabled = MakeEdit(window, {0, 0, 50, 20});
  platform_.SetEnabled(disabled, false);
  // The last argument creates the control disabled, which must have the same effect as the
  // SetEnabled call on the edit box above.
  const Handle created_disabled = MakeControl(ControlKind::kButton, window, {0, 30, 50, 20}, true);
  const Handle enabled = MakeControl(ControlKind::kButton, window, {0, 60, 50, 20});
  EXPECT_FALSE(platform_.IsEnabled(disabled));
  EXPECT_FALSE(platform_.IsEnabled(created_disabled));
  EXPECT_TRUE(platform_.IsEnabled(enabled));
  EXPECT_TRUE(platform_.IsEnabled(window));

  // A disabled window keeps its controls' own flags, as a window-message system does.
  platform_.SetEnabled(window, false);
  // The window's flag must not leak into IsEnabled of its controls, in either direction: the
  // enabled button still reads enabled and the disabled edit box still reads disabled.
  EXPECT_FALSE(platform_.IsEnabled(window));
  EXPECT_TRUE(platform_.IsEnabled(enabled));
  EXPECT_FALSE(platform_.IsEnabled(disabled));
  platform_.SetEnabled(window, true);
  platform_.SetEnabled(disabled, true);
  EXPECT_TRUE(platform_.IsEnabled(window));
  EXPECT_TRUE(platform_.IsEnabled(disabled));
}

TEST_F(Windows, SetParentKeepsGeometryAndVisibility) {
  const Handle first = MakeWindow();
  const Handle second = MakeWindow();
  const Handle label = MakeControl(ControlKind::kLabel, first, {5, 6, 30, 20});
  ShowAll(second);
  platform_.Show(label, ShowCommand::kShowNoActivate);
  // The label keeps its coordinates, 5,6, now measured in the second window, and must leave the
  // children of the first.
  platform_.SetParent(label, second);
  EXPECT_EQ(platform_.GetGeometry(label), (Rect{5, 6, 30, 20}));
  EXPECT_TRUE(platform_.IsVisible(label));
  EXPECT_EQ(driver_.Stacking(second), (std::vector<Handle>{label}));
  EXPECT_TRUE(driver_.Stacking(first).empty());
}

TEST_F(Windows, StackingFollowsPlaceBehind) {
  const Handle window = MakeWindow();
  const Handle a = MakeControl(ControlKind::kLabel, window, {0, 0, 10, 10});
  const Handle b = MakeControl(ControlKind::kLabel, window, {0, 0, 10, 10});
  const Handle c = MakeControl(ControlKind::kLabel, window, {0, 0, 10, 10});
  EXPECT_EQ(driver_.Stacking(window), (std::vector<Handle>{c, b, a}));  // the newest on top

  const Handle other_window = MakeWindow();
  const Handle stranger = MakeControl(ControlKind::kLabel, other_window, {0, 0, 10, 10});
  struct Row {
    const char* what;
    Handle control, above;
    std::vector<Handle> stacking;
  };
  // The rows are cumulative, starting from c, b, a. Moving a to the top gives a, c, b; b behind a
  // gives a, b, c; a behind c gives b, c, a. An above of 0 means the top, and so does a control
  // that is not a sibling, which puts c first.
  const Row rows[] = {
      {"on top", a, 0, {a, c, b}},
      {"behind another", b, a, {a, b, c}},
      {"behind the last", a, c, {b, c, a}},
      {"behind a control of another parent: on top", c, stranger, {c, b, a}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    platform_.PlaceBehind(row.control, row.above);
    EXPECT_EQ(driver_.Stacking(window), row.stacking);
  }
  // Naming the stranger as the reference must neither move it nor bring c into its window.
  EXPECT_EQ(driver_.Stacking(other_window), (std::vector<Handle>{stranger}));
}

TEST_F(Windows, TheCloseBoxAsksAndTheWindowStays) {
  const Handle window = MakeWindow();
  ShowAll(window);
  // The close box only reports the wish to close. Whoever hears the note decides whether to
  // destroy the window, so it must still be alive and visible afterwards.
  driver_.CloseBox(window);
  EXPECT_EQ(recorder_.Count(Note("close", window)), 1);
  EXPECT_TRUE(platform_.IsAlive(window));
  EXPECT_TRUE(platform_.IsVisible(window));
}

TEST_F(Windows, DestroyNotifiesFirstAndLastAndKillsTheHandles) {
  const Handle window = MakeWindow();
  const Handle edit = MakeEdit(window, {0, 0, 50, 20});
  ShowAll(window, {edit});
  platform_.SetFocus(edit);
  platform_.SetText(edit, "60");
  bool alive_while_destroying = false;
  std::string text_while_destroying;
  bool dead_when_destroyed = false;
  // Destruction is heard twice. At the first call the window and its controls can still be read,
  // which is the last chance to fetch their contents; at the second call every handle involved is
  // already dead.
  recorder_.on_destroying = [&](Handle) {
    alive_while_destroying = platform_.IsAlive(window) && platform_.IsAlive(edit);
    text_while_destroying = platform_.GetText(edit);
  };
  recorder_.on_destroyed = [&](Handle) {
    dead_when_destroyed = !platform_.IsAlive(window) && !platform_.IsAlive(edit);
  };
  // Cleared so that the notes from showing and focusing do not mix with those of the destruction.
  recorder_.notes.clear();
  platform_.Destroy(window);
  EXPECT_TRUE(alive_while_destroying);
  EXPECT_EQ(text_while_destroying, "60");  // the controls are still there
  EXPECT_TRUE(dead_when_destroyed);
  // The active window stops being active before it goes.
  EXPECT_EQ(recorder_.About(window),
            (std::vector<std::string>{Note("deactivated", window), Note("destroying", window),
                                      Note("destroyed", window)}));
  // Gives the position of a note, or the number of notes when it is missing. A missing note would
  // therefore seem to come last, which is why its presence is checked separately before the order
  // is compared.
  const auto at = [&](const std::string& note) {
    return std::find(recorder_.notes.begin(), recorder_.notes.end(), note) -
           recorder_.notes.begin();
  };
  EXPECT_EQ(recorder_.Count(Note("focus-out", edit)), 1);
  EXPECT_LT(at(Note("focus-out", edit)), at(Note("destroying", window)));

  // A dead handle is inert and never comes back.
  driver_.Settle();
  // Calls on dead handles must do nothing, and the getters must answer with neutral values: empty
  // text, not visible, an empty rectangle. A focus of 0 means that nothing has it.
  platform_.SetText(edit, "x");
  platform_.Show(window, ShowCommand::kShow);
  platform_.SetFocus(edit);
  EXPECT_EQ(platform_.GetText(edit), "");
  EXPECT_FALSE(platform_.IsVisible(window));
  EXPECT_EQ(platform_.GetGeometry(edit), Rect{});
  EXPECT_EQ(platform_.GetFocus(), 0u);
  const Handle next = MakeWindow();
  // The edit box was created after its window, so its handle is the larger of the two. A greater
  // one shows that neither has been given out again.
  EXPECT_GT(next, edit);
  EXPECT_FALSE(platform_.IsAlive(0x7FFFFFFF));
}

TEST_F(Windows, ControlsAreCreatedHiddenAndShownWithoutTakingTheFocus) {
  const Handle window = MakeWindow();
  const Handle edit = MakeEdit(window, {88, 56, 72, 25});
  const Handle button = MakeControl(ControlKind::kButton, window, {248, 16, 64, 32});
  // Only the button is named, so the edit box must stay hidden although its window is shown.
  ShowAll(window, {button});
  EXPECT_FALSE(platform_.IsVisible(edit));
  EXPECT_EQ(platform_.GetGeometry(edit), (Rect{88, 56, 72, 25}));

  platform_.SetFocus(button);
  // Cleared after the focus has moved, so that any note found below comes from showing the edit
  // box.
  recorder_.notes.clear();
  platform_.Show(edit, ShowCommand::kShowNoActivate);
  driver_.Settle();
  EXPECT_TRUE(platform_.IsVisible(edit));
  EXPECT_EQ(platform_.GetFocus(), button);
  EXPECT_TRUE(recorder_.notes.empty());

  platform_.Show(edit, ShowCommand::kHide);
  EXPECT_FALSE(platform_.IsVisible(edit));
}

}  // namespace
}  // namespace conformance
