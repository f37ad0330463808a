"""The program's start and end on the real toolkit: the run-time error box of a program without
its window, the exit status 255 after it, the current directory after start, and two instances."""

import os
import tempfile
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


if __name__ == "__main__":
    unittest.main()
