// The real program on the Qt backend: typed height and weight, a click on the real button, the
// index in 编辑框3 and the verdict box, the window kept from input while the box is open, and
// the next click once it is closed.
#include "program/header.h"
#include "program/identifiers.h"
#include "program/routines.h"
#include "tests/frame_qt/qt_program.h"
#include "tests/support/calculations.h"

namespace {

using testing_support::Calculation;
using testing_support::CalculationNamed;

class QtCalculate : public testing_support::QtProgramTest {
 protected:
  int RunTheProgram() { return Run(program::Header(), &program::Entry); }
};

TEST_F(QtCalculate, TheIndexAndTheVerdictOfATypedHeightAndWeight) {
  const Calculation& row = CalculationNamed("normal weight");
  std::string index;
  // While the verdict is open: what the window does with a click, typing and Esc.
  std::string height_while_open;
  std::size_t boxes_while_open = 0;
  answer_box_ = [&] {
    if (boxes_.size() == 1) {
      index = TextOf(program::编辑框3);
      driver().Click(HandleOf(program::按钮1));
      driver().TypeText(HandleOf(program::编辑框1), "9");
      driver().PressKey(HandleOf(program::编辑框1), "Esc");
      height_while_open = TextOf(program::编辑框1);
      boxes_while_open = boxes_.size();
    }
    driver().ClickBoxButton("OK");
  };
  std::size_t boxes_after_second_click = 0;
  OnScreen([&] {
    driver().TypeText(MainWindow(), row.height);
    driver().PressKey(MainWindow(), "Tab");
    driver().TypeText(MainWindow(), row.weight);
    driver().Click(HandleOf(program::按钮1));  // returns once the box is closed
    driver().Click(HandleOf(program::按钮1));
    boxes_after_second_click = boxes_.size();
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(RunTheProgram(), 0);

  EXPECT_EQ(index, row.index);
  ASSERT_EQ(boxes_after_second_click, 2u);
  for (const platform::qt::BoxFacts& box : boxes_) {
    EXPECT_EQ(box.title, "信息：");
    EXPECT_EQ(box.text, row.verdict);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(box.icon, "none");
    EXPECT_EQ(box.modality, "application");
  }
  EXPECT_EQ(boxes_while_open, 1u);  // the click on the window behind the box started nothing,
  EXPECT_EQ(height_while_open, row.height);  // typing reached no box, and Esc closed nothing
}

TEST_F(QtCalculate, BothBoxesEmptyGiveAnIndexThatIsNoNumberAndNoVerdict) {
  const Calculation& row = CalculationNamed("empty boxes");
  ASSERT_TRUE(row.height.empty() && row.weight.empty());
  std::string index;
  OnScreen([&] {
    driver().Click(HandleOf(program::按钮1));
    index = TextOf(program::编辑框3);
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(RunTheProgram(), 0);
  EXPECT_EQ(index, row.index);
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
