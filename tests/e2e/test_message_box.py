"""The verdict box where the user sees it: under a window manager (openbox on Xvfb) it is the
transient of the main window, lies over it, stays above it and shows its title "信息：" whole; on a
headless weston the box's toplevel has the main window's toplevel for its parent."""

import os
import re
import subprocess
import unittest

import harness

TITLE = "信息："


def calculate(program):
    """A calculation through AT-SPI that opens the verdict box."""
    program.set_text("我的身高", "1.75")
    program.set_text("我的体重", "60")
    program.press(program.control("push button", "计算"))


def close_box_and_window(test, program):
    ok = harness.atspi().findAllDescendants(program.alert(),
                                            lambda a: a.getRoleName() == "push button")
    program.press(ok[0])
    harness.wait_until(lambda: program.accessible_window("alert") is None, "the box to close")
    program.close_window()
    test.assertEqual(program.wait(), 0)


class UnderAWindowManager(harness.EndToEnd):
    """Xvfb with openbox, in its stock configuration, framing the windows."""

    tools = harness.EndToEnd.tools + ("openbox", "xprop")

    def setUp(self):
        super().setUp()
        self.manager = subprocess.Popen(
            ["openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"],
            env=self.display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        harness.wait_until(lambda: "window id" in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK"),
                           "openbox to manage the display")

    def tearDown(self):
        self.manager.terminate()
        self.manager.wait(timeout=5)
        super().tearDown()

    def xprop(self, *arguments):
        return self.display.run("xprop", *arguments, check=False).stdout

    def outer(self, program, window):
        """(x, y, width, height) of a window with the frame the manager put around it."""
        extents = harness.wait_until(
            lambda: re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                              self.xprop("-id", window, "_NET_FRAME_EXTENTS")),
            "the window's frame")
        left, right, top, bottom = map(int, extents.groups())
        x, y, width, height = program.geometry(window)
        return x - left, y - top, width + left + right, height + top + bottom

    def stacking(self):
        """Our managed windows, bottom first."""
        found = re.findall(r"0x[0-9a-f]+", self.xprop("-root", "_NET_CLIENT_LIST_STACKING"))
        return [int(window, 16) for window in found]

    def settled_picture(self, area, name):
        """The part of the screen at `area` once two grabs in a row agree, kept as a PNG in the
        artifacts folder."""
        os.makedirs(harness.ARTIFACTS, exist_ok=True)
        path = os.path.join(harness.ARTIFACTS, name + ".png")
        pictures = []

        def settled():
            self.display.run("import", "-window", "root", "PNG24:" + path)
            pictures.append(harness.Picture.read(path).crop(*area))
            return len(pictures) > 1 and pictures[-1].rows == pictures[-2].rows
        harness.wait_until(settled, "a settled picture")
        pictures[-1].write(path)
        return pictures[-1]

    def test_the_verdict_box_lies_over_the_window_and_shows_its_title(self):
        program = self.start()
        window = program.find_window("")
        calculate(program)
        box = program.find_window(TITLE)
        transient = re.search(r"# (0x[0-9a-f]+)", self.xprop("-id", box, "WM_TRANSIENT_FOR"))
        self.assertIsNotNone(transient, "the box is nobody's transient")
        self.assertEqual(int(transient.group(1), 16), int(window))

        bx, by, bw, bh = self.outer(program, box)
        wx, wy, ww, wh = self.outer(program, window)
        self.assertTrue(wx <= bx and bx + bw <= wx + ww and wy <= by and by + bh <= wy + wh,
                        f"the box at {(bx, by, bw, bh)} is not over the window at "
                        f"{(wx, wy, ww, wh)}")
        # Raised, the window still has the box above it.
        self.display.run("xdotool", "windowraise", window)
        harness.wait_until(lambda: int(window) in self.stacking(), "the window in the stack")
        order = self.stacking()
        self.assertGreater(order.index(int(box)), order.index(int(window)))

        # The title bar with the caption in it, as the manager draws it: a box only as wide as its
        # text and button has room for the icon and the buttons alone.
        program.alert()
        picture = self.settled_picture((bx, by, bw, bh), "verdict-box-openbox")
        self.assertLooksLike(picture, "verdict_box_openbox")
        close_box_and_window(self, program)


class OnWayland(harness.OnWayland):
    def test_the_verdict_box_has_the_window_for_its_parent(self):
        # WAYLAND_DEBUG=1: the program writes every request it sends to standard error.
        program = self.start(env=dict(self.display.env, WAYLAND_DEBUG="1"))
        program.main_window()
        calculate(program)
        program.alert()
        sent = "\n".join(line for line in program.stderr().splitlines() if " -> " in line)
        toplevels = re.findall(r"get_toplevel\(new id xdg_toplevel@(\d+)\)", sent)
        titles = dict(re.findall(r'xdg_toplevel@(\d+)\.set_title\("(.*)"\)', sent))
        boxes = [toplevel for toplevel, title in titles.items() if title == TITLE]
        self.assertEqual(len(boxes), 1, f"toplevels titled {TITLE}: {boxes}")
        parents = re.findall(rf"xdg_toplevel@{boxes[0]}\.set_parent\(xdg_toplevel@(\d+)\)", sent)
        self.assertEqual(parents, [toplevels[0]])
        close_box_and_window(self, program)


if __name__ == "__main__":
    unittest.main()
