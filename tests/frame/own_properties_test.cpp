// The own properties of labels and the button, and the window's caption: what is stored is read
// back, and a write reaches the screen as a repaint, a restyle or a new text.
#include <algorithm>

#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/property_calls.h"
#include "tests/support/sim_program.h"
#include "window/button_properties.h"
#include "window/label_properties.h"

namespace {

using platform::sim::Input;
using platform::sim::PaintCall;
using namespace testing_support;

// Label and button properties by their names.
consteval std::int32_t L(std::string_view name) { return window::kLabelTable.Number(name); }
// Being consteval, the lookup happens while compiling, so the name has to be a constant and the
// running test sees only the number.
consteval std::int32_t B(std::string_view name) { return window::kButtonTable.Number(name); }

class OwnProperties : public SimTest {
 protected:
  // During only stores the body; it runs inside Run, before this function returns, so the body may
  // capture the caller's locals by reference. The Escape then closes the window and ends the loop.
  void RunInLoop(std::function<void()> body) {
    During(std::move(body));
    sim().Queue(Input::Key(platform::key::kEscape));
    ASSERT_EQ(Run(), 0);
  }
  // Each call paints the unit afresh and keeps the calls of one kind in the order they were drawn.
  std::vector<PaintCall> Drawn(std::uint32_t unit, PaintCall::Kind kind) {
    std::vector<PaintCall> calls = sim().PaintNow(HandleOf(unit));
    std::erase_if(calls, [&](const PaintCall& c) { return c.kind != kind; });
    return calls;
  }
  // The search starts at a trace length noted before the write, so earlier repaints do not count.
  // Whole lines are compared, so handle 1 is not mistaken for handle 12.
  bool Invalidated(std::uint32_t unit, std::size_t since) {
    const std::string line = "invalidate #" + std::to_string(HandleOf(unit));
    return std::find(sim().trace.begin() + static_cast<long>(since), sim().trace.end(), line) !=
           sim().trace.end();
  }
};

TEST_F(OwnProperties, LabelsReadTheirStoredValues) {
  RunInLoop([&] {
    EXPECT_EQ(ReadText(program::标签7, L("Caption")), Gbk("标准：中国标准"));
    EXPECT_EQ(ReadNumber(program::标签8, L("Effect")), 2);
    EXPECT_EQ(ReadNumber(program::标签8, L("BackColor")), 0x0000FF00);
    // The value is too large for a signed 32-bit integer, so the same bits are compared as a
    // negative number.
    EXPECT_EQ(ReadNumber(program::标签1, L("BackColor")), static_cast<std::int32_t>(0xFF000000));
    EXPECT_EQ(ReadNumber(program::标签8, L("WordWrap")), 1);
    EXPECT_EQ(ReadNumber(program::标签1, L("VerticalAlignment")), 1);
    EXPECT_EQ(ReadNumber(program::标签1, L("GradientBorderWidth")), 8);
    EXPECT_EQ(ReadNumber(program::标签1, L("GradientBorderColor2")), 0x00FFFFFF);
    const std::optional<std::string> font = ReadBytes(program::标签8, L("Font"));
    // A failed ASSERT leaves only this lambda, which is enough to protect the reads of the font
    // below.
    ASSERT_TRUE(font.has_value());
    ASSERT_EQ(font->size(), 60u);
    // The length is given explicitly. Read as a little-endian number, F0 FF FF FF is 0xFFFFFFF0,
    // that is -16.
    EXPECT_EQ(font->substr(0, 4), std::string("\xF0\xFF\xFF\xFF", 4));  // height -16
    // A label without a font of its own reads as nothing, not as 60 zero bytes.
    EXPECT_EQ(ReadBytes(program::标签1, L("Font")), std::nullopt);
  });
}

struct LabelRow {
  std::int32_t property;
  std::int32_t written;
  std::int32_t read_back;
};

TEST_F(OwnProperties, LabelWritesAreClampedStoredAndRepainted) {
  // Values outside a range go to its nearer end: Effect 9 reads back as 3 and -1 as 0. The
  // negative GradientBorderWidth and the colours are kept as written.
  const LabelRow rows[] = {
      {L("Effect"), 9, 3},
      {L("Effect"), -1, 0},
      {L("Border"), 7, 6},
      {L("Alignment"), 3, 2},
      {L("VerticalAlignment"), -4, 0},
      {L("WordWrap"), 9, 1},
      {L("GradientBorderWidth"), -3, -3},
      {L("TextColor"), 0x00112233, 0x00112233},
      {L("GradientBackColor1"), 0x00445566, 0x00445566},
      {L("PictureMode"), 4, 4},
  };
  RunInLoop([&] {
    for (const LabelRow& row : rows) {
      SCOPED_TRACE(row.property);
      // Taken anew for each row, so each write has to cause a repaint of its own.
      const std::size_t mark = sim().trace.size();
      WriteNumber(program::标签2, row.property, row.written);
      EXPECT_EQ(ReadNumber(program::标签2, row.property), row.read_back);
      EXPECT_TRUE(Invalidated(program::标签2, mark));
    }
  });
}

TEST_F(OwnProperties, ALabelPaintsWhatWasWritten) {
  RunInLoop([&] {
    WriteText(program::标签2, L("Caption"), Gbk("体重").c_str());
    // Background and text get different colours, so a mix-up of the two would show in the paint
    // calls.
    WriteNumber(program::标签2, L("BackColor"), 0x000000FF);
    WriteNumber(program::标签2, L("TextColor"), 0x00FF0000);
    WriteNumber(program::标签2, L("Alignment"), 2);
    // Only the first four bytes are set and the other 56 stay zero. E2 FF FF FF is 0xFFFFFFE2 in
    // little-endian order, and 0x100 - 0xE2 = 30 gives the height of -30.
    std::string font(60, '\0');
    font[0] = '\xE2';  // height -30
    font[1] = font[2] = font[3] = '\xFF';
    WriteBytes(program::标签2, L("Font"), font);
    EXPECT_EQ(ReadBytes(program::标签2, L("Font")), font);

    const std::vector<PaintCall> texts = Drawn(program::标签2, PaintCall::Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, Gbk("体重"));
    EXPECT_EQ(texts[0].color, 0x00FF0000u);
    EXPECT_EQ(texts[0].format.horizontal, platform::HorizontalAlignment::kRight);
    EXPECT_FALSE(texts[0].font.is_default);
    EXPECT_EQ(texts[0].font.height, -30);
    // at() throws if nothing was filled, where an index would read past the end of an empty
    // vector.
    EXPECT_EQ(Drawn(program::标签2, PaintCall::Kind::kFill).at(0).color, 0x000000FFu);

    // Writing null clears the caption: it then reads as nothing, and painting draws no text at all
    // instead of an empty one.
    WriteText(program::标签2, L("Caption"), nullptr);
    EXPECT_EQ(ReadText(program::标签2, L("Caption")), std::nullopt);
    EXPECT_TRUE(Drawn(program::标签2, PaintCall::Kind::kText).empty());
  });
}

TEST_F(OwnProperties, TheButtonsCaptionIsItsTextAndItsStyleFollowsTheWrites) {
  bool clicked_by_enter = false;
  TestHooks().clicked = [&] { clicked_by_enter = true; };
  During([&] {
    const platform::Handle button = HandleOf(program::按钮1);
    EXPECT_EQ(ReadText(program::按钮1, B("Caption")), Gbk("计算"));
    WriteText(program::按钮1, B("Caption"), Gbk("算").c_str());
    EXPECT_EQ(sim().GetText(button), Gbk("算"));
    EXPECT_EQ(ReadText(program::按钮1, B("Caption")), Gbk("算"));

    // 9 is cut to 2, which is right-aligned; 0 is the top; and button type 4 is cut to 1, the
    // default push button.
    WriteNumber(program::按钮1, B("Alignment"), 9);
    WriteNumber(program::按钮1, B("VerticalAlignment"), 0);
    WriteNumber(program::按钮1, B("ButtonType"), 4);
    EXPECT_EQ(ReadNumber(program::按钮1, B("Alignment")), 2);
    EXPECT_EQ(ReadNumber(program::按钮1, B("ButtonType")), 1);
    // Read after the writes, so it shows the style the control ended up with.
    const platform::ButtonStyle& style = sim().Find(button)->style.button;
    EXPECT_EQ(style.horizontal, platform::HorizontalAlignment::kRight);
    EXPECT_EQ(style.vertical, platform::VerticalAlignment::kTop);
    EXPECT_TRUE(style.default_button);
    // The writes above restyle the button, and its tab stop must survive that.
    EXPECT_TRUE(sim().Find(button)->style.tab_stop);

    WriteBytes(program::按钮1, B("Picture"), "pic");
    EXPECT_EQ(ReadBytes(program::按钮1, B("Picture")), "pic");
    EXPECT_EQ(ReadBytes(program::按钮1, B("Font")), std::nullopt);
  });
  // A default push button now takes Enter in the first box.
  sim().Queue(Input::Key(platform::key::kReturn));
  // Queued after Enter, so the click is handled while the window still exists.
  sim().Queue(Input::Key(platform::key::kEscape));
  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(clicked_by_enter);
}

TEST_F(OwnProperties, TheWindowsCaptionIsItsTitle) {
  RunInLoop([&] {
    const platform::Handle window = HandleOf(program::kMainWindowUnit);
    // The title starts out empty and so reads as nothing. The later checks look both at the window
    // system's text and at the property, which must agree.
    EXPECT_EQ(ReadText(program::kMainWindowUnit, 8), std::nullopt);
    WriteText(program::kMainWindowUnit, 8, Gbk("体重指数").c_str());
    EXPECT_EQ(sim().GetText(window), Gbk("体重指数"));
    EXPECT_EQ(ReadText(program::kMainWindowUnit, 8), Gbk("体重指数"));
  });
}

}  // namespace
