"""The window at twice the size on a high-density screen (QT_SCALE_FACTOR=2): 676 x 474 pixels,
centred, and nothing clipped (against a reference image of our build that was looked at)."""

import unittest

import harness


class HighDensity(harness.EndToEnd):
    def test_the_window_is_drawn_at_twice_its_size(self):
        program = self.start(env=dict(self.display.env, QT_SCALE_FACTOR="2"))
        window = program.find_window("")
        screen_width, screen_height = harness.SCREEN
        # Centred on the screen of 512 x 384 points that the scale leaves.
        self.assertEqual(program.geometry(window), ((screen_width // 2 - 338) // 2 * 2,
                                                    (screen_height // 2 - 237) // 2 * 2, 676, 474))
        harness.wait_until(lambda: program.focused_window() == window, "the window's focus")
        # The caret, two pixels wide now, may be on or off.
        self.assertLooksLike(program.screenshot(window, "main-window-hidpi"), "main_window_hidpi",
                             allowed=80)
        program.key("Escape")
        self.assertEqual(program.wait(), 0)


if __name__ == "__main__":
    unittest.main()
