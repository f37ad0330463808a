"""The program's start and end on the real toolkit: the run-time error box of a program without
its window, the exit status 255 after it, the current directory after start, nothing started from
the program's folder by name, two instances, and no display to start on."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

import harness


class Startup(harness.EndToEnd):
    def test_a_program_without_its_window_shows_the_error_box_and_ends_with_255(self):
        program = self.start(executable=os.environ.get("BMI_PROGRAM_WITHOUT_WINDOW"))
        box = program.find_window("错误")
        self.assertEqual(program.windows(), [box])  # nothing else of ours is on screen
        harness.wait_until(lambda: program.focused_window() == box, "the box to take the focus")
        picture = program.screenshot(box, "startup-error-box")
        self.assertGreater(picture.width, 100)
        self.assertGreater(picture.height, 50)
        program.key("Return")
        self.assertEqual(program.wait(), 255)

    def test_the_current_directory_is_the_program_directory_whatever_it_was_at_launch(self):
        with tempfile.TemporaryDirectory() as elsewhere:
            program = self.start(cwd=elsewhere)
            window = program.find_window("")
            cwd = os.readlink(f"/proc/{program.process.pid}/cwd")
            self.assertEqual(cwd, os.path.dirname(os.path.realpath(harness.PROGRAM)))
            self.assertNotEqual(cwd, os.path.realpath(elsewhere))
            program.focus(window)
            program.key("Escape")
            self.assertEqual(program.wait(), 0)

    def test_nothing_is_started_from_the_program_folder_through_the_search_path(self):
        # Without a session bus the bus library starts its own dbus-launch, and where that cannot
        # run, a dbus-launch found through PATH; an empty or relative entry of PATH names the
        # current folder, which is the program's folder.
        wrapper = ()
        installed = "/usr/bin/dbus-launch"
        if os.path.exists(installed):
            if os.geteuid() != 0 or shutil.which("unshare") is None:
                self.skipTest(f"{installed} is installed and cannot be hidden without root")
            wrapper = ("unshare", "--mount", "sh", "-c",
                       f'mount --bind /dev/null {installed} && exec "$0"')
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as elsewhere:
            program_file = os.path.join(folder, "bmi")
            shutil.copy(harness.PROGRAM, program_file)
            marker = os.path.join(elsewhere, "planted-program-ran")
            for planted in ("dbus-launch", os.path.join("bin", "dbus-launch")):
                path = os.path.join(folder, planted)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as script:
                    script.write(f"#!/bin/sh\necho \"$0\" >> {marker}\nexit 1\n")
                os.chmod(path, 0o755)
            env = dict(self.display.env, PATH=":bin:/usr/bin:/bin")
            env.pop("DBUS_SESSION_BUS_ADDRESS")
            program = self.start(cwd=elsewhere, executable=program_file, env=env, wrapper=wrapper)
            window = program.find_window("")
            time.sleep(1)  # the accessibility bridge looks for the session bus at start
            program.focus(window)
            program.key("Escape")
            self.assertEqual(program.wait(), 0)
            self.assertFalse(os.path.exists(marker), open(marker).read() if
                             os.path.exists(marker) else "")

    def test_two_instances_run_side_by_side(self):
        first, second = self.start(), self.start()
        first_window, second_window = first.find_window(""), second.find_window("")
        self.assertNotEqual(first_window, second_window)
        first.focus(first_window)
        first.key("Escape")
        self.assertEqual(first.wait(), 0)
        self.assertIsNone(second.process.poll())
        second.focus(second_window)
        second.key("Escape")
        self.assertEqual(second.wait(), 0)


class WithoutDisplay(unittest.TestCase):
    def test_no_display_is_one_line_and_status_1(self):
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        with tempfile.TemporaryDirectory() as runtime:
            os.chmod(runtime, 0o700)
            cases = [  # the environment, what the line names
                ({}, "neither DISPLAY nor WAYLAND_DISPLAY is set"),
                ({"DISPLAY": ":7654"}, "could not connect to display :7654"),
                ({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "no-such-socket",
                  "XDG_RUNTIME_DIR": runtime}, "wl_display"),
            ]
            for variables, cause in cases:
                with self.subTest(**variables):
                    ended = subprocess.run([os.path.abspath(harness.PROGRAM)],
                                           env=dict(base, **variables), capture_output=True,
                                           text=True, timeout=10)
                    self.assertEqual(ended.returncode, 1)
                    lines = ended.stderr.splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertIn(cause, lines[0])


if __name__ == "__main__":
    unittest.main()
