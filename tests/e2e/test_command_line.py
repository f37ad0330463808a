"""The command line: --help and --version answer on standard output without any display, and
other arguments (a launcher's files) start the window as usual, with the application id as its
X11 class, by which a desktop finds the program's entry and icon."""

import os
import re
import subprocess
import unittest

import harness

VERSION = os.environ["BMI_VERSION"]
APP_ID = os.environ["BMI_APP_ID"]


def without_display():
    env = dict(os.environ)
    for variable in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(variable, None)
    return env


def run(*arguments, stdout=subprocess.PIPE):
    return subprocess.run([os.path.abspath(harness.PROGRAM), *arguments], env=without_display(),
                          stdout=stdout, stderr=subprocess.PIPE, text=True, timeout=10)


class Answers(unittest.TestCase):
    """Without a display the toolkit cannot start, so status 0 means it was never asked to."""

    def test_help_and_version_print_and_end_without_a_display(self):
        for arguments, expected in ((["--help"], r"Usage: bmi \[--help \| --version\]\n(.*\n)+"),
                                    (["--version"], re.escape(f"bmi {VERSION}\n")),
                                    (["notes.txt", "--version", "--help"],
                                     re.escape(f"bmi {VERSION}\n"))):
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertRegex(result.stdout, "^" + expected + "$")

    def test_an_answer_that_cannot_be_written_is_status_1_with_the_cause(self):
        with open("/dev/full", "w") as full:
            result = run("--version", stdout=full)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^bmi: cannot write to standard output: .+\n$")


class Start(harness.EndToEnd):
    def test_other_arguments_start_the_window_with_the_application_id_as_its_class(self):
        program = self.start(arguments=["/tmp/a file.txt", "--unknown"])
        window = program.find_window("")
        wm_class = program.display.run("xprop", "-id", window, "WM_CLASS").stdout
        self.assertEqual(wm_class, f'WM_CLASS(STRING) = "bmi", "{APP_ID}"\n')
        program.focus(window)
        program.key("Escape")
        self.assertEqual(program.wait(), 0)


if __name__ == "__main__":
    unittest.main()
