"""Every text of the window and of the verdict box readable under light and dark desktop themes:
at least 4.5:1 between a text's colour and what is behind it, measured in screenshots over the
places that AT-SPI gives for each control."""

import sys
import unittest

import calculations
import harness

THEMES = {  # name: the environment that chooses it
    "light": {},
    "gtk-light": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"},
    "gtk-dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
}
INSET = 3  # pixels kept off each control's edge, where frames and focus rings are drawn


def luminance(pixel):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = pixel
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    lighter, darker = sorted((luminance(a) + 0.05, luminance(b) + 0.05), reverse=True)
    return lighter / darker


def text_contrast(picture):
    """The contrast of the text in `picture` against its background: the most common colour is
    the background, the pixel farthest from it the text's own colour (the core of a glyph)."""
    counts = {}
    for y in range(picture.height):
        for x in range(picture.width):
            pixel = picture.pixel(x, y)
            counts[pixel] = counts.get(pixel, 0) + 1
    background = max(counts, key=counts.get)
    return max(contrast(pixel, background) for pixel in counts)


class Themes(harness.EndToEnd):
    def measure(self, program, window_id, accessible, shot_name):
        """{control: contrast} for the controls with text in a window."""
        pyatspi = harness.atspi()
        picture = program.screenshot(window_id, shot_name)
        left, top, _, _ = program.geometry(window_id)
        found = {}
        for control in pyatspi.findAllDescendants(
                accessible, lambda a: a.getRoleName() in ("label", "text", "push button")):
            shown = control.name if control.getRoleName() != "text" else \
                control.queryText().getText(0, -1)
            if not shown:
                continue
            box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            x0, y0 = max(0, box.x - left + INSET), max(0, box.y - top + INSET)
            x1 = min(picture.width, box.x - left + box.width - INSET)
            y1 = min(picture.height, box.y - top + box.height - INSET)
            found[f"{control.getRoleName()} {shown!r}"] = text_contrast(
                picture.crop(x0, y0, x1 - x0, y1 - y0))
        return found

    def test_every_text_keeps_a_contrast_of_4_5_to_1(self):
        height, weight, index, _ = calculations.named("normal weight")
        for theme, variables in THEMES.items():
            with self.subTest(theme=theme):
                program = self.start(env=dict(self.display.env, **variables))
                window = program.find_window("")
                program.set_text("我的身高", height)
                program.set_text("我的体重", weight)
                program.press(program.control("push button", "计算"))
                box, alert = program.find_window("信息："), program.alert()
                measured = self.measure(program, box, alert, f"theme-{theme}-box")
                program.press(harness.atspi().findAllDescendants(
                    alert, lambda a: a.getRoleName() == "push button")[0])
                harness.wait_until(lambda: not program.windows("信息："), "the box to close")
                self.assertEqual(program.text_of("BMI 数据"), index)
                measured.update(self.measure(program, window, program.main_window(),
                                             f"theme-{theme}"))
                print(f"{theme}: lowest contrast {min(measured.values()):.2f}:1 of "
                      f"{len(measured)} texts", file=sys.stderr)
                self.assertEqual(len(measured), 8 + 3 + 1 + 2)  # labels, boxes, button; the box's
                for control, ratio in measured.items():
                    self.assertGreaterEqual(ratio, 4.5, f"{theme}: {control}")
                program.kill()


if __name__ == "__main__":
    unittest.main()
