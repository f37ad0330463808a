// The EditBox property table.
#include "tests/support/edit_box_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "frame/windows/window_table.h"
#include "tests/support/property_calls.h"
#include "window/control.h"
#include "window/edit_box_properties.h"
#include "program/identifiers.h"

namespace platform {
// Readable failures for the style comparisons.
void PrintTo(const EditStyle& s, std::ostream* os) {
  *os << "{border " << s.border << ", text " << std::hex << s.text_color << ", back "
      << s.back_color << std::dec << ", font " << (s.font.is_default ? "default" : "logical")
      << " h" << s.font.height << " w" << s.font.weight << (s.font.italic ? " italic" : "") << " '"
      << s.font.face << "', hide-selection " << s.hide_selection << ", multi-line " << s.multi_line
      << ", scroll-bars " << s.scroll_bars << ", alignment " << static_cast<int>(s.alignment)
      << ", read-only " << s.read_only << ", password " << s.password << " '" << s.password_char
      << "', case " << s.case_conversion << ", max " << s.max_bytes << "}";
}
void PrintTo(const Selection& s, std::ostream* os) {
  *os << "{" << s.start << ", " << s.length << "}";
}
void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.left << "," << r.top << "," << r.width << "x" << r.height;
}
}  // namespace platform

namespace testing_support {
namespace {

using P = window::EditBoxProperty;
using platform::EditStyle;
using platform::HorizontalAlignment;

constexpr std::uint32_t kBox = program::编辑框2;
constexpr int kStoredHeight = 25;

// A value as written or as expected back: a number, a text (null allowed) or a byte string.
struct Value {
  enum class Kind { kNumber, kText, kBytes } kind = Kind::kNumber;
  std::int32_t number = 0;
  const char* text = nullptr;
  std::string bytes;
};
Value N(std::int32_t n) { return {Value::Kind::kNumber, n, nullptr, {}}; }
Value T(const char* text) { return {Value::Kind::kText, 0, text, {}}; }
Value B(std::string bytes) { return {Value::Kind::kBytes, 0, nullptr, std::move(bytes)}; }

std::int32_t Id(P property) { return static_cast<std::int32_t>(property); }

void Write(P property, const Value& v) {
  switch (v.kind) {
    case Value::Kind::kNumber:
      return WriteNumber(kBox, Id(property), v.number);
    case Value::Kind::kText:
      return WriteText(kBox, Id(property), v.text);
    case Value::Kind::kBytes:
      return WriteBytes(kBox, Id(property), v.bytes);
  }
}

void ExpectRead(P property, const Value& v) {
  switch (v.kind) {
    case Value::Kind::kNumber:
      EXPECT_EQ(ReadNumber(kBox, Id(property)), v.number);
      return;
    case Value::Kind::kText:
      EXPECT_EQ(ReadText(kBox, Id(property)),
                v.text != nullptr ? std::optional<std::string>(v.text) : std::nullopt);
      return;
    case Value::Kind::kBytes:
      EXPECT_EQ(ReadBytes(kBox, Id(property)),
                v.bytes.empty() ? std::nullopt : std::optional<std::string>(v.bytes));
      return;
  }
}

platform::Handle Handle(std::uint32_t unit_id) {
  frame::WindowEntry* window = frame::FindWindow(program::kMainWindow);
  frame::UnitEntry* unit = window != nullptr ? frame::FindUnit(*window, unit_id) : nullptr;
  return unit != nullptr && unit->control ? unit->control->handle() : 0;
}

// A 60-byte logical font: height -30, weight 700, italic, face "Sans"; the character set and the
// rest are not carried over to the platform's font.
std::string BoldFont() {
  std::string bytes;
  auto i32 = [&](std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
  };
  for (std::int32_t v : {-30, 0, 0, 0, 700}) i32(v);
  for (int v : {1, 0, 0, 134, 3, 2, 1, 49}) bytes.push_back(static_cast<char>(v));
  std::string face = "Sans";
  face.resize(32, '\0');
  return bytes + face;
}

platform::Font BoldPlatformFont() {
  platform::Font font;
  font.is_default = false;
  font.height = -30;
  font.weight = 700;
  font.italic = true;
  font.face = "Sans";
  return font;
}

struct StyleRow {
  const char* name;
  P property;
  Value written;
  Value read_back;
  std::function<void(EditStyle&)> change;  // what the write does to the box's style
};

std::vector<StyleRow> StyleRows() {
  platform::Platform& platform = platform::Current();
  const platform::Color window_text = platform.SystemColor(platform::SystemColorIndex::kWindowText);
  auto none = [](EditStyle&) {};
  return {
      {"border none", P::kBorder, N(0), N(0), [](EditStyle& s) { s.border = 0; }},
      {"border above 5 clamped", P::kBorder, N(9), N(5), [](EditStyle& s) { s.border = 5; }},
      {"border below 0 clamped", P::kBorder, N(-3), N(0), [](EditStyle& s) { s.border = 0; }},
      {"text colour", P::kTextColor, N(0x000000FF), N(0x000000FF),
       [](EditStyle& s) { s.text_color = 0x0000FF; }},
      {"text colour system default", P::kTextColor, N(static_cast<std::int32_t>(0xFF000000)),
       N(static_cast<std::int32_t>(0xFF000000)), [=](EditStyle& s) { s.text_color = window_text; }},
      {"back colour", P::kBackColor, N(0x0000FF00), N(0x0000FF00),
       [](EditStyle& s) { s.back_color = 0x00FF00; }},
      {"hide selection off", P::kHideSelection, N(0), N(0),
       [](EditStyle& s) { s.hide_selection = false; }},
      {"hide selection any non-zero is true", P::kHideSelection, N(7), N(1),
       [](EditStyle& s) { s.hide_selection = true; }},
      {"max length", P::kMaxLength, N(2), N(2), [](EditStyle& s) { s.max_bytes = 2; }},
      {"max length negative counts as 0", P::kMaxLength, N(-5), N(0),
       [](EditStyle& s) { s.max_bytes = 0; }},
      {"max length back to 4", P::kMaxLength, N(4), N(4), [](EditStyle& s) { s.max_bytes = 4; }},
      {"scroll bars clamped, none on a single line", P::kScrollBars, N(7), N(3), none},
      {"multi-line shows the scroll bars", P::kMultiLine, N(1), N(1),
       [](EditStyle& s) {
         s.multi_line = true;
         s.scroll_bars = 3;
       }},
      {"single line again", P::kMultiLine, N(0), N(0),
       [](EditStyle& s) {
         s.multi_line = false;
         s.scroll_bars = 0;
       }},
      {"scroll bars below 0 clamped", P::kScrollBars, N(-2), N(0), none},
      {"alignment clamped to right", P::kAlignment, N(5), N(2),
       [](EditStyle& s) { s.alignment = HorizontalAlignment::kRight; }},
      {"alignment centre", P::kAlignment, N(1), N(1),
       [](EditStyle& s) { s.alignment = HorizontalAlignment::kCenter; }},
      {"input mode read-only", P::kInputMode, N(1), N(1), [](EditStyle& s) { s.read_only = true; }},
      {"input mode password", P::kInputMode, N(2), N(2),
       [](EditStyle& s) {
         s.read_only = false;
         s.password = true;
       }},
      {"input mode clamped to 11, no filter", P::kInputMode, N(20), N(11),
       [](EditStyle& s) { s.password = false; }},
      {"input mode everything", P::kInputMode, N(0), N(0), none},
      {"password character", P::kPasswordChar, T("#"), T("#"),
       [](EditStyle& s) { s.password_char = '#'; }},
      {"password character is the first byte", P::kPasswordChar, T("xyz"), T("x"),
       [](EditStyle& s) { s.password_char = 'x'; }},
      {"password character null", P::kPasswordChar, T(nullptr), T(nullptr),
       [](EditStyle& s) { s.password_char = '\0'; }},
      {"password character back to *", P::kPasswordChar, T("*"), T("*"),
       [](EditStyle& s) { s.password_char = '*'; }},
      {"case conversion upper", P::kCaseConversion, N(2), N(2),
       [](EditStyle& s) { s.case_conversion = 2; }},
      {"case conversion clamped", P::kCaseConversion, N(9), N(2), none},
      {"case conversion below 0 clamped", P::kCaseConversion, N(-1), N(0),
       [](EditStyle& s) { s.case_conversion = 0; }},
      {"spin button clamped", P::kSpinButton, N(5), N(2), none},
      {"spin minimum", P::kSpinMin, N(-10), N(-10), none},
      {"spin maximum", P::kSpinMax, N(50), N(50), none},
      {"bind source", P::kBindSource, T("src"), T("src"), none},
      {"bind field", P::kBindField, T("field"), T("field"), none},
      {"bind field emptied", P::kBindField, T(nullptr), T(nullptr), none},
      {"font", P::kFont, B(BoldFont()), B(BoldFont()),
       [](EditStyle& s) { s.font = BoldPlatformFont(); }},
      {"default font again", P::kFont, B(""), B(""), [](EditStyle& s) { s.font = {}; }},
  };
}

}  // namespace

void CheckEditBoxStyleTable(ControlProbe& probe) {
  platform::Platform& platform = platform::Current();
  const platform::Handle box = Handle(kBox);
  const platform::Handle window = Handle(program::kMainWindowUnit);
  ASSERT_NE(box, 0u);
  WriteText(kBox, Id(P::kContent), "1.7");
  platform.SetFocus(box);

  for (const StyleRow& row : StyleRows()) {
    SCOPED_TRACE(row.name);
    const platform::ControlStyle before = probe.StyleOf(box);
    const platform::Rect geometry = platform.GetGeometry(box);
    const std::vector<platform::Handle> stacking = probe.Stacking(window);

    Write(row.property, row.written);
    ExpectRead(row.property, row.read_back);

    platform::ControlStyle expected = before;
    row.change(expected.edit);
    const platform::ControlStyle after = probe.StyleOf(box);
    EXPECT_EQ(after.edit, expected.edit);
    EXPECT_EQ(after.kind, platform::ControlKind::kEditBox);
    EXPECT_EQ(after.disabled, before.disabled);
    EXPECT_EQ(after.tab_stop, before.tab_stop);

    // What a restyle must keep.
    platform::Rect expected_geometry = geometry;
    if (row.property == P::kFont)  // the height rule applies again with the new font
      expected_geometry.height =
          std::max(kStoredHeight,
                   platform.CharacterHeight(expected.edit.font) + 2 * platform.EdgeThickness());
    EXPECT_EQ(platform.GetGeometry(box), expected_geometry);
    EXPECT_EQ(platform.GetText(box), "1.7");
    EXPECT_TRUE(platform.IsVisible(box));
    EXPECT_TRUE(platform.IsEnabled(box));
    EXPECT_EQ(platform.GetFocus(), box);
    EXPECT_EQ(probe.Stacking(window), stacking);
  }
}

namespace {

struct TextRow {
  const char* name;
  P property;
  Value written;
  std::string text;                              // the box's text afterwards
  std::optional<platform::Selection> selection;  // its selection afterwards, where it is defined
  std::vector<std::pair<P, Value>> reads;
};

}  // namespace

void CheckEditBoxTextTable() {
  platform::Platform& platform = platform::Current();
  const platform::Handle box = Handle(kBox);
  ASSERT_NE(box, 0u);
  const TextRow rows[] = {
      {"content beyond the limit of 4 is taken whole",
       P::kContent,
       T("abcdef"),
       "abcdef",
       {},
       {{P::kContent, T("abcdef")}}},
      {"selection start",
       P::kSelStart,
       N(2),
       "abcdef",
       platform::Selection{2, 0},
       {{P::kSelStart, N(2)}, {P::kSelLength, N(0)}, {P::kSelText, T(nullptr)}}},
      {"selection length",
       P::kSelLength,
       N(3),
       "abcdef",
       platform::Selection{2, 3},
       {{P::kSelLength, N(3)}, {P::kSelText, T("cde")}}},
      {"moving the start keeps the length where it fits",
       P::kSelStart,
       N(4),
       "abcdef",
       platform::Selection{4, 2},
       {{P::kSelText, T("ef")}}},
      {"start -1 is after the last character",
       P::kSelStart,
       N(-1),
       "abcdef",
       platform::Selection{6, 0},
       {{P::kSelStart, N(6)}}},
      {"start beyond the end", P::kSelStart, N(100), "abcdef", platform::Selection{6, 0}, {}},
      {"start below -1", P::kSelStart, N(-7), "abcdef", platform::Selection{0, 0}, {}},
      {"length -1 selects everything",
       P::kSelLength,
       N(-1),
       "abcdef",
       platform::Selection{0, 6},
       {{P::kSelText, T("abcdef")}}},
      {"length beyond the end", P::kSelLength, N(100), "abcdef", platform::Selection{0, 6}, {}},
      {"selected text replaced",
       P::kSelText,
       T("XY"),
       "XY",
       platform::Selection{2, 0},
       {{P::kContent, T("XY")}}},
      {"selection inside", P::kSelStart, N(1), "XY", platform::Selection{1, 0}, {}},
      {"of one byte",
       P::kSelLength,
       N(1),
       "XY",
       platform::Selection{1, 1},
       {{P::kSelText, T("Y")}}},
      {"replaced by a GBK character",
       P::kSelText,
       T("\xC9\xED"),
       "X\xC9\xED",  // 身
       platform::Selection{3, 0},
       {{P::kContent, T("X\xC9\xED")}}},
      {"null inserts nothing", P::kSelText, T(nullptr), "X\xC9\xED", platform::Selection{3, 0}, {}},
      {"content null empties the box",
       P::kContent,
       T(nullptr),
       "",
       {},
       {{P::kContent, T(nullptr)}, {P::kSelText, T(nullptr)}}},
      {"content again", P::kContent, T("1.75"), "1.75", {}, {{P::kContent, T("1.75")}}},
      {"content empty text empties the box",
       P::kContent,
       T(""),
       "",
       {},
       {{P::kContent, T(nullptr)}}},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.name);
    Write(row.property, row.written);
    EXPECT_EQ(platform.GetText(box), row.text);
    if (row.selection) {
      EXPECT_EQ(platform.GetSelection(box), *row.selection);
    }
    for (const auto& [property, value] : row.reads) ExpectRead(property, value);
  }
}

}  // namespace testing_support
