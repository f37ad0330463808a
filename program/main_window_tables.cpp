// The main window's tables as data, texts in UTF-8 as they read; they become GBK on the way into
// the description. Change a value here, then rewrite program/main_window.bin with
// make_window_description.
#include "program/main_window_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/common/gbk.h"
#include "program/identifiers.h"
#include "window/button_properties.h"
#include "window/control_types.h"
#include "window/edit_box_properties.h"
#include "window/label_properties.h"
#include "window/logical_font.h"
#include "window/window_data_writer.h"

namespace program {
namespace {

using namespace window;

constexpr std::uint32_t kVisible = kFlagVisible;
constexpr std::uint32_t kDisabled = kFlagDisabled;
constexpr std::uint32_t kTabStop = kFlagTabStop;

// 标签8's two lines of categories, with their runs of spaces and CR LFs.
constexpr const char* kCategoryTable =
    "偏瘦  <18.4            过重  24.0~27.9\r\n"
    "正常  18.5~23.9        肥胖  >=28.0\r\n";

struct ControlRow {
  const char* name;
  std::uint32_t type;
  std::uint32_t id;
  std::int32_t left, top, width, height;
  const char* text;  // a label's or button's caption; an edit box starts empty
  std::uint32_t flags;
};

// In description order: first listed is on top; they are created last to first.
constexpr ControlRow kControls[] = {
    {"按钮1", kTypeButton, 按钮1, 248, 16, 64, 32, "计算", kVisible | kTabStop},
    {"标签8", kTypeLabel, 标签8, 0, 168, 344, 56, kCategoryTable, kVisible},
    {"标签7", kTypeLabel, 标签7, 184, 128, 112, 32, "标准：中国标准", kVisible},
    {"标签6", kTypeLabel, 标签6, 184, 88, 128, 32, "单位：千克 （例：60）", kVisible},
    {"标签5", kTypeLabel, 标签5, 184, 56, 128, 32, "单位：米 （例：1.75）", kVisible},
    {"编辑框3", kTypeEditBox, 编辑框3, 88, 136, 72, 25, "", kVisible | kDisabled | kTabStop},
    {"编辑框2", kTypeEditBox, 编辑框2, 88, 96, 72, 25, "", kVisible | kTabStop},
    {"编辑框1", kTypeEditBox, 编辑框1, 88, 56, 72, 25, "", kVisible | kTabStop},
    {"标签4", kTypeLabel, 标签4, 16, 136, 60, 32, "BMI 数据：", kVisible},
    {"标签3", kTypeLabel, 标签3, 16, 96, 60, 32, "我的体重：", kVisible},
    {"标签2", kTypeLabel, 标签2, 16, 56, 60, 32, "我的身高：", kVisible},
    {"标签1", kTypeLabel, 标签1, 8, 16, 224, 24, "简单的BMI计算工具，免得每次打开网页", kVisible},
};

std::string Gbk(std::string_view utf8) {
  std::optional<std::string> gbk = platform::Utf8ToGbk(utf8);
  if (!gbk) {
    std::fprintf(stderr, "no GBK form for \"%.*s\"\n", static_cast<int>(utf8.size()), utf8.data());
    std::abort();
  }
  return *gbk;
}

// Every record holds its type's defaults but for what is set here; each record is stored whole.
std::string EditBoxRecord(std::uint32_t id) {
  EditBoxProperties p;
  p.border = 5;
  p.max_length = id == 编辑框3 ? 0 : 4;
  return kEditBoxTable.Encode(p);
}

// 16-pixel characters, normal weight, GB2312 character set, no face name. The name field keeps
// the tail of a face name that was cleared, as fonts stored by a designer do; it is ignored.
LogicalFont CategoryFont() {
  LogicalFont font;
  font.height = -16;
  font.weight = 400;
  font.char_set = 134;
  const std::string_view leftovers("\0ahoma", 6);
  std::copy(leftovers.begin(), leftovers.end(), font.face_name.begin());
  return font;
}

std::string LabelRecord(const ControlRow& row) {
  const bool categories = row.id == 标签8;
  LabelProperties p;
  p.caption = Gbk(row.text);
  if (categories) {
    p.effect = 2;
    p.back_color = 0x0000FF00;
    p.word_wrap = true;
    p.font = EncodeFont(CategoryFont());
  }
  return kLabelTable.Encode(p);
}

std::string ButtonRecord(const ControlRow& row) {
  ButtonProperties p;
  p.caption = Gbk(row.text);
  return kButtonTable.Encode(p);
}

// Every unit: no link, no comment, inside the window, no children, the standard pointer, no
// tag, tab order 0.
UnitRecord Unit(std::uint32_t id, std::uint32_t type, std::string name, std::int32_t left,
                std::int32_t top, std::int32_t width, std::int32_t height, std::uint32_t flags) {
  UnitRecord unit;
  unit.id = id;
  unit.type = type;
  unit.name = std::move(name);
  unit.left = left;
  unit.top = top;
  unit.width = width;
  unit.height = height;
  unit.mouse_pointer = std::string(4, '\0');
  unit.flags = flags;
  return unit;
}

}  // namespace

window::WindowDescription MainWindowDescription() {
  WindowDescription window;
  window.id = kMainWindow;

  // Its property record stays empty: every window property has its default.
  UnitRecord own = Unit(kMainWindowUnit, kTypeWindow, "", 50, 50, 338, 237, kVisible);
  own.bindings = {{0, kCreatedOffset}};
  window.units.push_back(own);

  for (const ControlRow& row : kControls) {
    UnitRecord unit =
        Unit(row.id, row.type, Gbk(row.name), row.left, row.top, row.width, row.height, row.flags);
    switch (row.type) {
      case kTypeButton:
        unit.bindings = {{0, kCalculateOffset}};
        unit.properties = ButtonRecord(row);
        break;
      case kTypeLabel:
        unit.properties = LabelRecord(row);
        break;
      case kTypeEditBox:
        unit.properties = EditBoxRecord(row.id);
        break;
    }
    window.units.push_back(unit);
  }
  return window;
}

std::vector<std::uint8_t> MainWindowBlock() {
  const WindowDescription window = MainWindowDescription();
  return WriteWindowData({&window, 1});
}

}  // namespace program
