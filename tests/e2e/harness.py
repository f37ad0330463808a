"""End-to-end harness: the real program on a private display, an Xvfb on a free display number or
a headless weston (Wayland), with a private D-Bus session per test process in which the program's
accessibility bridge is always on, and only the project's fonts (fonts.conf). The X tools
(xdotool, xwininfo, ImageMagick's import) look at and drive windows on X11; AT-SPI (pyatspi) reads
the program's texts on both. There is no window manager: windows have no frame, and the keyboard
goes to the window that has the X input focus."""

import atexit
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

import xvfb

PROGRAM = os.environ.get("BMI_PROGRAM", "build/bmi")
ARTIFACTS = os.environ.get("BMI_ARTIFACTS", "build/e2e-artifacts")
REFERENCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference")
# The system's font configuration, restricted to the fonts the set-up installs everywhere: the
# program follows the configuration, and the reference images must not depend on what else a
# machine has installed.
PROJECT_FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fonts.conf")
# Set to 1 to write the reference images from this build instead of comparing with them.
WRITE_REFERENCES = os.environ.get("BMI_E2E_WRITE_REFERENCES") == "1"
SCREEN = (1024, 768)
PATIENCE = 10  # seconds for anything to appear on screen
WESTON_BACKEND = "headless-backend.so"


class Session:
    """What every program of this test process shares: a D-Bus session of its own (in which the
    accessibility bus starts on demand) and a runtime folder of its own. Made on first use, gone
    when the process ends."""

    _current = None

    @classmethod
    def get(cls):
        if cls._current is None:
            cls._current = Session()
        return cls._current

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="bmi-e2e-")
        os.chmod(self.runtime, 0o700)
        # The accessibility bus puts its socket in the runtime folder: one of our own, or test
        # processes running side by side would take each other's.
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
            os.environ.pop(variable, None)
        started = subprocess.run(["dbus-daemon", "--session", "--fork", "--nopidfile",
                                  "--print-address=1", "--print-pid=1"],
                                 capture_output=True, text=True, check=True, timeout=10)
        address, pid = started.stdout.split()
        self.bus_pid = int(pid)
        atexit.register(self.close)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        # The program's accessibility bridge is on without a screen reader running.
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ["FONTCONFIG_FILE"] = PROJECT_FONTS
        for variable in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "GTK_THEME", "QT_STYLE_OVERRIDE"):
            os.environ.pop(variable, None)

    def close(self):
        # The accessibility bus and its registry end with the session bus they serve.
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        shutil.rmtree(self.runtime, ignore_errors=True)


def atspi():
    """pyatspi, on the private session (it connects on first use)."""
    Session.get()
    import pyatspi
    pyatspi.setTimeout(2000, 5000)
    return pyatspi


def wait_until(condition, what, timeout=PATIENCE):
    """The first true value of `condition()`, polled until `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)


class Picture:
    """RGB pixels of a PNG that ImageMagick wrote as PNG24 (8-bit RGB, not interlaced)."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    @staticmethod
    def read(path):
        with open(path, "rb") as file:
            data = file.read()
        assert data[:8] == b"\x89PNG\r\n\x1a\n", path
        at, idat, header = 8, b"", None
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"IDAT":
                idat += body
            at += 12 + length
        width, height, depth, colour, _, _, interlace = header
        assert (depth, colour, interlace) == (8, 2, 0), f"{path} is no 8-bit RGB PNG"
        raw, stride, rows, previous = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
        for y in range(height):
            start = y * (stride + 1)
            kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
            for x in range(stride):
                left = line[x - 3] if x >= 3 else 0
                up = previous[x]
                corner = previous[x - 3] if x >= 3 else 0
                if kind == 1:
                    line[x] = (line[x] + left) & 0xFF
                elif kind == 2:
                    line[x] = (line[x] + up) & 0xFF
                elif kind == 3:
                    line[x] = (line[x] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[x] = (line[x] + (left if pa <= pb and pa <= pc else
                                          up if pb <= pc else corner)) & 0xFF
            rows.append(bytes(line))
            previous = line
        return Picture(width, height, rows)

    def write(self, path):
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
        raw = b"".join(b"\0" + row for row in self.rows)
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" +
                       chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)) +
                       chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

    def pixel(self, x, y):
        row = self.rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def crop(self, x, y, width, height):
        return Picture(width, height, [row[3 * x:3 * (x + width)] for row in
                                       self.rows[y:y + height]])

    def differences(self, other, threshold=24):
        """The points where the two pictures differ: a pixel of one has no pixel of the other,
        at its place or next to it, within `threshold` in every channel. So a glyph drawn a pixel
        aside or a little lighter counts little, a missing or changed text a lot."""
        assert (self.width, self.height) == (other.width, other.height), \
            f"{self.width}x{self.height} against {other.width}x{other.height}"
        close = lambda a, b: all(abs(p - q) <= threshold for p, q in zip(a, b))

        def unmatched(a, b):
            for y in range(a.height):
                for x in range(a.width):
                    here = a.pixel(x, y)
                    if close(here, b.pixel(x, y)):
                        continue
                    if not any(close(here, b.pixel(u, v))
                               for v in range(max(0, y - 1), min(a.height, y + 2))
                               for u in range(max(0, x - 1), min(a.width, x + 2))):
                        yield (x, y)
        return sorted(set(unmatched(self, other)) | set(unmatched(other, self)))


class Display:
    """An Xvfb server on a display number it picks itself (-displayfd), stopped on close."""

    def __init__(self, width=SCREEN[0], height=SCREEN[1]):
        Session.get()
        self.process, self.name = xvfb.start(width, height)
        self.env = dict(os.environ, DISPLAY=self.name)
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(variable, None)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def crash(self):
        """The display server dies under its clients."""
        self.process.kill()
        self.process.wait()

    def run(self, *command, check=True, timeout=10):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              check=check, timeout=timeout)


class WaylandDisplay(Display):
    """A weston compositor without any output device or seat, on a socket of its own in the
    session's runtime folder, stopped on close."""

    _count = 0

    def __init__(self, width=SCREEN[0], height=SCREEN[1]):
        session = Session.get()
        WaylandDisplay._count += 1
        self.name = f"bmi-wayland-{os.getpid()}-{WaylandDisplay._count}"
        self.env = dict(os.environ, WAYLAND_DISPLAY=self.name, QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)
        self.process = subprocess.Popen(
            ["weston", f"--backend={WESTON_BACKEND}", f"--socket={self.name}", f"--width={width}",
             f"--height={height}", "--idle-time=0", "--no-config"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(session.runtime, self.name)
        try:
            wait_until(lambda: os.path.exists(socket) or self.process.poll() is not None,
                       "weston's socket")
        except AssertionError:
            self.close()
            raise
        if self.process.poll() is not None:
            raise RuntimeError("weston did not start")


class Program:
    """The calculator on a display, started from `cwd` with `arguments`; its standard error goes
    to a file."""

    def __init__(self, display, cwd=None, executable=None, env=None, wrapper=(), arguments=()):
        self.display = display
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([*wrapper, os.path.abspath(executable or PROGRAM),
                                         *arguments],
                                        env=env or display.env, cwd=cwd,
                                        stdout=subprocess.DEVNULL, stderr=self.errors)
        self._application = None

    def stderr(self):
        """What the program wrote to standard error so far."""
        self.errors.seek(0)
        return self.errors.read()

    def wait(self, timeout=PATIENCE):
        return self.process.wait(timeout=timeout)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.errors.close()

    # --- Through AT-SPI, on X11 and Wayland alike ---------------------------------------------

    def application(self):
        """The program's accessible application, once its window is there."""
        pyatspi = atspi()

        def found():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode}")
            for application in pyatspi.Registry.getDesktop(0):
                try:
                    if application is not None and application.get_process_id() == \
                            self.process.pid and application.childCount > 0:
                        return application
                except Exception:  # an application that is going away
                    continue
            return None
        if self._application is None:
            self._application = wait_until(found, "the program on the accessibility bus")
        return self._application

    def accessible_window(self, role):
        """The top-level accessible of that role ("frame", "alert") that shows now, else None."""
        for child in self.application():
            try:
                if child is not None and child.getRoleName() == role and \
                        child.getState().contains(atspi().STATE_SHOWING):
                    return child
            except Exception:  # a window that went away meanwhile (a box just closed)
                continue
        return None

    def main_window(self):
        return wait_until(lambda: self.accessible_window("frame"), "the window")

    def control(self, role, name):
        """The one control of the window with that role ("text", "push button") and name (its
        name comes once the label beside it is painted)."""
        def found():
            named = [c for c in self.main_window() if c.getRoleName() == role and c.name == name]
            assert len(named) <= 1, f"{len(named)} controls {role} {name!r}"
            return named[0] if named else None
        return wait_until(found, f"the control {role} {name!r}")

    def text_of(self, box_name):
        return self.control("text", box_name).queryText().getText(0, -1)

    def set_text(self, box_name, text):
        """Sets the box's text as a screen reader would."""
        self.control("text", box_name).queryEditableText().setTextContents(text)

    def press(self, accessible):
        actions = accessible.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        actions.doAction(names.index("Press"))

    def alert(self, timeout=PATIENCE):
        return wait_until(lambda: self.accessible_window("alert"), "the message box", timeout)

    def close_window(self):
        """Closes the window as its close box does."""
        actions = self.main_window().queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        actions.doAction(names.index("close"))

    def windows(self, title=None):
        """The ids of our windows on screen, with exactly that title if one is given."""
        pattern = ".*" if title is None else "^" + re.escape(title) + "$"
        found = self.display.run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                                 str(self.process.pid), "--name", pattern, check=False)
        return found.stdout.split()

    def find_window(self, title, timeout=PATIENCE):
        """The id of the one window of ours on screen whose title is exactly `title`."""
        def found():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode} "
                                     f"before a window titled {title!r} appeared")
            ids = self.windows(title)
            assert len(ids) <= 1, f"{len(ids)} windows titled {title!r}"
            return ids[0] if ids else None
        return wait_until(found, f"a window titled {title!r}", timeout)

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        info = self.display.run("xwininfo", "-id", window).stdout
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
                value("Width"), value("Height"))

    def title(self, window):
        return self.display.run("xdotool", "getwindowname", window).stdout.rstrip("\n")

    def screenshot(self, window, name):
        """The window as it shows now, kept as a PNG in the artifacts folder."""
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, name + ".png")
        self.display.run("import", "-window", window, "PNG24:" + path)
        return Picture.read(path)

    def focus(self, window):
        """Gives the window the X input focus, as a window manager would on a click."""
        self.display.run("xdotool", "windowfocus", "--sync", window)

    def key(self, *keys):
        """Key presses for the window that has the keyboard focus."""
        self.display.run("xdotool", "key", "--delay", "30", *keys)

    def type(self, text):
        self.display.run("xdotool", "type", "--delay", "30", "--", text)  # also "-60"

    def click(self, window, x, y):
        """A click of the left button at a point of the window."""
        self.display.run("xdotool", "mousemove", "--window", window, str(x), str(y))
        self.display.run("xdotool", "click", "1")

    def focused_window(self):
        """The window with the X input focus, or None when no window has it."""
        result = self.display.run("xdotool", "getwindowfocus", check=False)
        return result.stdout.strip() if result.returncode == 0 else None


class EndToEnd(unittest.TestCase):
    """A fresh display per test; the program is killed if a test leaves it running."""

    display_kind = Display
    tools = ("Xvfb", "xdotool", "xwininfo", "import", "dbus-daemon")

    def setUp(self):
        # The program and the tools are part of the build and of the set-up: missing, they are a
        # failure, not a reason to skip.
        self.assertTrue(os.path.exists(PROGRAM), f"{PROGRAM} is not built")
        for tool in self.tools:
            self.assertIsNotNone(shutil.which(tool), f"{tool} is not installed")
        self.display = self.display_kind()
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            program.kill()
        self.display.close()

    def start(self, cwd=None, executable=None, env=None, wrapper=(), arguments=()):
        """The program, run through `wrapper` (a command that ends by running its last argument
        in its own place) if one is given."""
        program = Program(self.display, cwd=cwd, executable=executable, env=env, wrapper=wrapper,
                          arguments=arguments)
        self.programs.append(program)
        return program

    def assertLooksLike(self, picture, reference_name, allowed=20):
        """`picture` against the committed reference image: at most `allowed` points differ
        (a caret that blinks makes some)."""
        path = os.path.join(REFERENCES, reference_name + ".png")
        if WRITE_REFERENCES:
            os.makedirs(REFERENCES, exist_ok=True)
            picture.write(path)
        points = picture.differences(Picture.read(path))
        self.assertLessEqual(len(points), allowed,
                             f"{len(points)} points differ from {reference_name}.png, "
                             f"the first at {points[:5]}")


class OnWayland(EndToEnd):
    """The same, on a headless Wayland compositor: the program is reached through AT-SPI only."""

    display_kind = WaylandDisplay
    tools = ("weston", "dbus-daemon")
