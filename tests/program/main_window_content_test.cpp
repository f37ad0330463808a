// The reader gives back every value of the main window's tables: the thirteen units and their
// decoded property records. The expected values are written out here, not taken from the builder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "program/main_window_data.h"
#include "window/button_properties.h"
#include "window/description.h"
#include "window/edit_box_properties.h"
#include "window/label_properties.h"
#include "window/logical_font.h"
#include "window/window_data_reader.h"
#include "window/window_properties.h"

namespace window {
namespace {

// Checks that the block from MainWindowData, once parsed, yields the literal values written here.
// Each test reads the block afresh through ReadMainWindow, so the tests share nothing but constant
// tables. The first compares the units position by position with Units(); the later ones take the
// window's own unit from the front or look a unit up by id with Find, and examine its properties.
// Those are the raw bytes of a record whose layout depends on the unit's type, decoded by the edit
// box, label or button table. Some records are also compared byte for byte, which pins stored
// order and widths.
struct UnitRow {
  std::uint32_t id;
  std::uint32_t type;
  std::string_view name;
  std::int32_t left, top, width, height;
  std::uint32_t flags;  // 1 visible, 2 disabled, 4 tab stop
  // Compared as a whole list, so an extra or missing binding fails as well as a wrong value. Only
  // the window and the button expect one.
  std::vector<EventBinding> bindings;
};

// The rows stand in stored order, since the test matches them to the units by index; sorting them
// by id would break it. Names are GBK bytes. Flags add up: 5 is visible plus tab stop, and 编辑框3
// has 7 because it is disabled as well.
const std::vector<UnitRow>& Units() {
  // clang-format off
  static const std::vector<UnitRow> rows = {
      {0x06010000, 0x00010001, "", 50, 50, 338, 237, 1, {{0, 0}}},
      {0x1601001B, 0x0001000B, "\xB0\xB4\xC5\xA5" "1", 248, 16, 64, 32, 5, {{0, 15}}},  // 按钮1
      {0x16010013, 0x0001000A, "\xB1\xEA\xC7\xA9" "8", 0, 168, 344, 56, 1, {}},        // 标签8
      {0x1601000D, 0x0001000A, "\xB1\xEA\xC7\xA9" "7", 184, 128, 112, 32, 1, {}},      // 标签7
      {0x1601000C, 0x0001000A, "\xB1\xEA\xC7\xA9" "6", 184, 88, 128, 32, 1, {}},       // 标签6
      {0x1601000B, 0x0001000A, "\xB1\xEA\xC7\xA9" "5", 184, 56, 128, 32, 1, {}},       // 标签5
      {0x1601000A, 0x00010005, "\xB1\xE0\xBC\xAD\xBF\xF2" "3", 88, 136, 72, 25, 7, {}},  // 编辑框3
      {0x16010009, 0x00010005, "\xB1\xE0\xBC\xAD\xBF\xF2" "2", 88, 96, 72, 25, 5, {}},   // 编辑框2
      {0x16010008, 0x00010005, "\xB1\xE0\xBC\xAD\xBF\xF2" "1", 88, 56, 72, 25, 5, {}},   // 编辑框1
      {0x16010007, 0x0001000A, "\xB1\xEA\xC7\xA9" "4", 16, 136, 60, 32, 1, {}},        // 标签4
      {0x16010005, 0x0001000A, "\xB1\xEA\xC7\xA9" "3", 16, 96, 60, 32, 1, {}},         // 标签3
      {0x16010004, 0x0001000A, "\xB1\xEA\xC7\xA9" "2", 16, 56, 60, 32, 1, {}},         // 标签2
      {0x16010003, 0x0001000A, "\xB1\xEA\xC7\xA9" "1", 8, 16, 224, 24, 1, {}},         // 标签1
  };
  // clang-format on
  return rows;
}

// Reads the block and expects exactly one window in it. On failure it records the error and
// returns an empty description, because ADD_FAILURE does not end the test; callers then stop at
// their own check for the units they need.
WindowDescription ReadMainWindow() {
  const auto windows = ReadWindowData(program::MainWindowData());
  if (!windows || windows->size() != 1) {
    ADD_FAILURE() << "the main window's block does not read as one window";
    return {};
  }
  return (*windows)[0];
}

// Looks a unit up by id. The pointer leads into the caller's description, so that description must
// outlive it; each test keeps its window in a local for this reason. An unknown id records a
// failure and gives null, which callers must assert against before they read the record.
const UnitRecord* Find(const WindowDescription& window, std::uint32_t id) {
  for (const UnitRecord& unit : window.units) {
    if (unit.id == id) return &unit;
  }
  ADD_FAILURE() << "no unit " << std::hex << id;
  return nullptr;
}

TEST(MainWindowContent, EveryUnitHasTheValuesOfTheTables) {
  const WindowDescription window = ReadMainWindow();
  EXPECT_EQ(window.id, 0x52010001u);
  EXPECT_EQ(window.words[0], 0u);
  EXPECT_EQ(window.words[1], 0u);
  EXPECT_EQ(window.texts[0], "");
  EXPECT_EQ(window.texts[1], "");
  // This has to be an ASSERT: the loop below indexes both lists with the same i, and a shorter
  // list of units would be read past its end.
  ASSERT_EQ(window.units.size(), Units().size());
  for (std::size_t i = 0; i < Units().size(); ++i) {
    const UnitRow& row = Units()[i];
    const UnitRecord& unit = window.units[i];
    // The index is streamed before std::hex and so prints in decimal, while the id after it prints
    // in hexadecimal, as the tables write it.
    SCOPED_TRACE(testing::Message() << "unit " << i << " (" << std::hex << row.id << ")");
    EXPECT_EQ(unit.id, row.id);
    EXPECT_EQ(unit.type, row.type);
    EXPECT_EQ(unit.link, 0u);
    EXPECT_EQ(unit.name, row.name);
    EXPECT_EQ(unit.comment, "");
    EXPECT_EQ(unit.left, row.left);
    EXPECT_EQ(unit.top, row.top);
    EXPECT_EQ(unit.width, row.width);
    EXPECT_EQ(unit.height, row.height);
    EXPECT_EQ(unit.container, 0u);
    EXPECT_TRUE(unit.children.empty());
    // Four zero bytes, not an empty text: std::string compares lengths too, so "" would not match
    // here.
    EXPECT_EQ(unit.mouse_pointer, std::string(4, '\0'));
    EXPECT_EQ(unit.tag, "");
    EXPECT_EQ(unit.flags, row.flags);
    EXPECT_EQ(unit.tab_order, 0);
    EXPECT_EQ(unit.bindings, row.bindings);
  }
}

TEST(MainWindowContent, TheWindowRecordIsEmptyAndGivesEveryDefault) {
  const WindowDescription window = ReadMainWindow();
  // After a failed read the list is empty, and units[0] below would be out of range.
  ASSERT_FALSE(window.units.empty());
  // An empty record: every window property has the default of its row, which
  // tests/window/property_records_test.cpp pins by name.
  EXPECT_EQ(window.units[0].properties, "");
}

TEST(MainWindowContent, EditBoxesStoreTheirValuesAndMaxLength) {
  const WindowDescription window = ReadMainWindow();
  // The three boxes differ only in MaxLength: the two that take typed input have 4, enough for
  // "1.75", and the disabled 编辑框3 has 0.
  const struct {
    std::uint32_t id;
    std::int32_t max_length;
  } boxes[] = {{0x16010008, 4}, {0x16010009, 4}, {0x1601000A, 0}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(testing::Message() << std::hex << box.id);
    const UnitRecord* unit = Find(window, box.id);
    // A failed ASSERT returns from the whole test, not just from this pass of the loop, so the
    // boxes after it go unchecked.
    ASSERT_NE(unit, nullptr);
    const auto p = kEditBoxTable.Decode(unit->properties);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->border, 5);
    EXPECT_EQ(p->text_color, 0x00000000u);
    EXPECT_EQ(p->back_color, 0x00FFFFFFu);
    EXPECT_TRUE(p->hide_selection);
    EXPECT_EQ(p->max_length, box.max_length);
    EXPECT_FALSE(p->multi_line);
    EXPECT_EQ(p->scroll_bars, 0);
    EXPECT_EQ(p->alignment, 0);
    EXPECT_EQ(p->input_mode, 0);
    // 42 is the character '*'. The record carries it even though input_mode is 0.
    EXPECT_EQ(p->password_char, 42);
    EXPECT_EQ(p->case_conversion, 0);
    EXPECT_EQ(p->spin_button, 0);
    EXPECT_EQ(p->spin_min, 0);
    EXPECT_EQ(p->spin_max, 100);
    EXPECT_EQ(p->sel_start, 0);
    EXPECT_EQ(p->sel_length, 0);
    EXPECT_EQ(p->font, "");
    EXPECT_EQ(p->content, "");
    EXPECT_EQ(p->bind_source, "");
    EXPECT_EQ(p->bind_field, "");
  }
}

// 编辑框1's record byte for byte: version 2, then the stored order, PasswordChar in 16 bits.
TEST(MainWindowContent, EditBoxRecordIsStoredInItsOrderAndWidths) {
  // The expected string below is built with an explicit length because it is full of zero bytes;
  // without one it would end after the first byte. The 82 is sixteen 4-byte words, the 2-byte
  // PasswordChar and four zero lengths: 64 + 2 + 16.
  const WindowDescription window = ReadMainWindow();
  const UnitRecord* unit = Find(window, 0x16010008);
  ASSERT_NE(unit, nullptr);
  // clang-format off
  const std::string expected(
      "\x02\0\0\0"          // version
      "\x05\0\0\0"          // Border
      "\0\0\0\0"            // TextColor
      "\xFF\xFF\xFF\0"      // BackColor
      "\x01\0\0\0"          // HideSelection
      "\x04\0\0\0"          // MaxLength
      "\0\0\0\0"            // MultiLine
      "\0\0\0\0"            // ScrollBars
      "\0\0\0\0"            // Alignment
      "\0\0\0\0"            // InputMode
      "\x2A\0"              // PasswordChar
      "\0\0\0\0"            // CaseConversion
      "\0\0\0\0"            // SpinButton
      "\0\0\0\0"            // SpinMin
      "\x64\0\0\0"          // SpinMax
      "\0\0\0\0"            // SelStart
      "\0\0\0\0"            // SelLength
      "\0\0\0\0"            // Font
      "\0\0\0\0"            // Content
      "\0\0\0\0"            // BindSource
      "\0\0\0\0",           // BindField
      82);
  // clang-format on
  EXPECT_EQ(unit->properties, expected);
}

// A label's id and its caption in GBK. The caption literals are split wherever a hex digit would
// follow an escape: in "\xC4" "BMI" the B would otherwise be taken as part of the escape.
struct LabelRow {
  std::uint32_t id;
  std::string_view caption;
};

// clang-format off
const LabelRow kLabels[] = {
    {0x16010013,
     "\xC6\xAB\xCA\xDD  <18.4            \xB9\xFD\xD6\xD8  24.0~27.9\r\n"  // 偏瘦 … 过重 …
     "\xD5\xFD\xB3\xA3  18.5~23.9        \xB7\xCA\xC5\xD6  >=28.0\r\n"},   // 正常 … 肥胖 …
    {0x1601000D, "\xB1\xEA\xD7\xBC\xA3\xBA\xD6\xD0\xB9\xFA\xB1\xEA\xD7\xBC"},  // 标准：中国标准
    {0x1601000C,  // 单位：千克 （例：60）
     "\xB5\xA5\xCE\xBB\xA3\xBA\xC7\xA7\xBF\xCB \xA3\xA8\xC0\xFD\xA3\xBA" "60\xA3\xA9"},
    {0x1601000B,  // 单位：米 （例：1.75）
     "\xB5\xA5\xCE\xBB\xA3\xBA\xC3\xD7 \xA3\xA8\xC0\xFD\xA3\xBA" "1.75\xA3\xA9"},
    {0x16010007, "BMI \xCA\xFD\xBE\xDD\xA3\xBA"},                   // BMI 数据：
    {0x16010005, "\xCE\xD2\xB5\xC4\xCC\xE5\xD6\xD8\xA3\xBA"},       // 我的体重：
    {0x16010004, "\xCE\xD2\xB5\xC4\xC9\xED\xB8\xDF\xA3\xBA"},       // 我的身高：
    {0x16010003,  // 简单的BMI计算工具，免得每次打开网页
     "\xBC\xF2\xB5\xA5\xB5\xC4" "BMI\xBC\xC6\xCB\xE3\xB9\xA4\xBE\xDF\xA3\xAC\xC3\xE2\xB5\xC3\xC3"
     "\xBF\xB4\xCE\xB4\xF2\xBF\xAA\xCD\xF8\xD2\xB3"},
};
// clang-format on

TEST(MainWindowContent, LabelsStoreTheirCaptionsAndLook) {
  const WindowDescription window = ReadMainWindow();
  // Keeps the table level with the eight label units in Units(); a row dropped here would
  // otherwise go unnoticed.
  ASSERT_EQ(std::size(kLabels), 8u);
  // Two bytes for each Chinese character and the padding spaces counted, the two lines take 40 and
  // 37 bytes with their line ends. A lost space shows up here as a plain number.
  EXPECT_EQ(kLabels[0].caption.size(), 77u);
  for (const LabelRow& row : kLabels) {
    SCOPED_TRACE(testing::Message() << std::hex << row.id);
    // The category label is the one with its own look: effect, back colour, word wrap and font
    // differ from the other seven, and the conditional expectations below turn on this flag.
    const bool categories = row.id == 0x16010013;
    const UnitRecord* unit = Find(window, row.id);
    ASSERT_NE(unit, nullptr);
    const auto p = kLabelTable.Decode(unit->properties);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->caption, row.caption);
    EXPECT_EQ(p->effect, categories ? 2 : 0);
    EXPECT_EQ(p->gradient_border_width, 8);
    EXPECT_EQ(p->border, 0);
    EXPECT_EQ(p->gradient_border_colors[0], 0x00808080u);
    EXPECT_EQ(p->gradient_border_colors[1], 0x00FFFFFFu);
    EXPECT_EQ(p->gradient_border_colors[2], 0x00808080u);
    EXPECT_EQ(p->text_color, 0x00000000u);
    EXPECT_EQ(p->back_color, categories ? 0x0000FF00u : 0xFF000000u);
    EXPECT_EQ(p->picture_mode, 1);
    EXPECT_EQ(p->gradient_back_mode, 0);
    EXPECT_EQ(p->gradient_back_colors[0], 0x00808080u);
    EXPECT_EQ(p->gradient_back_colors[1], 0x00FFFFFFu);
    EXPECT_EQ(p->gradient_back_colors[2], 0x00808080u);
    EXPECT_EQ(p->alignment, 0);
    EXPECT_EQ(p->vertical_alignment, 1);
    EXPECT_EQ(p->word_wrap, categories);
    EXPECT_EQ(p->font.size(), categories ? 60u : 0u);
    // Seven labels store no font bytes, and for those DecodeFont must give no value rather than a
    // zeroed font.
    EXPECT_EQ(DecodeFont(p->font).has_value(), categories);
    EXPECT_EQ(p->back_picture, "");
    EXPECT_EQ(p->bind_source, "");
    EXPECT_EQ(p->bind_field, "");
  }
}

TEST(MainWindowContent, CategoryLabelFontIs16PixelsWithLeftoversInItsName) {
  // The font takes 60 bytes: five 4-byte numbers, eight single bytes and a 32-byte face name.
  // Numbers are stored low byte first, so F0 FF FF FF is -16 and 90 01 00 00 is 0x190, or 400.
  const WindowDescription window = ReadMainWindow();
  const UnitRecord* unit = Find(window, 0x16010013);
  ASSERT_NE(unit, nullptr);
  const auto p = kLabelTable.Decode(unit->properties);
  ASSERT_TRUE(p);
  // clang-format off
  const std::string stored(
      "\xF0\xFF\xFF\xFF" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0"  // height -16, width, escapement, orientation
      "\x90\x01\0\0"                                    // weight 400
      "\0\0\0\x86\0\0\0\0"                              // italic … character set 134 … pitch
      "\0ahoma\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",  // face name: empty, leftovers
      60);
  // clang-format on
  EXPECT_EQ(p->font, stored);
  // Decoded from the bytes just compared, so if that comparison holds and a field below fails, the
  // fault lies in the decoding, not in the stored block.
  const auto font = DecodeFont(p->font);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->height, -16);
  EXPECT_EQ(font->width, 0);
  EXPECT_EQ(font->escapement, 0);
  EXPECT_EQ(font->orientation, 0);
  EXPECT_EQ(font->weight, 400);
  EXPECT_EQ(font->italic, 0);
  EXPECT_EQ(font->underline, 0);
  EXPECT_EQ(font->strike_out, 0);
  EXPECT_EQ(font->char_set, 134);
  EXPECT_EQ(font->out_precision, 0);
  EXPECT_EQ(font->clip_precision, 0);
  EXPECT_EQ(font->quality, 0);
  EXPECT_EQ(font->pitch_and_family, 0);
  // The face name starts at byte 28 of the record, and that byte is zero, so the name ends before
  // its first character whatever follows.
  EXPECT_EQ(font->FaceName(), "");
  EXPECT_EQ(font->face_name[1], 'a');  // the leftovers are kept, not read as a name
}

TEST(MainWindowContent, ButtonIsAnOrdinaryCentredPushButtonWithItsCaption) {
  // The button's record is 32 bytes: four words, two zero lengths for picture and font, then the
  // caption's length and its 4 bytes. The caption comes last, so picture or font bytes added
  // before it would move it from byte 28.
  const WindowDescription window = ReadMainWindow();
  const UnitRecord* unit = Find(window, 0x1601001B);
  ASSERT_NE(unit, nullptr);
  // clang-format off
  const std::string expected(
      "\x01\0\0\0"                   // version
      "\0\0\0\0"                     // ButtonType: ordinary
      "\x01\0\0\0" "\x01\0\0\0"      // Alignment, VerticalAlignment: centred
      "\0\0\0\0" "\0\0\0\0"          // Picture, Font: empty
      "\x04\0\0\0\xBC\xC6\xCB\xE3",  // Caption 计算
      32);
  // clang-format on
  EXPECT_EQ(unit->properties, expected);
  // The byte comparison above cannot tell whether the table assigns the fields in that order;
  // decoding the same record checks this, though the two alignments, both 1, could be swapped
  // unnoticed.
  const auto p = kButtonTable.Decode(unit->properties);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->button_type, 0);
  EXPECT_EQ(p->alignment, 1);
  EXPECT_EQ(p->vertical_alignment, 1);
  EXPECT_EQ(p->picture, "");
  EXPECT_EQ(p->font, "");
  EXPECT_EQ(p->caption, "\xBC\xC6\xCB\xE3");  // 计算
}

}  // namespace
}  // namespace window
