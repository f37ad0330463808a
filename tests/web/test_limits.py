"""What the height and weight boxes take, on every way a text gets in: typed, pasted (Ctrl+V with
the clipboard set), dropped, committed by an input method, and set by a script (box.value = ...).
At most 4 GBK bytes (an ASCII character 1, a Chinese or full-width character 2), what would go
beyond is not taken; text entered at once goes in up to its first line break or tab, without
control and invisible format characters, and up to its first character without a GBK form. A
script's value is taken as far as it fits; when none of it fits the box keeps its text."""

import unittest

from selenium.webdriver.common.keys import Keys

import harness

# (before, entered, after) for every way in: the box holds `before` with the caret at its end.
EVERY_WAY = (
    ("", "1.75", "1.75"),
    ("", "1.755", "1.75"),
    ("", "60公斤", "60公"),
    ("", "一二三", "一二"),
    ("", "60kg", "60kg"),
    ("", "６０", "６０"),
    ("", "６０.5", "６０"),  # 2 + 2 bytes: the point would be the fifth
    ("1.7", "55", "1.75"),
    ("一", "二三", "一二"),
    ("", "\u200b1.7", "1.7"),  # a zero-width space, as text copied from a web page starts
    ("", "1\u00ad.7", "1.7"),  # a soft hyphen
    ("", "1\u202e.7", "1.7"),  # a right-to-left override
)
# What only text entered at once meets: line breaks, tabs, control characters (a keyboard
# types none: chromedriver drops "\x07", and Esc is a key of its own), and characters without a
# GBK form ("😀", "ก").
AT_ONCE = (
    ("", "1.7\n5", "1.7"),
    ("", "1.7\r\n5", "1.7"),
    ("", "1.7\t5", "1.7"),
    ("", "1\x07.75", "1.75"),
    ("", "\x1b60", "60"),
    ("", "6😀0", "6"),
    ("", "6ก0", "6"),
)
# The rows that the weight box meets as well (the height box meets every row): the limit itself.
AT_THE_LIMIT = {"1.755", "一二三", "60公斤", "1.7\n5", "123456", "二三"}
# Typed one by one, a character without a GBK form is not taken, and typing goes on after it.
TYPED_ONLY = (
    ("", "6ก0", "60"),
    ("", "6😀0", "60"),
)
# A value set by a script: the fitting part, or nothing changes when none of it fits.
SCRIPT_ONLY = (
    ("", "123456", "1234"),
    ("1.7", "60", "60"),  # the whole text is replaced
    ("1.7", "😀", "1.7"),
    ("1.7", "", ""),
)


class Limits(harness.SiteTest):
    def setUp(self):
        self.open()
        origin = self.server.url.rstrip("/")
        self.cdp("Browser.grantPermissions", origin=origin,
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    def start_with(self, box, before):
        """The box holds `before` (typed), the caret at its end."""
        self.clear(box)
        if before:
            box.send_keys(before)
        self.assertEqual(self.value(box), before)
        box.click()
        self.keys(Keys.END)

    # The ways in.

    def typed(self, box, text):
        box.send_keys(text)

    def pasted(self, box, text):
        written = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => navigator.clipboard.readText())"
            ".then(done, error => done('failed: ' + error));", text)
        self.assertEqual(written, text, "the clipboard holds the text")
        self.keys((Keys.CONTROL, "v"))

    def dropped(self, box, text):
        x, y = self.centre(box)
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.cdp("Input.dispatchDragEvent", type=kind, x=x, y=y, data=data)

    def composed(self, box, text):
        self.cdp("Input.imeSetComposition", text=text, selectionStart=len(text),
                 selectionEnd=len(text))
        self.cdp("Input.insertText", text=text)

    def set_by_script(self, box, text):
        self.script("arguments[0].value = arguments[1];", box, text)

    def check(self, way, rows):
        for index, box_name in enumerate(harness.NAMES[:2]):
            for before, entered, after in rows:
                if index == 1 and entered not in AT_THE_LIMIT:
                    continue
                with self.subTest(way=way.__name__, box=box_name, before=before,
                                  entered=entered):
                    box = self.boxes()[index]
                    self.start_with(box, before)
                    way(box, entered)
                    harness.wait_until(lambda: self.value(box) == after,
                                       f"{after!r} in the box", timeout=2)

    def test_typed(self):
        self.check(self.typed, EVERY_WAY + TYPED_ONLY)

    def test_pasted(self):
        self.check(self.pasted, EVERY_WAY + AT_ONCE)

    def test_dropped(self):
        self.check(self.dropped, EVERY_WAY + AT_ONCE)

    def test_composed_by_an_input_method(self):
        self.check(self.composed, EVERY_WAY + AT_ONCE)

    def test_set_by_a_script(self):
        rows = [row for row in EVERY_WAY + AT_ONCE if not row[0]]
        self.check(self.set_by_script, rows + list(SCRIPT_ONLY))

    def test_the_program_reads_what_the_box_holds(self):
        # "1.755" typed is "1.75", so the index is that of 1.75 m.
        height_box, weight_box, index_box = self.boxes()
        for box, text in ((height_box, "1.755"), (weight_box, "60.00")):
            self.start_with(box, "")
            box.send_keys(text)
        self.button().click()
        harness.wait_until(lambda: self.value(index_box) == "19.5918", "the index of 1.75 m")
        self.wait_for_message_box()
        self.keys(Keys.ENTER)
        self.wait_for_no_message_box()


if __name__ == "__main__":
    unittest.main()
