"""End-to-end harness: a private Xvfb on a free display, the real program on it, and the X tools
(xdotool, xwininfo, ImageMagick's import) to look at and drive its windows."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

PROGRAM = os.environ.get("BMI_PROGRAM", "build/bmi")
ARTIFACTS = os.environ.get("BMI_ARTIFACTS", "build/e2e-artifacts")
SCREEN = (1024, 768)


class Display:
    """An Xvfb server on a display number it picks itself (-displayfd), stopped on close."""

    def __init__(self, width=SCREEN[0], height=SCREEN[1]):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def run(self, *command, check=True, timeout=10):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              check=check, timeout=timeout)


class Program:
    """The calculator on a display, started from `cwd`."""

    def __init__(self, display, cwd=None, executable=None):
        self.display = display
        self.process = subprocess.Popen([os.path.abspath(executable or PROGRAM)], env=display.env,
                                        cwd=cwd, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def wait(self, timeout=10):
        return self.process.wait(timeout=timeout)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def find_window(self, title, timeout=10):
        """The id of a visible window of ours whose title is exactly `title`."""
        deadline = time.monotonic() + timeout
        pattern = "^" + re.escape(title) + "$"
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode} "
                                     f"before a window titled {title!r} appeared")
            found = self.display.run("xdotool", "search", "--onlyvisible", "--pid",
                                     str(self.process.pid), "--name", pattern, check=False)
            ids = found.stdout.split()
            if ids:
                return ids[-1]
            time.sleep(0.1)
        raise AssertionError(f"no window titled {title!r} appeared")

    def windows(self):
        found = self.display.run("xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.process.pid), "--name", ".*", check=False)
        return found.stdout.split()

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        info = self.display.run("xwininfo", "-id", window).stdout
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
                value("Width"), value("Height"))

    def title(self, window):
        return self.display.run("xdotool", "getwindowname", window).stdout.rstrip("\n")

    def screenshot(self, window, name):
        """A PNG of the window in the artifacts folder; its path."""
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, name + ".png")
        self.display.run("import", "-window", window, path)
        return path

    def key(self, *keys, window=None):
        args = ["xdotool", "key"]
        if window:
            args += ["--window", window]
        self.display.run(*args, *keys)

    def type(self, text):
        self.display.run("xdotool", "type", "--delay", "30", text)

    def click(self, window, x, y):
        self.display.run("xdotool", "mousemove", "--window", window, str(x), str(y))
        self.display.run("xdotool", "click", "1")

    def focused_window(self):
        return self.display.run("xdotool", "getwindowfocus").stdout.strip()


class EndToEnd(unittest.TestCase):
    """A fresh display per test; the program is killed if a test leaves it running."""

    def setUp(self):
        if not os.path.exists(PROGRAM):
            self.skipTest(f"{PROGRAM} is not built")
        for tool in ("Xvfb", "xdotool", "xwininfo", "import"):
            if shutil.which(tool) is None:
                self.skipTest(f"{tool} is not installed")
        self.display = Display()
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            program.kill()
        self.display.close()

    def start(self, cwd=None, executable=None):
        program = Program(self.display, cwd=cwd, executable=executable)
        self.programs.append(program)
        return program
