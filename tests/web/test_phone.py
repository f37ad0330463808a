"""The page on a phone's screen, 360 x 640 CSS pixels (Emulation.setDeviceMetricsOverride,
mobile, touch): nothing to scroll sideways, the whole window on screen, a tap on 计算 calculates,
and the boxes ask for a decimal keyboard (inputmode)."""

import unittest

import harness

WIDTH, HEIGHT = 360, 640


class Phone(harness.SiteTest):
    def setUp(self):
        self.cdp("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                 deviceScaleFactor=2, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.addCleanup(self.cdp, "Emulation.clearDeviceMetricsOverride")
        self.addCleanup(self.cdp, "Emulation.setTouchEmulationEnabled", enabled=False)
        self.window = self.open()

    def test_it_fits_the_screen(self):
        width, scroll_width = self.script(
            "return [innerWidth, document.scrollingElement.scrollWidth]")
        self.assertEqual(width, WIDTH)
        self.assertLessEqual(scroll_width, width)
        left, top, right, bottom = self.script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom];", self.window)
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(right, WIDTH)
        self.assertLessEqual(bottom, self.script("return innerHeight"))

    def test_the_boxes_ask_for_a_decimal_keyboard(self):
        self.assertEqual([box.get_attribute("inputmode") for box in self.boxes()],
                         ["decimal"] * 3)

    def test_a_tap_on_the_button_calculates(self):
        height_box, weight_box, index_box = self.boxes()
        height_box.send_keys("1.75")
        weight_box.send_keys("86")
        self.tap(self.button())
        box = self.wait_for_message_box()
        self.assertEqual(self.value(index_box), "28.0816")
        self.assertEqual(box.find_element("css selector", ".text").text, "胖的超标了")
        # A tap on 确定 closes it.
        self.tap(self.ok_button(box))
        self.wait_for_no_message_box()


if __name__ == "__main__":
    unittest.main()
