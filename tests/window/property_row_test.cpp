// Which fields, kinds, defaults and live accesses a property row takes: the check that keeps a
// table's rows from compiling when their parts do not fit together, case by case.
#include "window/property_row.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "tests/support/rows.h"

namespace window {
namespace {

// One field of every C++ type a row's field can have.
struct Record {
  std::int32_t number;
  std::uint32_t color;
  bool flag;
  std::uint16_t character;
  std::string text;
  std::array<std::uint32_t, 3> colors;
};

struct FitRow {
  friend void PrintTo(const FitRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  Field<Record> field;
  Shape shape;
  Default initial;
  Live live;
  bool fits;
};

PropertyInfo InfoOf(const FitRow& row) {
  return {8,        row.name, row.shape.kind, row.shape.low, row.shape.high, false, row.initial,
          row.live, 0};
}

using shape::Integer, shape::Choice, shape::Color, shape::Bool, shape::Text, shape::Bytes,
    shape::Font;
const ColorOfThree<Record> kSecondColor{&Record::colors, 1};

const FitRow kFitRows[] = {
    {"int32 integer", &Record::number, Integer(), 0, Live::kKeep, true},
    {"int32 choice", &Record::number, Choice(3), 1, Live::kRestyle, true},
    {"int32 with a text default", &Record::number, Integer(), "0", Live::kKeep, false},
    {"int32 colour", &Record::number, Color(), 0, Live::kRepaint, false},
    {"uint32 colour", &Record::color, Color(), 0xFFFFFF, Live::kRepaint, true},
    {"uint32 integer", &Record::color, Integer(), 0, Live::kKeep, false},
    {"one of three colours", kSecondColor, Color(), 0, Live::kRepaint, true},
    {"one of three colours as a bool", kSecondColor, Bool(), 0, Live::kKeep, false},
    {"bool", &Record::flag, Bool(), true, Live::kRestyle, true},
    {"bool as an integer", &Record::flag, Integer(), 0, Live::kKeep, false},
    {"one character", &Record::character, Text(), '*', Live::kRestyle, true},
    {"one character with a text default", &Record::character, Text(), "*", Live::kKeep, false},
    {"text", &Record::text, Text(), "", Live::kKeep, true},
    {"byte string", &Record::text, Bytes(), "", Live::kKeep, true},
    {"font", &Record::text, Font(), "", Live::kOwn, true},
    {"text with a number default", &Record::text, Text(), 0, Live::kKeep, false},
    {"text field as an integer", &Record::text, Integer(), "", Live::kKeep, false},
    {"a caption in a text", &Record::text, Text(), "", Live::kText, true},
    {"a caption in a character", &Record::character, Text(), 0, Live::kText, false},
    {"a caption in a number", &Record::number, Integer(), 0, Live::kText, false},
    {"live only, answered by the control", kLiveOnly, Text(), "", Live::kOwn, true},
    {"live only, kept", kLiveOnly, Text(), "", Live::kKeep, false},
};

class PropertyRowFit : public ::testing::TestWithParam<FitRow> {};

TEST_P(PropertyRowFit, TakesWhatItsFieldCanHold) {
  EXPECT_EQ(FieldFits(GetParam().field, InfoOf(GetParam())), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(Fields, PropertyRowFit, ::testing::ValuesIn(kFitRows),
                         testing_support::RowName());

}  // namespace
}  // namespace window
