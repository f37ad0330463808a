// The byte limit of the two input boxes on the Qt backend: at most four bytes of GBK however the
// user enters them (committed by an input method, pasted, set by assistive technology, and mixed
// with typing; typing alone is in tests/behaviour/keyboard_test.cpp), never a control or
// invisible format character the box would not show, while text that the program writes is kept
// whole.
#include "program/identifiers.h"
#include "tests/frame_qt/qt_program.h"
#include "tests/support/property_calls.h"
#include "window/edit_box_properties.h"

namespace {

using testing_support::Gbk;

constexpr std::int32_t kContent = window::kEditBoxTable.Number("Content");

class QtInputLimit : public testing_support::QtProgramTest {
 protected:
  // "type:", "commit:" (an input method), "paste:" or "assist:" (assistive technology sets the
  // whole text), then the UTF-8 text.
  void Enter(std::uint32_t box, const std::string& input) {
    const std::size_t colon = input.find(':');
    const std::string how = input.substr(0, colon);
    const std::string text = input.substr(colon + 1);
    const platform::Handle handle = HandleOf(box);
    if (how == "type") {
      driver().TypeText(handle, text);
    } else if (how == "commit") {
      driver().CommitInputMethod(handle, text);
    } else if (how == "assist") {
      driver().SetTextAsAssistant(handle, text);
    } else {
      driver().SetClipboardText(text);
      driver().PressKey(handle, "Ctrl+V");
    }
  }
};

TEST_F(QtInputLimit, TheUserEntersAtMostFourBytesHoweverTheTextArrives) {
  struct Case {
    std::uint32_t box;
    std::vector<std::string> inputs;
    const char* shown;  // UTF-8
  };
  const Case cases[] = {
      {program::编辑框1, {"commit:身高"}, "身高"},
      {program::编辑框2, {"commit:身高体重"}, "身高"},
      {program::编辑框1, {"type:1", "commit:身高"}, "1身"},
      {program::编辑框1, {"commit:身", "type:123"}, "身12"},
      {program::编辑框2, {"paste:123456"}, "1234"},
      {program::编辑框1, {"paste:身高体重"}, "身高"},
      {program::编辑框1, {"type:1", "paste:身高"}, "1身"},
      {program::编辑框2, {"type:1234", "paste:5", "commit:6", "type:7"}, "1234"},
      {program::编辑框1, {"assist:一二三"}, "一二"},
      {program::编辑框1, {"type:12", "assist:1.755"}, "1.75"},
      // Control characters are never stored; a line break or a tab ends a text put in whole.
      // (Octal escapes: \001 and \002, \010 backspace, \033 Esc, \177 delete.)
      {program::编辑框1, {"paste:\001\002\0331.7"}, "1.7"},
      {program::编辑框1, {"paste:1\177.\01075"}, "1.75"},
      {program::编辑框2, {"paste:6\t0"}, "6"},
      {program::编辑框2, {"paste:60\r\n7"}, "60"},
      {program::编辑框1, {"commit:\0331\0012"}, "12"},
      {program::编辑框1, {"type:\001\0331"}, "1"},
      {program::编辑框1, {"assist:\001\002\0331.7"}, "1.7"},
      {program::编辑框2, {"assist:6\n0"}, "6"},
      {program::编辑框2, {"commit:6\n0"}, "6"},
      // Invisible format characters are left out like control characters (a zero-width space,
      // a byte order mark, a left-to-right mark).
      {program::编辑框1, {"paste:\u200B1.7"}, "1.7"},
      {program::编辑框2, {"commit:\uFEFF60"}, "60"},
      {program::编辑框1, {"assist:\u200E1.7"}, "1.7"},
  };
  std::vector<std::string> shown;
  OnScreen([&] {
    for (const Case& c : cases) {
      testing_support::WriteText(c.box, kContent, nullptr);
      driver().Click(HandleOf(c.box));
      for (const std::string& input : c.inputs) Enter(c.box, input);
      shown.push_back(TextOf(c.box));
    }
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(cases[i].inputs.back());
    EXPECT_EQ(shown[i], cases[i].shown);
  }
}

TEST_F(QtInputLimit, TextThatTheProgramWritesIsKeptWholeAndTheUserCannotLengthenIt) {
  const std::string written = Gbk("1.750000身高");
  std::optional<std::string> read_back;
  std::string shown_after_write, shown_after_typing;
  OnScreen([&] {
    testing_support::WriteText(program::编辑框1, kContent, written.c_str());
    read_back = testing_support::ReadText(program::编辑框1, kContent);
    shown_after_write = TextOf(program::编辑框1);
    driver().PressKey(MainWindow(), "End");
    driver().TypeText(MainWindow(), "9");
    driver().CommitInputMethod(MainWindow(), "重");
    shown_after_typing = TextOf(program::编辑框1);
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(read_back, written);
  EXPECT_EQ(shown_after_write, "1.750000身高");
  EXPECT_EQ(shown_after_typing, "1.750000身高");
}

}  // namespace
