"""Calculations on the page as a user makes them: height and weight typed into the boxes, a
click on 计算, the index in the third box, the verdict in the message box that Enter or 确定
closes (the window inert meanwhile, the focus back on 计算 after); and no box for an index that is
no number. The rows are those of tests/data/calculations.tsv, which the Linux and the Windows
programs' end-to-end tests type as well (its last column, how often the handler reads the index
back, is seen only on the in-memory window system)."""

import os
import sys
import unittest

from selenium.webdriver.common.keys import Keys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import calculations  # noqa: E402
import harness  # noqa: E402


class Calculation(harness.SiteTest):
    def test_the_message_box_of_a_verdict(self):
        height, weight, index, verdict = calculations.named("normal weight")
        ways = (("Enter", lambda box: self.keys(Keys.ENTER)),
                ("确定", lambda box: self.ok_button(box).click()))
        for way, close in ways:
            with self.subTest(way):
                window = self.open()
                self.calculate(height, weight)
                box = self.wait_for_message_box()
                self.assertEqual(box.get_attribute("role"), "alertdialog")
                self.assertEqual(box.get_attribute("aria-modal"), "true")
                self.assertEqual(box.find_element("css selector", ".caption").text, "信息：")
                self.assertEqual(box.find_element("css selector", ".text").text, verdict)
                self.assertTrue(self.inert(window), "the window is inert")
                self.assertEqual(self.active(), self.ok_button(box))
                close(box)
                self.wait_for_no_message_box()
                self.assertFalse(self.inert(window))
                self.assertEqual(self.active(), self.button(), "the focus is back on 计算")
                self.assertEqual(self.values(), [height, weight, index])

    def test_the_window_takes_no_click_while_the_box_is_open(self):
        window = self.open()
        self.calculate("1.75", "60")
        box = self.wait_for_message_box()
        # A click on 计算 as the mouse brings it, where the inert window is.
        self.tap(self.button(), touch=False)
        harness.pause(0.3)
        self.assertEqual(len(self.message_boxes()), 1)
        self.assertTrue(self.inert(window))
        # The box keeps the keyboard, as on the desktops: Enter closes it.
        self.assertEqual(self.active(), self.ok_button(box))
        self.keys(Keys.ENTER)
        self.wait_for_no_message_box()
        self.assertEqual(self.values(), ["1.75", "60", "19.5918"])
        # The next click calculates again.
        self.calculate("1.75", "86")
        harness.wait_until(lambda: self.values()[2] == "28.0816", "the next index")
        self.wait_for_message_box()

    def test_the_table_of_calculations(self):
        self.open()
        previous = None
        for name, height, weight, index, verdict in calculations.rows():
            with self.subTest(name):
                self.assertNotEqual(index, previous, "two rows in a row show the same index")
                previous = index
                self.calculate(height, weight)
                harness.wait_until(lambda: self.value(self.boxes()[2]) == index,
                                   f"the index {index}")
                if verdict is None:
                    harness.pause(0.3)  # a box would be there right after the index
                    self.assertEqual(self.message_boxes(), [])
                    continue
                box = self.wait_for_message_box()
                self.assertEqual(box.find_element("css selector", ".text").text, verdict)
                self.keys(Keys.ENTER)
                self.wait_for_no_message_box()
                self.assertEqual(self.values(), [height, weight, index])


if __name__ == "__main__":
    unittest.main()
