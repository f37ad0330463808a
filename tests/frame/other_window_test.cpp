// The frame loads any description, not only the calculator's: a window of two controls with
// identifiers, texts and handler offsets of its own, through the same frame and the same services.
#include <algorithm>

#include "frame/process/frame_help.h"
#include "frame/process/message_loop.h"
#include "frame/process/program_header.h"
#include "frame/values/memory.h"
#include "frame/windows/load_window.h"
#include "frame/windows/property_access.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/sim_program.h"
#include "window/button_properties.h"
#include "window/control.h"
#include "window/control_types.h"
#include "window/edit_box_properties.h"
#include "window/label_properties.h"
#include "window/window_data_writer.h"
#include "window/window_properties.h"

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

// Properties and bindings stay empty, and callers fill them in afterwards where a test needs them.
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

// These two are the only handlers of the program below, so each log entry tells which offset the
// frame called.
void Created() { Log().push_back("created"); }
void Changed() { Log().push_back("changed"); }
// The offsets link a unit's bindings to functions: a binding to 40 calls Created and one to 7
// calls Changed. The table is not in ascending order of offset.
constexpr frame::HandlerEntry kHandlers[] = {{kCreatedAt, &Created}, {kChangedAt, &Changed}};

// A program whose one window is made of these units, the first its own.
struct OtherProgram {
  // The header points into block, so this object must outlive the Run that uses it. A copy would
  // have a block of its own, but its header would still point at the first one's.
  explicit OtherProgram(std::vector<window::UnitRecord> units) {
    window::WindowDescription description;
    description.id = kWindow;
    description.units = std::move(units);
    // The pair is a range of one description, which is written out as bytes; the description
    // itself is not needed after that.
    block = window::WriteWindowData({&description, 1});
    header.version = 3;
    header.handlers = kHandlers;
    header.window_data = block.data();
    header.window_size = static_cast<std::uint32_t>(block.size());
  }
  std::vector<std::uint8_t> block;
  // The braces initialise every field, so those the constructor does not set do not hold leftover
  // values.
  frame::ProgramHeader header{};
};

window::UnitRecord OwnUnit() {
  window::UnitRecord own =
      Unit(kOwnUnit, window::kTypeWindow, "", {0, 0, 200, 120}, window::kFlagVisible);
  // Through this binding the frame calls Created, which the test sees as the "created" entry.
  own.bindings = {{0, kCreatedAt}};
  return own;
}

// A label and an edit box of two bytes, with bindings of their own.
OtherProgram TwoControls() {
  window::UnitRecord code = Unit(kCode, window::kTypeEditBox, "code", {10, 40, 60, 22},
                                 window::kFlagVisible | window::kFlagTabStop);
  window::EditBoxProperties box;
  // The content "ok" is exactly two bytes long, so the box starts full and the next character must
  // be refused until the limit is raised.
  box.max_length = 2;
  box.content = "ok";
  code.properties = window::kEditBoxTable.Encode(box);
  code.bindings = {{0, kChangedAt}};
  window::UnitRecord note =
      Unit(kNote, window::kTypeLabel, "note", {10, 10, 150, 20}, window::kFlagVisible);
  window::LabelProperties label;
  label.caption = Gbk("代码：");
  note.properties = window::kLabelTable.Encode(label);
  return OtherProgram({OwnUnit(), code, note});
}

// The window to load is a template argument, so each instantiation is a plain function without
// parameters or captures. It registers no exit routine, which is why "exit" is missing from the
// logs expected here.
template <std::uint32_t kStart>
int OtherEntry() {
  frame::FrameHelp(frame::help::kInitProgram);
  frame::LoadStartWindow(kStart);
  frame::RunMessageLoop();
  return 0;
}

// The caption of a label as a string, through the frame's own service.
std::optional<std::string> CaptionOf(std::uint32_t label) {
  // The property arrives as a 64-bit number that holds the address of a text handed out to the
  // caller. Null stands for an empty caption and becomes nullopt.
  const auto* text = reinterpret_cast<const char*>(
      static_cast<std::uintptr_t>(frame::ReadProperty(kWindow, label, 8, -1)));
  if (text == nullptr) return std::nullopt;
  // The copy has to be made before the block is given back, since the pointer must not be read
  // after FreeMemory.
  std::string copy(text);
  frame::FreeMemory(text);
  return copy;
}

class OtherWindow : public testing_support::SimTest {
 protected:
  void CloseWindow() {
    frame::WindowEntry* window = frame::FindWindow(kWindow);
    if (window != nullptr) sim().Destroy(window->handle());
  }
  // Gives 0 if the window is not loaded, the unit is not found or its control has not been
  // created, so a caller can ask at any time.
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
  // The body runs while the window is on screen and only stores what it sees; the checks follow
  // after Run. Play is used instead of Queue because the next statements depend on the input
  // having taken effect.
  During([&] {
    caption = CaptionOf(kNote);
    focus = sim().GetFocus();
    code = CodeBox();
    sim().Play(Input::Type(code, "x"));                  // "ok" fills the two bytes: refused
    frame::WriteProperty(kWindow, kCode, 14, -1, 3, 0);  // MaxLength 3
    // With the limit at 3 and "ok" in the box there is room for one byte: y is taken and z is
    // refused.
    sim().Play(Input::Type(code, "yz"));
    typed = sim().GetText(code);
  });
  sim().Queue(Input::Key(platform::key::kEscape));
  const OtherProgram program = TwoControls();
  EXPECT_EQ(Run(program.header, &OtherEntry<kWindow>), 0);

  EXPECT_EQ(caption, Gbk("代码："));
  EXPECT_NE(code, 0u);
  EXPECT_EQ(focus, code);
  EXPECT_EQ(typed, "yok");  // the caret stays at the start, where the load put it
  // Of x, y and z only y was taken, and raising the limit is no change of content, so there is a
  // single "changed".
  EXPECT_EQ(Log(), (std::vector<std::string>{"created", "changed"}));
  // The window's own unit is not a control, so three units give two of these lines.
  EXPECT_EQ(
      std::count_if(sim().trace.begin(), sim().trace.end(),
                    [](const std::string& line) { return line.starts_with("create-control"); }),
      2);
}

TEST_F(OtherWindow, HoldsNothingOfTheCalculatorsWindow) {
  const OtherProgram other = TwoControls();
  // The header describes only kWindow while the entry asks for the calculator's identifier. The
  // load must fail, which shows that windows come from the header alone.
  EXPECT_EQ(Run(other.header, &OtherEntry<program::kMainWindow>), -1);
  ASSERT_EQ(sim().boxes.size(), 1u);
  EXPECT_EQ(sim().boxes[0].text, Gbk("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"));
}

// Every property a program can reach of a control built from an empty record reads, through the
// frame, the default its row gives.
template <typename R>
void ExpectDefaults(std::uint32_t unit, const window::PropertyTable<R>& table) {
  const R defaults;
  for (const window::PropertyRow<R>& row : table.rows()) {
    // These rows cannot be read through the frame, so there is nothing to compare.
    if (row.info.live == window::Live::kNotServed) continue;
    SCOPED_TRACE(row.info.name);
    const std::uint64_t bits = frame::ReadProperty(kWindow, unit, row.info.number, -1);
    const window::PropertyValue expected = row.Get(defaults);
    const auto* block = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(bits));
    if (std::holds_alternative<std::int32_t>(expected)) {
      // The integer is compared as unsigned 32 bits, so the upper half must be zero: a default of
      // -1 has to read as 0x00000000FFFFFFFF.
      EXPECT_EQ(bits, static_cast<std::uint32_t>(window::IntegerOf(expected)));
      // Skips the FreeMemory below, because for an integer the bits are no address.
      continue;
    }
    // An empty text or byte block is handed out as null, not as a block of length zero.
    if (window::StringOf(expected).empty()) {
      EXPECT_EQ(block, nullptr);
    } else if (block == nullptr) {
      ADD_FAILURE() << "null for \"" << window::StringOf(expected) << "\"";
    } else if (std::holds_alternative<window::Text>(expected)) {
      EXPECT_EQ(std::string(block), window::StringOf(expected));
    } else {
      // A byte block starts with two 32-bit numbers, a one and the length, so the data begins at
      // offset 8. Passing the length keeps zero bytes inside the data.
      EXPECT_EQ(std::string(block + 8, frame::BlockCount(block)), window::StringOf(expected));
    }
    // A null from an empty value may be passed as well, since FreeMemory ignores it.
    frame::FreeMemory(block);
  }
}

TEST_F(OtherWindow, ControlsOfEmptyRecordsServeTheDefaultsOfTheirTables) {
  constexpr std::uint32_t kButton = 0x17020009;
  // No properties are encoded for these units and their flags are 0, so whatever is read can come
  // only from the defaults.
  const OtherProgram program({OwnUnit(), Unit(kCode, window::kTypeEditBox, "", {10, 40, 60, 22}, 0),
                              Unit(kNote, window::kTypeLabel, "", {10, 10, 150, 20}, 0),
                              Unit(kButton, window::kTypeButton, "", {80, 40, 60, 22}, 0)});
  During([&] {
    ExpectDefaults(kOwnUnit, window::kWindowTable);
    ExpectDefaults(kCode, window::kEditBoxTable);
    ExpectDefaults(kNote, window::kLabelTable);
    ExpectDefaults(kButton, window::kButtonTable);
    // No Escape is queued in this test, so the body itself must end the window, and only after the
    // last read.
    CloseWindow();
  });
  EXPECT_EQ(Run(program.header, &OtherEntry<kWindow>), 0);
}

}  // namespace
