// The stored position and size of every unit: a window is built from them only while they lie in
// the range the program's own writes keep to; beyond it the description is damaged, and the load
// of the start-up window fails before the window system is asked for anything that large.
#include <string>
#include <vector>

#include "program/identifiers.h"
#include "program/main_window_data.h"
#include "tests/support/sim_program.h"
#include "window/window_data_reader.h"
#include "window/window_data_writer.h"

namespace {

using platform::sim::Input;

using Field = std::int32_t window::UnitRecord::*;
constexpr Field kLeft = &window::UnitRecord::left, kTop = &window::UnitRecord::top;
constexpr Field kWidth = &window::UnitRecord::width, kHeight = &window::UnitRecord::height;

struct Case {
  const char* what;
  std::uint32_t unit;
  Field field;
  std::int32_t value;
  bool loads;
};

const Case kCases[] = {
    // The range itself, on the window and on a control.
    {"window left", program::kMainWindowUnit, kLeft, -32627, true},
    {"window left", program::kMainWindowUnit, kLeft, -32628, false},
    {"window top", program::kMainWindowUnit, kTop, 32627, true},
    {"window top", program::kMainWindowUnit, kTop, 32628, false},
    {"window width", program::kMainWindowUnit, kWidth, 32627, true},
    {"window width", program::kMainWindowUnit, kWidth, 32628, false},
    {"window height", program::kMainWindowUnit, kHeight, 0, true},
    {"window height", program::kMainWindowUnit, kHeight, -1, false},
    {"按钮1 left", program::按钮1, kLeft, 32627, true},
    {"按钮1 left", program::按钮1, kLeft, 32628, false},
    {"按钮1 top", program::按钮1, kTop, -32627, true},
    {"按钮1 top", program::按钮1, kTop, -32628, false},
    {"按钮1 width", program::按钮1, kWidth, 0, true},
    {"按钮1 width", program::按钮1, kWidth, -1, false},
    {"编辑框1 height", program::编辑框1, kHeight, 32627, true},
    {"编辑框1 height", program::编辑框1, kHeight, 32628, false},
    {"标签8 width", program::标签8, kWidth, 32627, true},
    {"标签8 width", program::标签8, kWidth, 32628, false},
    // The centred window's width and height with their top byte 0x80: no arithmetic on them.
    {"window width", program::kMainWindowUnit, kWidth, -2147483310, false},
    {"window height", program::kMainWindowUnit, kHeight, -2147483411, false},
    // A button of 16.7 million pixels (its height's third byte 0xFF).
    {"按钮1 height", program::按钮1, kHeight, 0x00FF0020, false},
};

std::vector<std::uint8_t> WithField(const Case& c) {
  const auto data = program::MainWindowData();
  std::vector<window::WindowDescription> windows = window::ReadWindowData(data).value();
  for (window::UnitRecord& unit : windows[0].units)
    if (unit.id == c.unit) unit.*c.field = c.value;
  return window::WriteWindowData(windows);
}

class StoredGeometry : public testing_support::SimTest {};

TEST_F(StoredGeometry, WindowsAreBuiltOnlyFromPositionsAndSizesInTheWritableRange) {
  const std::string failed =
      testing_support::Gbk("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.value));
    TearDown();
    SetUp();
    const std::vector<std::uint8_t> block = WithField(c);
    frame::ProgramHeader header = testing_support::TestHeader();
    header.window_data = block.data();
    header.window_size = static_cast<std::uint32_t>(block.size());
    bool on_screen = false;
    During([&] {
      on_screen = HandleOf(c.unit) != 0;
      sim().Queue(Input::Key(platform::key::kEscape));
    });
    const int code = Run(header);
    if (c.loads) {
      EXPECT_EQ(code, 0);
      EXPECT_TRUE(on_screen);
      EXPECT_TRUE(sim().boxes.empty());
      continue;
    }
    EXPECT_EQ(code, -1);
    std::vector<std::string> shown;
    for (const platform::sim::BoxRecord& box : sim().boxes) shown.push_back(box.text);
    EXPECT_EQ(shown, std::vector<std::string>{failed});
    // The window system never saw the value: nothing of that size was created.
    for (const std::string& line : sim().trace) {
      if (!line.starts_with("create-")) continue;
      EXPECT_EQ(line.find(std::to_string(c.value)), std::string::npos) << line;
    }
  }
}

}  // namespace
