"""The page on a phone's screen (Emulation.setDeviceMetricsOverride, mobile, touch): at 360 x
640 CSS pixels, and at 320 x 568 where the window is drawn smaller, nothing to scroll sideways
and the whole window on screen; a tap on 计算 calculates, and the boxes ask for a decimal
keyboard (inputmode)."""

import unittest

import harness

SCREENS = ((360, 640), (320, 568))


class Phone(harness.SiteTest):
    def on_screen(self, width, height):
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=2, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.addCleanup(self.cdp, "Emulation.clearDeviceMetricsOverride")
        self.addCleanup(self.cdp, "Emulation.setTouchEmulationEnabled", enabled=False)
        return self.open()

    def test_it_fits_the_screen(self):
        for width, height in SCREENS:
            with self.subTest(f"{width}x{height}"):
                window = self.on_screen(width, height)
                inner, scroll_width, inner_height = self.script(
                    "return [innerWidth, document.scrollingElement.scrollWidth, innerHeight]")
                self.assertEqual(inner, width)
                self.assertLessEqual(scroll_width, width)
                left, top, right, bottom = self.script(
                    "const r = arguments[0].getBoundingClientRect();"
                    "return [r.left, r.top, r.right, r.bottom];", window)
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(right, width)
                self.assertLessEqual(bottom, inner_height)

    def test_the_boxes_ask_for_a_decimal_keyboard(self):
        self.on_screen(*SCREENS[0])
        self.assertEqual([box.get_attribute("inputmode") for box in self.boxes()],
                         ["decimal"] * 3)

    def test_a_tap_on_the_button_calculates(self):
        for width, height in SCREENS:
            with self.subTest(f"{width}x{height}"):
                self.on_screen(width, height)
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
