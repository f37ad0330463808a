"""The main window of the real program: its place, size, title and focus, what it looks like
against a reference image of our own build, and Esc ending the program; on Wayland, the empty
title it asks the compositor for."""

import re
import unittest

import harness

WIDTH, HEIGHT = 338, 237


class MainWindow(harness.EndToEnd):
    def test_the_window_opens_centred_untitled_with_the_focus_and_esc_ends_the_program(self):
        program = self.start()
        window = program.find_window("")
        screen_width, screen_height = harness.SCREEN
        self.assertEqual(program.geometry(window), ((screen_width - WIDTH) // 2,
                                                    (screen_height - HEIGHT) // 2, WIDTH, HEIGHT))
        self.assertEqual(program.title(window), "")
        harness.wait_until(lambda: program.focused_window() == window, "the window's focus")

        picture = program.screenshot(window, "main-window")
        # Colours the window description fixes: the green of 标签8 below its two lines, the
        # white of the edit boxes (the disabled one too), the button face around the labels.
        self.assertEqual(picture.pixel(330, 218), (0, 255, 0))
        for x, y in ((150, 60), (150, 100), (150, 140)):
            self.assertEqual(picture.pixel(x, y), (255, 255, 255), (x, y))
        self.assertEqual(picture.pixel(4, 4), picture.pixel(170, 120))
        self.assertEqual(picture.pixel(4, 4), picture.pixel(330, 230))
        self.assertLooksLike(picture, "main_window")

        program.key("Escape")
        self.assertEqual(program.wait(), 0)


class MainWindowOnWayland(harness.OnWayland):
    def test_the_window_asks_the_compositor_for_an_empty_title(self):
        # The requests the program sends, as the Wayland library writes them to standard error.
        program = self.start(env=dict(self.display.env, WAYLAND_DEBUG="1"))
        program.main_window()
        titles = re.findall(r'xdg_toplevel@\d+\.set_title\("(.*)"\)', program.stderr())
        self.assertTrue(titles, "no title was sent")
        self.assertEqual(titles, [""] * len(titles))
        program.close_window()
        self.assertEqual(program.wait(), 0)


if __name__ == "__main__":
    unittest.main()
