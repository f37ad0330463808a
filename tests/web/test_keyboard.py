"""The window's keyboard in the browser: the focus starts in the height box; Tab and Shift+Tab
go round height -> weight -> 计算; Enter calculates nothing, in a box or on 计算 (as on the
desktops); Space on 计算 calculates; Esc ends the program."""

import unittest

from selenium.webdriver.common.keys import Keys

import harness

SHIFT_TAB = (Keys.SHIFT, Keys.TAB)


class Keyboard(harness.SiteTest):
    def setUp(self):
        self.open()

    def order(self):
        height_box, weight_box, _ = self.boxes()
        return [height_box, weight_box, self.button()]

    def test_the_focus_starts_in_the_height_box(self):
        self.assertEqual(self.active(), self.boxes()[0])

    def test_tab_and_shift_tab_go_round(self):
        order = self.order()
        for name, key, step in (("Tab", Keys.TAB, 1), ("Shift+Tab", SHIFT_TAB, -1)):
            for turn in range(1, 7):
                with self.subTest(key=name, turn=turn):
                    self.keys(key)
                    self.assertEqual(self.active(), order[(step * turn) % 3])
            self.assertEqual(self.active(), order[0], "back where it started")

    def test_enter_in_a_box_calculates_nothing(self):
        height_box, weight_box, index_box = self.boxes()
        height_box.send_keys("1.75")
        weight_box.send_keys("60")
        for name, box in zip(harness.NAMES, (height_box, weight_box)):
            with self.subTest(name):
                box.click()
                self.keys(Keys.ENTER)
                harness.pause(0.3)
                self.assertEqual(self.message_boxes(), [])
                self.assertEqual(self.values(), ["1.75", "60", ""])
                self.assertEqual(self.active(), box)
        # The same boxes do calculate with the button.
        self.button().click()
        self.wait_for_message_box()
        self.assertEqual(self.value(index_box), "19.5918")

    def test_space_on_the_button_calculates_and_enter_does_not(self):
        height_box, weight_box, index_box = self.boxes()
        height_box.send_keys("1.75")
        weight_box.send_keys("60")
        self.keys(Keys.TAB)
        self.assertEqual(self.active(), self.button())
        # Enter gives the button nothing, as in the desktop programs (tests/behaviour/).
        self.keys(Keys.ENTER)
        harness.pause(0.3)
        self.assertEqual(self.message_boxes(), [])
        self.assertEqual(self.value(index_box), "")
        self.keys(Keys.SPACE)
        box = self.wait_for_message_box()
        self.assertEqual(self.value(index_box), "19.5918")
        self.assertEqual(self.active(), self.ok_button(box),
                         "the box's button has the focus")
        self.keys(Keys.ENTER)
        self.wait_for_no_message_box()
        self.assertEqual(self.active(), self.button())
        self.assertEqual(self.value(index_box), "19.5918", "Enter closed the box, no more")

    def test_escape_ends_the_program(self):
        self.boxes()[0].send_keys("1.7")
        self.keys(Keys.ESCAPE)
        code, _ = self.ended_page()
        self.assertEqual(code, "0")


if __name__ == "__main__":
    unittest.main()
