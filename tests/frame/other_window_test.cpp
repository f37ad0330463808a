// The frame loads any description, not only the calculator's: a window of two controls with
// identifiers, texts and handler offsets of its own, through the same frame and the same services.
#include <algorithm>

#include "frame/process/frame_help.h"
#include "frame/process/program_header.h"
#include "frame/process/message_loop.h"
#include "frame/values/memory.h"
#include "frame/windows/load_window.h"
#include "frame/windows/property_access.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/sim_program.h"
#include "window/control.h"
#include "window/edit_box_properties.h"
#include "window/identifiers.h"
#include "window/label_properties.h"
#include "window/window_data_writer.h"

namespace {

using platform::sim::Input;
using testing_support::Gbk;
using testing_support::Log;

constexpr std::uint32_t kWindow = 0x53020001;
constexpr std::uint32_t kOwnUnit = 0x07020000;
constexpr std::uint32_t kNote = 0x17020004;  // a label
constexpr std::uint32_t kCode = 0x17020006;  // an edit box of two bytes
constexpr std::int32_t kCreatedAt = 40;
constexpr std::int32_t kChangedAt = 7;

window::UnitRecord Unit(std::uint32_t id, std::uint32_t type, std::string name, platform::Rect r,
                        std::uint32_t flags) {
  window::UnitRecord unit;
  unit.id = id;
  unit.type = type;
  unit.name = std::move(name);
  unit.left = r.left;
  unit.top = r.top;
  unit.width = r.width;
  unit.height = r.height;
  unit.flags = flags;
  return unit;
}

std::vector<std::uint8_t> OtherBlock() {
  window::WindowDescription description;
  description.id = kWindow;
  window::UnitRecord own = Unit(kOwnUnit, window::kTypeWindow, "", {0, 0, 200, 120},
                                window::kFlagVisible);
  own.bindings = {{0, kCreatedAt}};
  window::UnitRecord code = Unit(kCode, window::kTypeEditBox, "code", {10, 40, 60, 22},
                                 window::kFlagVisible | window::kFlagTabStop);
  window::EditBoxProperties box;
  box.max_length = 2;
  box.content = "ok";
  code.properties = window::EncodeEditBoxProperties(box);
  code.bindings = {{0, kChangedAt}};
  window::UnitRecord note = Unit(kNote, window::kTypeLabel, "note", {10, 10, 150, 20},
                                 window::kFlagVisible);
  window::LabelProperties label;
  label.caption = Gbk("代码：");
  note.properties = window::EncodeLabelProperties(label);
  description.units = {own, code, note};
  return window::WriteWindowData({&description, 1});
}

void Created() { Log().push_back("created"); }
void Changed() { Log().push_back("changed"); }
constexpr frame::HandlerEntry kHandlers[] = {{kCreatedAt, &Created}, {kChangedAt, &Changed}};

const frame::ProgramHeader& OtherHeader() {
  static const std::vector<std::uint8_t> block = OtherBlock();
  static const frame::ProgramHeader header = [] {
    frame::ProgramHeader h{};
    h.version = 3;
    h.handlers = kHandlers;
    h.window_data = block.data();
    h.window_size = static_cast<std::uint32_t>(block.size());
    return h;
  }();
  return header;
}

template <std::uint32_t kStart>
int OtherEntry() {
  frame::FrameHelp(frame::help::kInitProgram);
  frame::LoadStartWindow(kStart);
  frame::RunMessageLoop();
  return 0;
}

// The caption of a label as a string, through the frame's own service.
std::optional<std::string> CaptionOf(std::uint32_t label) {
  const auto* text = reinterpret_cast<const char*>(
      static_cast<std::uintptr_t>(frame::ReadProperty(kWindow, label, 8, -1)));
  if (text == nullptr) return std::nullopt;
  std::string copy(text);
  frame::FreeMemory(text);
  return copy;
}

class OtherWindow : public testing_support::SimTest {
 protected:
  platform::Handle CodeBox() {
    frame::WindowEntry* window = frame::FindWindow(kWindow);
    frame::UnitEntry* unit = window != nullptr ? frame::FindUnit(*window, kCode) : nullptr;
    return unit != nullptr && unit->control ? unit->control->handle() : 0;
  }
};

TEST_F(OtherWindow, LoadsWithItsOwnIdentifiersTextsAndBindings) {
  std::optional<std::string> caption;
  platform::Handle focus = 0, code = 0;
  std::string typed;
  During([&] {
    caption = CaptionOf(kNote);
    focus = sim().GetFocus();
    code = CodeBox();
    sim().Play(Input::Type(code, "x"));  // "ok" fills the two bytes: refused
    frame::WriteProperty(kWindow, kCode, 14, -1, 3, 0);  // MaxLength 3
    sim().Play(Input::Type(code, "yz"));
    typed = sim().GetText(code);
  });
  sim().Queue(Input::Key(platform::key::kEscape));
  EXPECT_EQ(Run(OtherHeader(), &OtherEntry<kWindow>), 0);

  EXPECT_EQ(caption, Gbk("代码："));
  EXPECT_NE(code, 0u);
  EXPECT_EQ(focus, code);
  EXPECT_EQ(typed, "yok");  // the caret stays at the start, where the load put it
  EXPECT_EQ(Log(), (std::vector<std::string>{"created", "changed"}));
  EXPECT_EQ(std::count_if(sim().trace.begin(), sim().trace.end(),
                          [](const std::string& line) { return line.starts_with("create-control"); }),
            2);
}

TEST_F(OtherWindow, HoldsNothingOfTheCalculatorsWindow) {
  EXPECT_EQ(Run(OtherHeader(), &OtherEntry<program::kMainWindow>), -1);
  ASSERT_EQ(sim().boxes.size(), 1u);
  EXPECT_EQ(sim().boxes[0].text, Gbk("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"));
}

}  // namespace
