// The z-order the backend gives a parent's controls: reading order, each label directly above the
// box it names, and the frame's stacking wherever two controls overlap.
#include "platform/common/reading_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/rows.h"

namespace platform {
namespace {

struct Control {
  const char* name;
  Rect place;
  char kind;  // 'L' label, 'E' edit box, 'B' anything else
};

struct OrderRow {
  friend void PrintTo(const OrderRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::vector<Control> stacked;  // the frame's stacking, the topmost first
  std::vector<std::string> expected;
};

class ZOrder : public ::testing::TestWithParam<OrderRow> {};

TEST_P(ZOrder, IsTheReadingOrderButWhereControlsOverlap) {
  const OrderRow& row = GetParam();
  std::vector<Stacked> stacked;
  for (const Control& control : row.stacked)
    stacked.push_back({control.place, control.kind == 'L', control.kind == 'E'});
  std::vector<std::string> order;
  for (std::size_t i : ReadingOrder(stacked)) order.push_back(row.stacked[i].name);
  EXPECT_EQ(order, row.expected);
}

Rect At(int left, int top, int width, int height) { return Rect{left, top, width, height}; }

// The calculator's window as the frame stacks it: the button on top, the boxes in reverse.
std::vector<Control> Calculator() {
  return {{"button", At(248, 16, 64, 32), 'B'},      {"categories", At(0, 168, 344, 56), 'L'},
          {"standard", At(184, 128, 112, 32), 'L'},  {"kilograms", At(184, 88, 128, 32), 'L'},
          {"metres", At(184, 56, 128, 32), 'L'},     {"index", At(88, 136, 72, 25), 'E'},
          {"weight", At(88, 96, 72, 25), 'E'},       {"height", At(88, 56, 72, 25), 'E'},
          {"index label", At(16, 136, 60, 32), 'L'}, {"weight label", At(16, 96, 60, 32), 'L'},
          {"height label", At(16, 56, 60, 32), 'L'}, {"title", At(8, 16, 224, 24), 'L'}};
}

INSTANTIATE_TEST_SUITE_P(
    Of, ZOrder,
    ::testing::Values(
        OrderRow{"the_calculator",
                 Calculator(),
                 {"title", "button", "height label", "height", "metres", "weight label", "weight",
                  "kilograms", "index label", "index", "standard", "categories"}},
        // Overlapping controls keep the frame's stacking, whatever their lines.
        OrderRow{"overlapping",
                 {{"lower", At(0, 40, 100, 40), 'B'}, {"upper", At(0, 0, 100, 60), 'B'}},
                 {"lower", "upper"}},
        OrderRow{"side_by_side",
                 {{"lower", At(0, 40, 100, 40), 'B'}, {"upper", At(0, 0, 100, 30), 'B'}},
                 {"upper", "lower"}},
        // A tall label is read directly before its box, not before what stands between them.
        OrderRow{"a_tall_label",
                 {{"box", At(60, 40, 40, 20), 'E'},
                  {"note", At(60, 0, 40, 20), 'L'},
                  {"label", At(0, 0, 50, 100), 'L'}},
                 {"note", "label", "box"}}),
    testing_support::RowName());

// Which label names each box and which describes it, by name ("-" for none).
struct PairRow {
  friend void PrintTo(const PairRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::vector<Control> stacked;
  std::vector<std::string> expected;  // per box, in stacking order: "label/hint"
};

class Pairing : public ::testing::TestWithParam<PairRow> {};

TEST_P(Pairing, NamesEachBoxByTheLabelOnItsLeftAndDescribesItByTheOneOnItsRight) {
  const PairRow& row = GetParam();
  std::vector<Stacked> stacked;
  for (const Control& control : row.stacked)
    stacked.push_back({control.place, control.kind == 'L', control.kind == 'E'});
  auto name = [&](std::size_t i) {
    return i == stacked.size() ? std::string("-") : std::string(row.stacked[i].name);
  };
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < stacked.size(); ++i)
    if (stacked[i].edit_box)
      pairs.push_back(name(LabelBeside(stacked, i)) + "/" + name(HintBeside(stacked, i)));
  EXPECT_EQ(pairs, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Of, Pairing,
    ::testing::Values(
        PairRow{"the_calculator",
                Calculator(),
                {"index label/standard", "weight label/kilograms", "height label/metres"}},
        // The label between two boxes of a row names the second box and describes neither.
        PairRow{"two_boxes_in_a_row",
                {{"first label", At(0, 0, 40, 20), 'L'},
                 {"first", At(50, 0, 40, 20), 'E'},
                 {"second label", At(100, 0, 40, 20), 'L'},
                 {"second", At(150, 0, 40, 20), 'E'}},
                {"first label/-", "second label/-"}},
        // A label above or below the box's middle line is neither.
        PairRow{"off_the_line",
                {{"above", At(0, 0, 40, 20), 'L'},
                 {"box", At(50, 20, 40, 20), 'E'},
                 {"below", At(100, 31, 40, 20), 'L'}},
                {"-/-"}}),
    testing_support::RowName());

}  // namespace
}  // namespace platform
