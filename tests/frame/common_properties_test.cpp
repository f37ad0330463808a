// The common properties 0 to 7 on screen and before the window is loaded, where they answer from
// and are recorded into the unit record that the load then builds from.
#include "window/common_properties.h"

#include "frame/windows/window_table.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/property_calls.h"
#include "tests/support/sim_program.h"

namespace {

using platform::sim::Input;
using namespace testing_support;

using window::CommonNumber;
// The property numbers are looked up by name at compile time, so the tests do not depend on their
// order.
constexpr std::int32_t kLeft = CommonNumber("Left"), kTop = CommonNumber("Top"),
                       kWidth = CommonNumber("Width"), kHeight = CommonNumber("Height"),
                       kTag = CommonNumber("Tag"), kVisible = CommonNumber("Visible"),
                       kDisabled = CommonNumber("Disabled"),
                       kMousePointer = CommonNumber("MousePointer");

class CommonProperties : public SimTest {
 protected:
  // The body is handed over and Escape is queued before Run, which has to return 0. A failed
  // ASSERT inside the body leaves only the body, not the test.
  void RunInLoop(std::function<void()> body) {
    During(std::move(body));
    sim().Queue(Input::Key(platform::key::kEscape));
    ASSERT_EQ(Run(), 0);
  }
  // Returns the live record, not a copy, so later property writes show through it. Neither lookup
  // is checked, so the window and the unit must exist.
  window::UnitRecord& Record(std::uint32_t unit) {
    return frame::FindUnit(*frame::FindWindow(program::kMainWindow), unit)->record;
  }
};

TEST_F(CommonProperties, OnScreenThePlaceAndStateAreTheControls) {
  RunInLoop([&] {
    // These numbers are the design values of the unit, and the same ones are expected before the
    // load.
    EXPECT_EQ(ReadNumber(program::编辑框1, kLeft), 88);
    EXPECT_EQ(ReadNumber(program::编辑框1, kTop), 56);
    EXPECT_EQ(ReadNumber(program::编辑框1, kWidth), 72);
    EXPECT_EQ(ReadNumber(program::编辑框1, kHeight), 25);
    // The window's own unit: its outer rectangle, centred on the 1024 x 768 screen.
    EXPECT_EQ(ReadNumber(program::kMainWindowUnit, kLeft), 343);
    EXPECT_EQ(ReadNumber(program::kMainWindowUnit, kHeight), 237);
    // Changes made by the window system are what is read, not what the record says.
    const platform::Handle box = HandleOf(program::编辑框2);
    // Going straight to the sim bypasses the property code, so control and record now disagree:
    // Left reads 1 while the record still says 88.
    sim().SetGeometry(box, {1, 2, 30, 40});
    sim().SetEnabled(box, false);
    sim().Show(box, platform::ShowCommand::kHide);
    EXPECT_EQ(ReadNumber(program::编辑框2, kLeft), 1);
    EXPECT_EQ(ReadNumber(program::编辑框2, kTop), 2);
    EXPECT_EQ(ReadNumber(program::编辑框2, kWidth), 30);
    EXPECT_EQ(ReadNumber(program::编辑框2, kHeight), 40);
    EXPECT_EQ(ReadNumber(program::编辑框2, kDisabled), 1);
    EXPECT_EQ(ReadNumber(program::编辑框2, kVisible), 0);
    EXPECT_EQ(Record(program::编辑框2).left, 88);
  });
}

// One write and its outcome; the whole rectangle is compared, so a write that disturbs one of the
// other three values fails too.
struct PlaceRow {
  std::int32_t property;
  std::int32_t written;
  std::int32_t read_back;
  platform::Rect rect;  // of 编辑框1 afterwards
};

TEST_F(CommonProperties, WrittenPlacesAreClampedStoredAndMoveOrResizeTheControl) {
  // The rows build on each other and their order matters: the first Top row expects Left 10 from
  // the row before it. Places are held to -32627..32627 and sizes to 0..32627, so -32628 is one
  // step outside and reads back as -32627.
  const PlaceRow rows[] = {
      {kLeft, -40000, -32627, {-32627, 56, 72, 25}},
      {kLeft, 40000, 32627, {32627, 56, 72, 25}},
      {kLeft, 10, 10, {10, 56, 72, 25}},
      {kTop, -32628, -32627, {10, -32627, 72, 25}},
      {kTop, 20, 20, {10, 20, 72, 25}},
      {kWidth, -5, 0, {10, 20, 0, 25}},
      {kWidth, 32628, 32627, {10, 20, 32627, 25}},
      {kWidth, 100, 100, {10, 20, 100, 25}},
      {kHeight, -1, 0, {10, 20, 100, 0}},
      {kHeight, 40, 40, {10, 20, 100, 40}},
  };
  RunInLoop([&] {
    for (const PlaceRow& row : rows) {
      SCOPED_TRACE(std::to_string(row.property) + " <- " + std::to_string(row.written));
      WriteNumber(program::编辑框1, row.property, row.written);
      EXPECT_EQ(ReadNumber(program::编辑框1, row.property), row.read_back);
      EXPECT_EQ(sim().GetGeometry(HandleOf(program::编辑框1)), row.rect);
      // The record must hold the clamped value as well, not the number that was written.
      const window::UnitRecord& r = Record(program::编辑框1);
      EXPECT_EQ((platform::Rect{r.left, r.top, r.width, r.height}), row.rect);
    }
  });
}

TEST_F(CommonProperties, VisibleAndDisabledSetTheFlagAndTheControl) {
  RunInLoop([&] {
    const platform::Handle label = HandleOf(program::标签1);
    WriteNumber(program::标签1, kVisible, 0);
    EXPECT_FALSE(sim().IsVisible(label));
    EXPECT_EQ(ReadNumber(program::标签1, kVisible), 0);
    EXPECT_EQ(Record(program::标签1).flags & window::kFlagVisible, 0u);
    // The value read back is 1, not the 5 that was written, because only the state is kept.
    WriteNumber(program::标签1, kVisible, 5);  // any non-zero value is true
    EXPECT_TRUE(sim().IsVisible(label));
    EXPECT_EQ(ReadNumber(program::标签1, kVisible), 1);

    const platform::Handle box = HandleOf(program::编辑框3);
    // Disabled is the inverse of the enabled state of the control, so writing 0 enables a box that
    // starts out disabled.
    WriteNumber(program::编辑框3, kDisabled, 0);
    EXPECT_TRUE(sim().IsEnabled(box));
    EXPECT_EQ(ReadNumber(program::编辑框3, kDisabled), 0);
    EXPECT_EQ(Record(program::编辑框3).flags & window::kFlagDisabled, 0u);
    // The user can now type into it.
    sim().Play(Input::Type(box, "7"));
    EXPECT_EQ(sim().GetText(box), "7");
    // Focus moves to another box first, so that the one being disabled does not hold it.
    sim().SetFocus(HandleOf(program::编辑框1));
    WriteNumber(program::编辑框3, kDisabled, -1);
    EXPECT_FALSE(sim().IsEnabled(box));
    EXPECT_EQ(ReadNumber(program::编辑框3, kDisabled), 1);
  });
}

TEST_F(CommonProperties, TagIsATextAndMousePointerAByteString) {
  RunInLoop([&] {
    // A tag that was never set and one set to null both read as no text.
    EXPECT_EQ(ReadText(program::按钮1, kTag), std::nullopt);
    WriteText(program::按钮1, kTag, Gbk("备注").c_str());
    EXPECT_EQ(ReadText(program::按钮1, kTag), Gbk("备注"));
    WriteText(program::按钮1, kTag, nullptr);
    EXPECT_EQ(ReadText(program::按钮1, kTag), std::nullopt);

    EXPECT_EQ(ReadBytes(program::标签8, kMousePointer), std::string(4, '\0'));
    // The length is given because the value contains a zero byte; built from the literal alone the
    // string would end after the first byte.
    WriteBytes(program::标签8, kMousePointer, std::string("\x01\x00\x02", 3));
    EXPECT_EQ(ReadBytes(program::标签8, kMousePointer), std::string("\x01\x00\x02", 3));
    // An empty byte string reads back as no value, which differs from the four zero bytes of the
    // initial state.
    WriteBytes(program::标签8, kMousePointer, "");
    EXPECT_EQ(ReadBytes(program::标签8, kMousePointer), std::nullopt);
  });
}

TEST_F(CommonProperties, BeforeTheLoadTheyAnswerFromAndRecordIntoTheUnitRecord) {
  // The hook is set before RunInLoop because it runs during Run, at a point where the controls
  // have no handles yet.
  TestHooks().global_init = [&] {
    ASSERT_EQ(HandleOf(program::编辑框1), 0u);  // not on screen yet
    EXPECT_EQ(ReadNumber(program::编辑框1, kLeft), 88);
    EXPECT_EQ(ReadNumber(program::编辑框1, kTop), 56);
    EXPECT_EQ(ReadNumber(program::编辑框1, kWidth), 72);
    EXPECT_EQ(ReadNumber(program::编辑框1, kHeight), 25);
    EXPECT_EQ(ReadNumber(program::编辑框1, kVisible), 1);
    EXPECT_EQ(ReadNumber(program::编辑框1, kDisabled), 0);
    EXPECT_EQ(ReadNumber(program::编辑框3, kDisabled), 1);
    EXPECT_EQ(ReadText(program::编辑框1, kTag), std::nullopt);
    EXPECT_EQ(ReadBytes(program::编辑框1, kMousePointer), std::string(4, '\0'));
    EXPECT_EQ(ReadNumber(program::kMainWindowUnit, kWidth), 338);

    // Clamping applies without a control too. The later write of 12 replaces this value, and it is
    // 12 that the load must use.
    WriteNumber(program::编辑框1, kLeft, -99999);
    EXPECT_EQ(ReadNumber(program::编辑框1, kLeft), -32627);
    WriteNumber(program::编辑框1, kLeft, 12);
    WriteNumber(program::编辑框1, kWidth, 99);
    WriteNumber(program::编辑框2, kDisabled, 1);
    WriteNumber(program::标签1, kVisible, 0);
    WriteText(program::编辑框1, kTag, "t");
    EXPECT_EQ(ReadNumber(program::编辑框1, kWidth), 99);
    EXPECT_EQ(ReadNumber(program::编辑框2, kDisabled), 1);
  };
  // Only Left and Width were recorded, so Top 56 and Height 25 must come through the load
  // unchanged.
  RunInLoop([&] {
    // The load built the controls from what was recorded.
    EXPECT_EQ(sim().GetGeometry(HandleOf(program::编辑框1)), (platform::Rect{12, 56, 99, 25}));
    EXPECT_FALSE(sim().IsEnabled(HandleOf(program::编辑框2)));
    EXPECT_FALSE(sim().IsVisible(HandleOf(program::标签1)));
    EXPECT_EQ(ReadText(program::编辑框1, kTag), "t");
  });
}

}  // namespace
