"""The package as a user gets it: installed with dpkg, the calculator started from /usr/bin under
Xvfb makes one calculation and ends, and the package is removed again, also when the test fails.
It needs root, and leaves a machine alone where bmi is installed already."""

import fcntl
import glob
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402
from test_calculation import BUTTON  # noqa: E402

PACKAGE_DIR = os.environ["BMI_PACKAGE_DIR"]
VERSION = os.environ["BMI_VERSION"]
APP_ID = os.environ["BMI_APP_ID"]
INSTALLED = "/usr/bin/bmi"


def dpkg(*arguments):
    """dpkg's status and output, waiting while another dpkg or apt-get holds its lock."""
    deadline = time.monotonic() + 120
    while True:
        result = subprocess.run(["dpkg", *arguments], capture_output=True, text=True)
        if result.returncode == 0 or "lock" not in result.stderr or time.monotonic() > deadline:
            return result.returncode, result.stdout + result.stderr
        time.sleep(1)


def installed_version():
    """The version of the bmi package that dpkg knows of, or None."""
    result = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status} ${Version}", "bmi"],
                            capture_output=True, text=True)
    status, _, version = result.stdout.partition(" ")
    return version if result.returncode == 0 and status != "not-installed" else None


@unittest.skipUnless(os.geteuid() == 0, "installing a package needs root")
class InstalledPackage(harness.EndToEnd):
    def setUp(self):
        # Checkouts on one machine take turns, so that one never removes what another installed.
        lock = open(os.path.join(tempfile.gettempdir(), "bmi-package-test.lock"), "w")
        self.addCleanup(lock.close)
        fcntl.flock(lock, fcntl.LOCK_EX)
        if installed_version() is not None:
            self.skipTest(f"bmi {installed_version()} is installed on this machine already")
        super().setUp()
        (self.package,) = glob.glob(os.path.join(PACKAGE_DIR, "*.deb"))
        self.addCleanup(self.remove)
        status, output = dpkg("--install", self.package)
        self.assertEqual(status, 0, output)

    def remove(self):
        status, output = dpkg("--purge", "bmi")
        self.assertEqual(status, 0, output)
        self.assertIsNone(installed_version())
        self.assertFalse(os.path.exists(INSTALLED))

    def test_the_installed_calculator_calculates_and_ends(self):
        self.assertEqual(installed_version(), VERSION)
        answer = subprocess.run([INSTALLED, "--version"], capture_output=True, text=True)
        self.assertEqual(answer.stdout, f"bmi {VERSION}\n")

        program = self.start(executable=INSTALLED)
        window = program.find_window("")
        # The desktop ties the window to the installed entry by its class.
        with open(f"/usr/share/applications/{APP_ID}.desktop", encoding="utf-8") as entry:
            self.assertIn(f"\nStartupWMClass={APP_ID}\n", entry.read())
        wm_class = program.display.run("xprop", "-id", window, "WM_CLASS").stdout
        self.assertTrue(wm_class.endswith(f', "{APP_ID}"\n'), wm_class)

        harness.wait_until(lambda: program.focused_window() == window, "the window's focus")
        program.type("1.75")
        program.key("Tab")
        program.type("60")
        program.click(window, *BUTTON)
        box = program.find_window("信息：")
        harness.wait_until(lambda: program.focused_window() == box, "the box's focus")
        self.assertLooksLike(program.screenshot(box, "installed-verdict-box"),
                             "verdict_normal_weight")
        program.key("Return")
        harness.wait_until(lambda: program.focused_window() == window, "the window's focus")
        program.key("Escape")
        self.assertEqual(program.wait(), 0)


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    # 77 tells ctest that the test was skipped.
    sys.exit(1 if not result.wasSuccessful() else 77 if result.skipped else 0)
