"""End-to-end harness for the site of the WebAssembly build (build-web/site, its path in
BMI_WEB_SITE): the site served on a free local port, a headless Chromium session per test file
(Selenium, the system's chromedriver), and what the tests ask of the page by its contract:
body[data-state] "loading" / "running" / "ended" with data-exit-code, the window div.window with
its .titlebar (button.close) and .client (div.label, input.edit, button.push), the verdict box
div.message-box (.caption, .text, its buttons), #ended with button#restart.

The browser draws with the project's fonts only (tests/e2e/fonts.conf), so that its pictures do
not depend on what else a machine has installed."""

import os
import subprocess
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SITE = os.environ.get("BMI_WEB_SITE", os.path.join(ROOT, "build-web", "site"))
ARTIFACTS = os.environ.get("BMI_WEB_ARTIFACTS", os.path.join(ROOT, "build-web", "web-artifacts"))
REFERENCES = os.path.join(HERE, "reference")
# Set to 1 to write the reference pictures from this build instead of comparing with them.
WRITE_REFERENCES = os.environ.get("BMI_WEB_WRITE_REFERENCES") == "1"
PROJECT_FONTS = os.path.join(ROOT, "tests", "e2e", "fonts.conf")
PATIENCE = 10  # seconds for anything to happen on the page
os.environ.setdefault("BMI_CALCULATIONS", os.path.join(ROOT, "tests", "data", "calculations.tsv"))

NAMES = ("我的身高", "我的体重", "BMI 数据")  # the three boxes, in document order


def wait_until(condition, what, timeout=PATIENCE):
    return browser.wait_until(condition, what, timeout)


class SiteTest(unittest.TestCase):
    """One server and one browser for the tests of a class; each test loads the page anew."""

    window_size = (800, 600)
    flags = ()

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(SITE, "index.html")):
            raise AssertionError(f"no site at {SITE}: build it first (./build-web.sh)")
        os.environ["FONTCONFIG_FILE"] = PROJECT_FONTS
        cls.server = browser.Server(SITE)
        cls.addClassCleanup(cls.server.stop)
        cls.driver = browser.chromium(*cls.window_size, flags=cls.flags)
        cls.addClassCleanup(browser.close, cls.driver)

    # The page and its parts.

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def state(self):
        return self.script("return document.body.dataset.state || ''")

    def open(self, reload=False):
        """Loads the site and waits for the window to show; returns the window."""
        if reload:
            self.driver.refresh()
        else:
            self.driver.get(self.server.url)
        return self.wait_for_window()

    def wait_for_window(self):
        def running():
            state = self.state()
            if state == "failed":  # the page could not run the program
                raise AssertionError("the page failed to run the program; the console:\n" +
                                     "\n".join(browser.console_lines(self.driver)))
            return state == "running"
        wait_until(running, "the program to run")
        return wait_until(lambda: next((w for w in self.find_all("div.window") if
                                        w.is_displayed()), None), "the window to show")

    def find(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def find_all(self, selector):
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def boxes(self):
        """The height, weight and index boxes, in document order."""
        boxes = self.find_all("div.window .client input.edit")
        self.assertEqual(len(boxes), 3, "the window has three edit boxes")
        return boxes

    def button(self):
        buttons = [b for b in self.find_all("div.window .client button.push")
                   if b.text.strip() == "计算"]
        self.assertEqual(len(buttons), 1, "the window has one button 计算")
        return buttons[0]

    def value(self, element):
        return element.get_property("value")

    def values(self):
        return [self.value(box) for box in self.boxes()]

    def active(self):
        return self.driver.switch_to.active_element

    def message_boxes(self):
        return [box for box in self.find_all("div.message-box") if box.is_displayed()]

    def wait_for_message_box(self):
        return wait_until(lambda: next(iter(self.message_boxes()), None), "the message box")

    def wait_for_no_message_box(self):
        wait_until(lambda: not self.message_boxes(), "the message box to close")

    def keys(self, *keys):
        """Keys pressed as a user presses them, to whatever has the focus."""
        actions = ActionChains(self.driver)
        for key in keys:
            if isinstance(key, tuple):  # a chord: (modifier, key)
                modifier, main = key
                actions.key_down(modifier).send_keys(main).key_up(modifier)
            else:
                actions.send_keys(key)
        actions.perform()

    def centre(self, element):
        rect = self.script("const r = arguments[0].getBoundingClientRect();"
                           "return [r.left + r.width / 2, r.top + r.height / 2];", element)
        return rect[0], rect[1]

    def tap(self, element, touch=True):
        """A touch (or a mouse click) at the element's centre, as the input devices bring it:
        whatever is on top there gets it."""
        x, y = self.centre(element)
        if touch:
            for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
                self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)
            return
        self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="none")
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def clear(self, box):
        """Empties a box as a user does: click into it, select everything, delete."""
        box.click()
        self.keys(Keys.END, (Keys.SHIFT, Keys.HOME), Keys.DELETE)

    def ok_button(self, box):
        buttons = [b for b in box.find_elements(By.CSS_SELECTOR, "button") if b.text == "确定"]
        self.assertEqual(len(buttons), 1, "the box has one button 确定")
        return buttons[0]

    def dismiss_message_boxes(self):
        """Closes what a failed check before left open, so that the next check starts clean."""
        for box in self.message_boxes():
            self.ok_button(box).click()
        self.wait_for_no_message_box()

    def inert(self, element):
        return self.script("return arguments[0].hasAttribute('inert')", element)

    def calculate(self, height, weight):
        """Types the two values into the emptied boxes and clicks 计算."""
        self.dismiss_message_boxes()
        height_box, weight_box, _ = self.boxes()
        for box, text in ((height_box, height), (weight_box, weight)):
            self.clear(box)
            if text:
                box.send_keys(text)
        self.assertEqual(self.values()[:2], [height, weight])
        self.button().click()

    def ended_page(self):
        """Waits for the end of the program: (its exit code, the #ended element)."""
        wait_until(lambda: self.state() == "ended", "the program to end")
        return self.script("return document.body.dataset.exitCode"), self.find("#ended")

    # Pictures.

    def screenshot(self, element, name):
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, f"{name}.png")
        with open(path, "wb") as file:
            file.write(element.screenshot_as_png)
        return path

    def assertLooksLike(self, path, reference, fuzz="12%", most=30):
        """The picture is the reference picture but for at most `most` pixels, each compared
        within `fuzz` (ImageMagick's compare -metric AE): the same browser draws the same page
        alike, so what differs is a glyph's edge, and a changed text (the window with and
        without its three values differs in some 330 pixels) is too much. With
        BMI_WEB_WRITE_REFERENCES=1 it becomes the reference instead."""
        expected = os.path.join(REFERENCES, f"{reference}.png")
        if WRITE_REFERENCES:
            os.makedirs(REFERENCES, exist_ok=True)
            subprocess.run(["convert", path, "-strip", f"PNG24:{expected}"], check=True)
            return
        self.assertTrue(os.path.isfile(expected), f"no reference {expected}: "
                        "BMI_WEB_WRITE_REFERENCES=1 writes it")
        size = lambda p: subprocess.run(["identify", "-format", "%w %h", p], capture_output=True,
                                        text=True, check=True).stdout
        self.assertEqual(size(path), size(expected), f"{path} against {expected}")
        difference = path[:-4] + "-difference.png"
        compared = subprocess.run(["compare", "-metric", "AE", "-fuzz", fuzz, path, expected,
                                   difference], capture_output=True, text=True)
        self.assertIn(compared.returncode, (0, 1), compared.stderr)
        differing = float(compared.stderr.split()[0])
        self.assertLessEqual(differing, most,
                             f"{path} differs from {expected} in {differing:.0f} pixels "
                             f"(see {difference})")


def pause(seconds):
    """A short wait, for what must not happen (a box that must not open)."""
    time.sleep(seconds)
