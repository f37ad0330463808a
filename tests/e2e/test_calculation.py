"""A calculation on the real program with the keyboard and the mouse: typed height and weight, a
click on 计算, the verdict box that Enter closes, the index in 编辑框3 read exactly through AT-SPI,
and no box for an index that is no number."""

import unittest

import harness

BUTTON = (280, 32)          # the middle of 按钮1, in the window


class Calculation(harness.EndToEnd):
    def start_on_screen(self):
        program = self.start()
        window = program.find_window("")
        harness.wait_until(lambda: program.focused_window() == window, "the window's focus")
        return program, window

    def test_a_verdict_box_opens_that_enter_closes(self):
        program, window = self.start_on_screen()
        program.type("1.75")  # the focus starts in 编辑框1
        program.key("Tab")
        program.type("60")
        program.click(window, *BUTTON)

        box = program.find_window("信息：")
        harness.wait_until(lambda: program.focused_window() == box, "the box's focus")
        self.assertEqual(program.alert().description, "正常体重")
        self.assertLooksLike(program.screenshot(box, "verdict-box"), "verdict_normal_weight")
        program.key("Return")
        harness.wait_until(lambda: not program.windows("信息："), "the box to close")
        harness.wait_until(lambda: program.focused_window() == window, "the window's focus")
        self.assertEqual([program.text_of(box) for box in ("我的身高", "我的体重", "BMI 数据")],
                         ["1.75", "60", "19.5918"])

        program.key("Escape")
        self.assertEqual(program.wait(), 0)

    def test_no_box_opens_when_both_boxes_are_empty(self):
        program, window = self.start_on_screen()
        program.click(window, *BUTTON)
        # The handler writes the index before it would open a box, so once the index shows, a
        # box would be on screen already.
        harness.wait_until(lambda: program.text_of("BMI 数据") == "1.#QNAN", "the index")
        self.assertEqual(program.windows("信息："), [])

        program.key("Escape")
        self.assertEqual(program.wait(), 0)


if __name__ == "__main__":
    unittest.main()
