// The EditBox property table.
#include "tests/support/edit_box_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "frame/windows/window_table.h"
#include "program/identifiers.h"
#include "tests/support/property_calls.h"
#include "window/control.h"
#include "window/edit_box_properties.h"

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

// An edit box property by its name.
consteval std::int32_t E(std::string_view name) { return window::kEditBoxTable.Number(name); }
using platform::EditStyle;
using platform::HorizontalAlignment;

// Write and ExpectRead go to this one box, so the rows of both tables act on the same control.
constexpr std::uint32_t kBox = program::编辑框2;
// The least height the box may have after a font change; CheckEditBoxStyleTable takes the larger
// of this and the height the font needs.
constexpr int kStoredHeight = 25;

// A value as written or as expected back: a number, a text (null allowed) or a byte string.
struct Value {
  // Selects which of the fields below counts; the others keep their defaults. N, T and B build one
  // value of each kind.
  enum class Kind { kNumber, kText, kBytes } kind = Kind::kNumber;
  std::int32_t number = 0;
  const char* text = nullptr;
  std::string bytes;
};
Value N(std::int32_t n) { return {Value::Kind::kNumber, n, nullptr, {}}; }
Value T(const char* text) { return {Value::Kind::kText, 0, text, {}}; }
Value B(std::string bytes) { return {Value::Kind::kBytes, 0, nullptr, std::move(bytes)}; }

// The kind picks the typed writer, so a row must use the kind that its property takes.
void Write(std::int32_t property, const Value& v) {
  switch (v.kind) {
    case Value::Kind::kNumber:
      return WriteNumber(kBox, property, v.number);
    case Value::Kind::kText:
      return WriteText(kBox, property, v.text);
    case Value::Kind::kBytes:
      return WriteBytes(kBox, property, v.bytes);
  }
}

// Null and empty differ for texts but not for byte strings: T(nullptr) expects no value and T("")
// would expect an empty text, while B("") expects no value at all.
void ExpectRead(std::int32_t property, const Value& v) {
  switch (v.kind) {
    case Value::Kind::kNumber:
      EXPECT_EQ(ReadNumber(kBox, property), v.number);
      return;
    case Value::Kind::kText:
      EXPECT_EQ(ReadText(kBox, property),
                v.text != nullptr ? std::optional<std::string>(v.text) : std::nullopt);
      return;
    case Value::Kind::kBytes:
      EXPECT_EQ(ReadBytes(kBox, property),
                v.bytes.empty() ? std::nullopt : std::optional<std::string>(v.bytes));
      return;
  }
}

// Finds the platform handle through the frame's window table, and gives 0 when the window, the
// unit or its control does not exist. Callers check the box's handle before they use it.
platform::Handle Handle(std::uint32_t unit_id) {
  frame::WindowEntry* window = frame::FindWindow(program::kMainWindow);
  frame::UnitEntry* unit = window != nullptr ? frame::FindUnit(*window, unit_id) : nullptr;
  return unit != nullptr && unit->control ? unit->control->handle() : 0;
}

// A 60-byte logical font: height -30, weight 700, italic, face "Sans"; the character set and the
// rest are not carried over to the platform's font.
std::string BoldFont() {
  std::string bytes;
  // Appends the low byte first: -30 is 0xFFFFFFE2 and becomes E2 FF FF FF. The cast to unsigned
  // keeps the shifts free of the sign.
  auto i32 = [&](std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
  };
  // Five 4-byte numbers, the height first and the weight last, make 20 bytes. The eight single
  // bytes that follow start with the italic flag, and the face name fills the last 32: 20 + 8 + 32
  // = 60.
  for (std::int32_t v : {-30, 0, 0, 0, 700}) i32(v);
  for (int v : {1, 0, 0, 134, 3, 2, 1, 49}) bytes.push_back(static_cast<char>(v));
  std::string face = "Sans";
  // The face field has a fixed width, so the name is filled up with zero bytes; the byte string is
  // read back and compared whole, padding included.
  face.resize(32, '\0');
  return bytes + face;
}

// What the platform should hold after BoldFont is written. The two must be changed together, or
// the font row fails.
platform::Font BoldPlatformFont() {
  platform::Font font;
  font.is_default = false;
  font.height = -30;
  font.weight = 700;
  font.italic = true;
  font.face = "Sans";
  return font;
}

// One write and its two visible results: the value the property reads back, which may be clamped,
// and the change to the platform's style, which may be nothing.
struct StyleRow {
  const char* name;
  std::int32_t property;
  Value written;
  Value read_back;
  std::function<void(EditStyle&)> change;  // what the write does to the box's style
};

std::vector<StyleRow> StyleRows() {
  platform::Platform& platform = platform::Current();
  // Writing 0xFF000000 as the text colour reads back unchanged, but the style must hold the actual
  // system colour. It is looked up here and captured by value, since the row's function outlives
  // this call.
  const platform::Color window_text = platform.SystemColor(platform::SystemColorIndex::kWindowText);
  // For properties that are stored without touching the style, and for writes whose effect the
  // style already shows, such as case conversion 9 clamped to 2 just after 2 was written.
  auto none = [](EditStyle&) {};
  // The order matters, because each change is applied to the style that the rows before it left
  // behind. Moving or removing a row can therefore alter what a later one must expect.
  return {
      {"border none", E("Border"), N(0), N(0), [](EditStyle& s) { s.border = 0; }},
      {"border above 5 clamped", E("Border"), N(9), N(5), [](EditStyle& s) { s.border = 5; }},
      {"border below 0 clamped", E("Border"), N(-3), N(0), [](EditStyle& s) { s.border = 0; }},
      {"text colour", E("TextColor"), N(0x000000FF), N(0x000000FF),
       [](EditStyle& s) { s.text_color = 0x0000FF; }},
      {"text colour system default", E("TextColor"), N(static_cast<std::int32_t>(0xFF000000)),
       N(static_cast<std::int32_t>(0xFF000000)), [=](EditStyle& s) { s.text_color = window_text; }},
      {"back colour", E("BackColor"), N(0x0000FF00), N(0x0000FF00),
       [](EditStyle& s) { s.back_color = 0x00FF00; }},
      {"hide selection off", E("HideSelection"), N(0), N(0),
       [](EditStyle& s) { s.hide_selection = false; }},
      {"hide selection any non-zero is true", E("HideSelection"), N(7), N(1),
       [](EditStyle& s) { s.hide_selection = true; }},
      {"max length", E("MaxLength"), N(2), N(2), [](EditStyle& s) { s.max_bytes = 2; }},
      {"max length negative counts as 0", E("MaxLength"), N(-5), N(0),
       [](EditStyle& s) { s.max_bytes = 0; }},
      {"max length back to 4", E("MaxLength"), N(4), N(4), [](EditStyle& s) { s.max_bytes = 4; }},
      {"scroll bars clamped, none on a single line", E("ScrollBars"), N(7), N(3), none},
      {"multi-line shows the scroll bars", E("MultiLine"), N(1), N(1),
       [](EditStyle& s) {
         s.multi_line = true;
         // The 3 comes from the row before, which wrote 7: it was clamped and stored, but a
         // single-line box did not show it.
         s.scroll_bars = 3;
       }},
      {"single line again", E("MultiLine"), N(0), N(0),
       [](EditStyle& s) {
         s.multi_line = false;
         // A single-line box shows no scroll bars, so the next row's write of -2 changes only the
         // stored value.
         s.scroll_bars = 0;
       }},
      {"scroll bars below 0 clamped", E("ScrollBars"), N(-2), N(0), none},
      {"alignment clamped to right", E("Alignment"), N(5), N(2),
       [](EditStyle& s) { s.alignment = HorizontalAlignment::kRight; }},
      {"alignment centre", E("Alignment"), N(1), N(1),
       [](EditStyle& s) { s.alignment = HorizontalAlignment::kCenter; }},
      {"input mode read-only", E("InputMode"), N(1), N(1),
       [](EditStyle& s) { s.read_only = true; }},
      {"input mode password", E("InputMode"), N(2), N(2),
       [](EditStyle& s) {
         // The input mode is one choice, so going from 1 to 2 has to take read-only away as well
         // as set password.
         s.read_only = false;
         s.password = true;
       }},
      {"input mode clamped to 11, no filter", E("InputMode"), N(20), N(11),
       [](EditStyle& s) { s.password = false; }},
      {"input mode everything", E("InputMode"), N(0), N(0), none},
      {"password character", E("PasswordChar"), T("#"), T("#"),
       [](EditStyle& s) { s.password_char = '#'; }},
      {"password character is the first byte", E("PasswordChar"), T("xyz"), T("x"),
       [](EditStyle& s) { s.password_char = 'x'; }},
      {"password character null", E("PasswordChar"), T(nullptr), T(nullptr),
       [](EditStyle& s) { s.password_char = '\0'; }},
      {"password character back to *", E("PasswordChar"), T("*"), T("*"),
       [](EditStyle& s) { s.password_char = '*'; }},
      {"case conversion upper", E("CaseConversion"), N(2), N(2),
       [](EditStyle& s) { s.case_conversion = 2; }},
      {"case conversion clamped", E("CaseConversion"), N(9), N(2), none},
      {"case conversion below 0 clamped", E("CaseConversion"), N(-1), N(0),
       [](EditStyle& s) { s.case_conversion = 0; }},
      {"spin button clamped", E("SpinButton"), N(5), N(2), none},
      {"spin minimum", E("SpinMin"), N(-10), N(-10), none},
      {"spin maximum", E("SpinMax"), N(50), N(50), none},
      {"bind source", E("BindSource"), T("src"), T("src"), none},
      {"bind field", E("BindField"), T("field"), T("field"), none},
      {"bind field emptied", E("BindField"), T(nullptr), T(nullptr), none},
      {"font", E("Font"), B(BoldFont()), B(BoldFont()),
       [](EditStyle& s) { s.font = BoldPlatformFont(); }},
      {"default font again", E("Font"), B(""), B(""), [](EditStyle& s) { s.font = {}; }},
  };
}

}  // namespace

// Applies the style rows in turn to a live box and checks that each write changes the part of the
// style it names and nothing else. The handle is looked up once, so the box must keep it through
// every restyle. The box has to be visible and enabled beforehand, as both are expected after each
// row.
void CheckEditBoxStyleTable(ControlProbe& probe) {
  platform::Platform& platform = platform::Current();
  const platform::Handle box = Handle(kBox);
  const platform::Handle window = Handle(program::kMainWindowUnit);
  // A failed assertion leaves only this function; the calling test carries on.
  ASSERT_NE(box, 0u);
  // Text and focus are set up so that the loop can tell whether a restyle loses them. The text has
  // three bytes, so the row that lowers the limit to 2 also shows that existing content is not
  // cut.
  WriteText(kBox, E("Content"), "1.7");
  platform.SetFocus(box);

  for (const StyleRow& row : StyleRows()) {
    SCOPED_TRACE(row.name);
    // Taken afresh for each row, so that a row is compared with the state its predecessor left,
    // not with the box as first created.
    const platform::ControlStyle before = probe.StyleOf(box);
    const platform::Rect geometry = platform.GetGeometry(box);
    const std::vector<platform::Handle> stacking = probe.Stacking(window);

    Write(row.property, row.written);
    ExpectRead(row.property, row.read_back);

    // The expected style is the old one with the row's change applied, so a field that changes
    // without being named in the row fails the comparison.
    platform::ControlStyle expected = before;
    row.change(expected.edit);
    const platform::ControlStyle after = probe.StyleOf(box);
    EXPECT_EQ(after.edit, expected.edit);
    EXPECT_EQ(after.kind, platform::ControlKind::kEditBox);
    EXPECT_EQ(after.disabled, before.disabled);
    EXPECT_EQ(after.tab_stop, before.tab_stop);

    // What a restyle must keep.
    platform::Rect expected_geometry = geometry;
    // Only a font write may alter the geometry, and then only the height: a character height of 30
    // with an edge of 2 gives 34, while 18 gives 22 and is raised to 25.
    if (row.property == E("Font"))  // the height rule applies again with the new font
      expected_geometry.height =
          std::max(kStoredHeight,
                   platform.CharacterHeight(expected.edit.font) + 2 * platform.EdgeThickness());
    EXPECT_EQ(platform.GetGeometry(box), expected_geometry);
    EXPECT_EQ(platform.GetText(box), "1.7");
    EXPECT_TRUE(platform.IsVisible(box));
    EXPECT_TRUE(platform.IsEnabled(box));
    EXPECT_EQ(platform.GetFocus(), box);
    // The order of the window's controls must survive too, which a control that was destroyed and
    // created again could lose.
    EXPECT_EQ(probe.Stacking(window), stacking);
  }
}

namespace {

struct TextRow {
  const char* name;
  std::int32_t property;
  Value written;
  std::string text;                              // the box's text afterwards
  // Left empty after a content write, where the loop then skips the check.
  std::optional<platform::Selection> selection;  // its selection afterwards, where it is defined
  std::vector<std::pair<std::int32_t, Value>> reads;
};

}  // namespace

// Runs the text and selection rows as one continuous session on the box. The first row is about
// exceeding a limit of 4, which is not set here; the style table leaves that value behind.
void CheckEditBoxTextTable() {
  platform::Platform& platform = platform::Current();
  const platform::Handle box = Handle(kBox);
  ASSERT_NE(box, 0u);
  // Positions and lengths count bytes, and each row starts from the selection before it. In
  // "abcdef", start 2 with length 3 selects "cde"; moving the start to 4 leaves room for only 2,
  // "ef". A start of -1 or 100 lands at 6, and -7 at 0. The two-byte GBK character put after "X"
  // moves the caret to 3.
  const TextRow rows[] = {
      {"content beyond the limit of 4 is taken whole",
       E("Content"),
       T("abcdef"),
       "abcdef",
       {},
       {{E("Content"), T("abcdef")}}},
      {"selection start",
       E("SelStart"),
       N(2),
       "abcdef",
       platform::Selection{2, 0},
       {{E("SelStart"), N(2)}, {E("SelLength"), N(0)}, {E("SelText"), T(nullptr)}}},
      {"selection length",
       E("SelLength"),
       N(3),
       "abcdef",
       platform::Selection{2, 3},
       {{E("SelLength"), N(3)}, {E("SelText"), T("cde")}}},
      {"moving the start keeps the length where it fits",
       E("SelStart"),
       N(4),
       "abcdef",
       platform::Selection{4, 2},
       {{E("SelText"), T("ef")}}},
      {"start -1 is after the last character",
       E("SelStart"),
       N(-1),
       "abcdef",
       platform::Selection{6, 0},
       {{E("SelStart"), N(6)}}},
      {"start beyond the end", E("SelStart"), N(100), "abcdef", platform::Selection{6, 0}, {}},
      {"start below -1", E("SelStart"), N(-7), "abcdef", platform::Selection{0, 0}, {}},
      {"length -1 selects everything",
       E("SelLength"),
       N(-1),
       "abcdef",
       platform::Selection{0, 6},
       {{E("SelText"), T("abcdef")}}},
      {"length beyond the end", E("SelLength"), N(100), "abcdef", platform::Selection{0, 6}, {}},
      {"selected text replaced",
       E("SelText"),
       T("XY"),
       "XY",
       platform::Selection{2, 0},
       {{E("Content"), T("XY")}}},
      {"selection inside", E("SelStart"), N(1), "XY", platform::Selection{1, 0}, {}},
      {"of one byte",
       E("SelLength"),
       N(1),
       "XY",
       platform::Selection{1, 1},
       {{E("SelText"), T("Y")}}},
      {"replaced by a GBK character",
       E("SelText"),
       T("\xC9\xED"),
       "X\xC9\xED",  // 身
       platform::Selection{3, 0},
       {{E("Content"), T("X\xC9\xED")}}},
      {"null inserts nothing",
       E("SelText"),
       T(nullptr),
       "X\xC9\xED",
       platform::Selection{3, 0},
       {}},
      {"content null empties the box",
       E("Content"),
       T(nullptr),
       "",
       {},
       {{E("Content"), T(nullptr)}, {E("SelText"), T(nullptr)}}},
      {"content again", E("Content"), T("1.75"), "1.75", {}, {{E("Content"), T("1.75")}}},
      {"content empty text empties the box",
       E("Content"),
       T(""),
       "",
       {},
       {{E("Content"), T(nullptr)}}},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.name);
    Write(row.property, row.written);
    // The platform is asked directly here, while the row's reads go through the properties. The
    // two differ for an empty box: its text is "" but Content reads as null.
    EXPECT_EQ(platform.GetText(box), row.text);
    if (row.selection) {
      EXPECT_EQ(platform.GetSelection(box), *row.selection);
    }
    // These follow the write with nothing in between, so they also show what one property's write
    // does to others, such as SelStart to SelText.
    for (const auto& [property, value] : row.reads) ExpectRead(property, value);
  }
}

}  // namespace testing_support
