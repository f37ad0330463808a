"""The window as the browser draws it, the window element alone, against a reference picture
(reference/main_window.png; BMI_WEB_WRITE_REFERENCES=1 writes it anew from this build, to be
looked at before it is committed): empty, and with a calculation shown. The browser draws with
the project's fonts only."""

import unittest

import harness


class Picture(harness.SiteTest):
    def test_the_window(self):
        window = self.open()
        # No caret in the picture: the focus goes to the page.
        self.script("document.activeElement.blur()")
        self.assertLooksLike(self.screenshot(window, "main_window"), "main_window")

    def test_the_window_with_an_index(self):
        window = self.open()
        self.calculate("1.75", "60")
        harness.wait_until(lambda: self.values()[2] == "19.5918", "the index")
        self.wait_for_message_box()
        self.keys("\ue007")  # Enter closes the box
        self.wait_for_no_message_box()
        self.script("document.activeElement.blur()")
        self.assertLooksLike(self.screenshot(window, "main_window_index"), "main_window_index")


if __name__ == "__main__":
    unittest.main()
