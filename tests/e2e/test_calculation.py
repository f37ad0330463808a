"""A calculation on the real program with the keyboard and the mouse: typed height and weight, a
click on 计算, the verdict box that Enter closes, the index in 编辑框3 read exactly through AT-SPI,
and no box for an index that is no number; then the whole table of calculations.tsv, which the
Windows program's end-to-end driver types as well."""

import time
import unittest

import calculations
import harness

BUTTON = (280, 32)          # the middle of 按钮1, in the window
HEIGHT_BOX = (124, 68)      # the middle of 编辑框1
WEIGHT_BOX = (124, 108)     # the middle of 编辑框2


class Calculation(harness.EndToEnd):
    def start_on_screen(self):
        program = self.start()
        window = program.find_window("")
        harness.wait_until(lambda: program.focused_window() == window, "the window's focus")
        return program, window

    def test_a_verdict_box_opens_that_enter_closes(self):
        height, weight, index, verdict = calculations.named("normal weight")
        program, window = self.start_on_screen()
        program.type(height)  # the focus starts in 编辑框1
        program.key("Tab")
        program.type(weight)
        program.click(window, *BUTTON)

        box = program.find_window("信息：")
        harness.wait_until(lambda: program.focused_window() == box, "the box's focus")
        self.assertEqual(program.alert().description, verdict)
        self.assertLooksLike(program.screenshot(box, "verdict-box"), "verdict_normal_weight")
        program.key("Return")
        harness.wait_until(lambda: not program.windows("信息："), "the box to close")
        harness.wait_until(lambda: program.focused_window() == window, "the window's focus")
        self.assertEqual([program.text_of(box) for box in ("我的身高", "我的体重", "BMI 数据")],
                         [height, weight, index])

        program.key("Escape")
        self.assertEqual(program.wait(), 0)

    def test_no_box_opens_when_both_boxes_are_empty(self):
        height, weight, index, verdict = calculations.named("empty boxes")
        self.assertEqual((height, weight, verdict), ("", "", None))
        program, window = self.start_on_screen()
        program.click(window, *BUTTON)
        # The handler writes the index before it would open a box, so once the index shows, a
        # box would be on screen already.
        harness.wait_until(lambda: program.text_of("BMI 数据") == index, "the index")
        self.assertEqual(program.windows("信息："), [])

        program.key("Escape")
        self.assertEqual(program.wait(), 0)

    def test_the_table_of_calculations(self):
        program, window = self.start_on_screen()
        previous = None
        for name, height, weight, index, verdict in calculations.rows():
            with self.subTest(name):
                self.assertNotEqual(index, previous, "two rows in a row show the same index")
                previous = index
                for box, text in ((HEIGHT_BOX, height), (WEIGHT_BOX, weight)):
                    program.click(window, *box)
                    program.key("End", "shift+Home", "Delete")
                    if text:
                        program.type(text)
                self.assertEqual([program.text_of("我的身高"), program.text_of("我的体重")],
                                 [height, weight])
                program.click(window, *BUTTON)
                harness.wait_until(lambda: program.text_of("BMI 数据") == index, f"the index {index}")
                if verdict is None:
                    time.sleep(0.3)  # a box would be on screen right after the index
                    self.assertEqual(program.windows("信息："), [])
                    continue
                box = program.find_window("信息：")
                harness.wait_until(lambda: program.focused_window() == box, "the box's focus")
                self.assertEqual(program.alert().description, verdict)
                program.key("Return")
                harness.wait_until(lambda: not program.windows("信息："), "the box to close")
                harness.wait_until(lambda: program.focused_window() == window, "the window's focus")
        program.key("Escape")
        self.assertEqual(program.wait(), 0)


if __name__ == "__main__":
    unittest.main()
