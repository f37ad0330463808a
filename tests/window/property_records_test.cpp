// The property records of the four types: defaults from an empty record, the version limits,
// records that end early, the window's version-dependent fields, fonts, choices and booleans.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "window/button_properties.h"
#include "window/edit_box.h"
#include "window/edit_box_properties.h"
#include "window/label_properties.h"
#include "window/logical_font.h"
#include "window/window_properties.h"

namespace window {
namespace {

std::string Word(std::uint32_t value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
  }
  return bytes;
}

// A decoder seen only as "does this record decode".
using Decodes = std::function<bool(std::string_view)>;

struct RecordType {
  const char* name;
  std::uint32_t highest_version;
  Decodes decodes;
  std::string (*sample)(std::uint32_t version);  // a full record of that version, some texts set
};

std::string WindowSample(std::uint32_t version) {
  WindowProperties p;
  p.caption = "cap";
  p.class_name = "cls";
  return kWindowTable.Encode(p, version);
}
std::string EditBoxSample(std::uint32_t version) {
  EditBoxProperties p;
  p.content = "text";
  return kEditBoxTable.Encode(p, version);
}
std::string LabelSample(std::uint32_t version) {
  LabelProperties p;
  p.font = std::string(60, '\x01');
  return kLabelTable.Encode(p, version);
}
std::string ButtonSample(std::uint32_t version) {
  ButtonProperties p;
  return kButtonTable.Encode(p, version);
}

const std::vector<RecordType>& Types() {
  static const std::vector<RecordType> types = {
      {"window", 6, [](std::string_view r) { return kWindowTable.Decode(r).has_value(); },
       WindowSample},
      {"EditBox", 2, [](std::string_view r) { return kEditBoxTable.Decode(r).has_value(); },
       EditBoxSample},
      {"Label", 2, [](std::string_view r) { return kLabelTable.Decode(r).has_value(); },
       LabelSample},
      {"Button", 1, [](std::string_view r) { return kButtonTable.Decode(r).has_value(); },
       ButtonSample},
  };
  return types;
}

TEST(PropertyRecords, AcceptVersionsUpToTheHighestAndNoneAbove) {
  for (const RecordType& type : Types()) {
    SCOPED_TRACE(type.name);
    for (std::uint32_t version = 0; version <= type.highest_version; ++version) {
      EXPECT_TRUE(type.decodes(type.sample(version))) << "version " << version;
    }
    EXPECT_FALSE(type.decodes(type.sample(type.highest_version + 1)));
    EXPECT_FALSE(type.decodes(type.sample(0xFFFFFFFF)));  // not a negative, small version
  }
}

TEST(PropertyRecords, FailWhenTheyEndEarlyAndIgnoreWhatFollows) {
  for (const RecordType& type : Types()) {
    SCOPED_TRACE(type.name);
    for (std::uint32_t version = 0; version <= type.highest_version; ++version) {
      const std::string record = type.sample(version);
      for (std::size_t length = 1; length < record.size(); ++length) {
        EXPECT_FALSE(type.decodes(std::string_view(record).substr(0, length)))
            << "version " << version << ", " << length << " of " << record.size() << " bytes";
      }
      EXPECT_TRUE(type.decodes(record + std::string(3, '\xEE')));
    }
  }
}

// A value as a program reads it: numbers in decimal, colours in hex, texts and byte strings
// quoted with their GBK bytes escaped.
std::string Shown(const PropertyInfo& info, const PropertyValue& value) {
  char buffer[16];
  switch (info.kind) {
    case PropertyKind::kColor:
      std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(IntegerOf(value)));
      return buffer;
    case PropertyKind::kInteger:
    case PropertyKind::kChoice:
    case PropertyKind::kBool:
      return std::to_string(IntegerOf(value));
    default: {
      std::string quoted = "'";
      for (const char c : StringOf(value)) {
        const auto byte = static_cast<unsigned char>(c);
        std::snprintf(buffer, sizeof buffer, byte < 0x80 ? "%c" : "\\x%02X", byte);
        quoted += buffer;
      }
      return quoted + "'";
    }
  }
}

// What an empty record of a type gives, property by property in stored order.
template <typename R>
std::string Defaults(const PropertyTable<R>& table) {
  const std::optional<R> p = table.Decode("");
  if (!p) return "unreadable";
  std::string out;
  for (const PropertyRow<R>& row : table.rows())
    out += std::string(row.info.name) + "=" + Shown(row.info, row.Get(*p)) + " ";
  return out;
}

TEST(PropertyRecords, EmptyRecordsGiveTheDefaultsOfTheTables) {
  EXPECT_EQ(Defaults(kEditBoxTable),
            "Border=1 TextColor=0x00000000 BackColor=0x00FFFFFF HideSelection=1 MaxLength=0 "
            "MultiLine=0 ScrollBars=0 Alignment=0 InputMode=0 PasswordChar='*' CaseConversion=0 "
            "SpinButton=0 SpinMin=0 SpinMax=100 SelStart=0 SelLength=0 Font='' Content='' "
            "BindSource='' BindField='' SelText='' ");
  EXPECT_EQ(Defaults(kLabelTable),
            "Effect=0 GradientBorderWidth=8 Border=0 GradientBorderColor1=0x00808080 "
            "GradientBorderColor2=0x00FFFFFF GradientBorderColor3=0x00808080 "
            "TextColor=0x00000000 BackColor=0xFF000000 PictureMode=1 GradientBackMode=0 "
            "GradientBackColor1=0x00808080 GradientBackColor2=0x00FFFFFF "
            "GradientBackColor3=0x00808080 Alignment=0 VerticalAlignment=1 WordWrap=0 Font='' "
            "BackPicture='' Caption='\\xB1\\xEA\\xC7\\xA9' BindSource='' BindField='' ");  // 标签
  EXPECT_EQ(Defaults(kButtonTable),
            "ButtonType=0 Alignment=1 VerticalAlignment=1 Picture='' Font='' "
            "Caption='\\xB0\\xB4\\xC5\\xA5' ");  // 按钮
  EXPECT_EQ(Defaults(kWindowTable),
            "Border=2 PictureMode=1 BackColor=0xFF000000 MaxButton=0 MinButton=1 ControlBox=1 "
            "Position=1 Movable=1 MusicPlayMode=0 EnterMovesFocus=0 EscCloses=1 F1OpensHelp=0 "
            "HelpContext=0 ShowInTaskbar=1 FreeMove=0 Shape=0 AlwaysOnTop=0 KeepTitleActive=0 "
            "ClassName='' BackPicture='' Icon='' BackMusic='' Caption='' HelpFile='' ");
}

// The backends' tests build their boxes from platform::EditStyle{}: it is the box that the table's
// defaults give, so a default changed on one side only fails here.
TEST(PropertyRecords, ThePlatformsPlainEditStyleIsTheBoxOfTheTablesDefaults) {
  const UnitRecord record;
  EXPECT_EQ(EditBoxStyle(record, EditBoxProperties{}).edit, platform::EditStyle{});
}

// A version-1 window record written out by hand: thirteen words after the version, then three
// byte strings and two texts; the later versions' fields keep their defaults.
TEST(PropertyRecords, WindowRecordOfVersion1HasNoLaterFields) {
  // clang-format off
  const std::string record = Word(1) + Word(4) + Word(2) + Word(0x00123456) +  // Border … BackColor
                             Word(1) + Word(0) + Word(0) +       // MaxButton, MinButton, ControlBox
                             Word(0) + Word(0) + Word(3) +       // Position, Movable, MusicPlayMode
                             Word(1) + Word(0) + Word(1) +       // EnterMovesFocus, EscCloses, F1
                             Word(77) +                          // HelpContext
                             Word(0) + Word(2) + "ic" + Word(0) +  // BackPicture, Icon, BackMusic
                             Word(3) + "abc" + Word(1) + "h";      // Caption, HelpFile
  // clang-format on
  const auto p = kWindowTable.Decode(record);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->border, 4);
  EXPECT_EQ(p->picture_mode, 2);
  EXPECT_EQ(p->back_color, 0x00123456u);
  EXPECT_TRUE(p->max_button);
  EXPECT_FALSE(p->min_button);
  EXPECT_FALSE(p->control_box);
  EXPECT_EQ(p->position, 0);
  EXPECT_FALSE(p->movable);
  EXPECT_EQ(p->music_play_mode, 3);
  EXPECT_TRUE(p->enter_moves_focus);
  EXPECT_FALSE(p->esc_closes);
  EXPECT_TRUE(p->f1_opens_help);
  EXPECT_EQ(p->help_context, 77);
  EXPECT_EQ(p->back_picture, "");
  EXPECT_EQ(p->icon, "ic");
  EXPECT_EQ(p->back_music, "");
  EXPECT_EQ(p->caption, "abc");
  EXPECT_EQ(p->help_file, "h");
  EXPECT_TRUE(p->show_in_taskbar);
  EXPECT_FALSE(p->free_move);
  EXPECT_EQ(p->shape, 0);
  EXPECT_FALSE(p->always_on_top);
  EXPECT_FALSE(p->keep_title_active);
  EXPECT_EQ(p->class_name, "");
}

// Every version stores what the ones before it stored plus its own fields, in front of the byte
// strings and texts: a record of each version with every version-dependent field changed keeps
// exactly the changes that version holds.
TEST(PropertyRecords, WindowRecordFieldsAppearByVersion) {
  WindowProperties changed;
  changed.show_in_taskbar = false;
  changed.free_move = true;
  changed.shape = 2;
  changed.always_on_top = true;
  changed.keep_title_active = true;
  changed.class_name = "K";
  changed.help_file = "end";
  const std::size_t sizes[] = {76, 76, 80, 88, 92, 96, 101};  // 14 words, five lengths, the rest
  for (std::uint32_t version = 0; version <= 6; ++version) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const std::string record = kWindowTable.Encode(changed, version);
    EXPECT_EQ(record.size(), sizes[version] + 3);  // + "end"
    const auto p = kWindowTable.Decode(record);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->show_in_taskbar, version < 2);
    EXPECT_EQ(p->free_move, version >= 3);
    EXPECT_EQ(p->shape, version >= 3 ? 2 : 0);
    EXPECT_EQ(p->always_on_top, version >= 4);
    EXPECT_EQ(p->keep_title_active, version >= 5);
    EXPECT_EQ(p->class_name, version >= 6 ? "K" : "");
    EXPECT_EQ(p->help_file, "end");
  }
}

TEST(PropertyRecords, ChoicesOutsideTheirRangeAreClampedAndAnyNonZeroIsTrue) {
  EditBoxProperties edit;
  edit.border = 99;
  edit.input_mode = -3;
  edit.scroll_bars = 4;
  edit.multi_line = true;
  std::string record = kEditBoxTable.Encode(edit);
  record[24] = '\x02';  // MultiLine stored as 2
  const auto p = kEditBoxTable.Decode(record);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->border, 5);
  EXPECT_EQ(p->input_mode, 0);
  EXPECT_EQ(p->scroll_bars, 3);
  EXPECT_TRUE(p->multi_line);

  LabelProperties label;
  label.effect = 7;
  label.border = 7;
  label.vertical_alignment = -1;
  const auto l = kLabelTable.Decode(kLabelTable.Encode(label));
  ASSERT_TRUE(l);
  EXPECT_EQ(l->effect, 3);
  EXPECT_EQ(l->border, 6);
  EXPECT_EQ(l->vertical_alignment, 0);
}

TEST(Fonts, OnlySixtyBytesAreALogicalFont) {
  for (std::size_t length : {0u, 1u, 59u, 61u, 120u}) {
    EXPECT_FALSE(DecodeFont(std::string(length, '\x41'))) << length << " bytes";
  }
  std::string stored = Word(0xFFFFFFF4) + Word(5) + Word(900) + Word(1800) + Word(700) +
                       "\x01\x01\x01\x02\x03\x04\x05\x31" + "Face" + std::string(28, 'x');
  ASSERT_EQ(stored.size(), 60u);
  auto font = DecodeFont(stored);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->height, -12);
  EXPECT_EQ(font->width, 5);
  EXPECT_EQ(font->escapement, 900);
  EXPECT_EQ(font->orientation, 1800);
  EXPECT_EQ(font->weight, 700);
  EXPECT_EQ(font->italic, 1);
  EXPECT_EQ(font->char_set, 2);
  EXPECT_EQ(font->out_precision, 3);
  EXPECT_EQ(font->clip_precision, 4);
  EXPECT_EQ(font->quality, 5);
  EXPECT_EQ(font->pitch_and_family, 0x31);
  EXPECT_EQ(font->FaceName(), "Face" + std::string(28, 'x'));  // no terminator: all 32 bytes
  EXPECT_EQ(EncodeFont(*font), stored);

  stored[32] = '\0';  // terminated after "Face": the rest is leftovers
  font = DecodeFont(stored);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->FaceName(), "Face");
  EXPECT_EQ(EncodeFont(*font), stored);
}

}  // namespace
}  // namespace window
