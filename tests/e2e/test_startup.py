"""The program's start and end on the real toolkit: the run-time error box of a program without
its window, the exit status 255 after it, and the current directory after start."""

import os
import tempfile
import unittest

import harness


class Startup(harness.EndToEnd):
    def test_a_program_without_its_window_shows_the_error_box_and_ends_with_255(self):
        program = self.start(executable=os.environ.get("BMI_PROGRAM_WITHOUT_WINDOW"))
        box = program.find_window("错误")
        x, y, width, height = program.geometry(box)
        self.assertGreater(width, 100)
        self.assertGreater(height, 50)
        program.screenshot(box, "startup-error-box")
        self.assertEqual(program.windows(), [box])  # nothing else of ours is on screen
        program.key("Return", window=box)
        self.assertEqual(program.wait(), 255)

    def test_the_current_directory_is_the_program_directory_whatever_it_was_at_launch(self):
        with tempfile.TemporaryDirectory() as elsewhere:
            program = self.start(cwd=elsewhere)
            program.find_window("")
            cwd = os.readlink(f"/proc/{program.process.pid}/cwd")
            self.assertEqual(cwd, os.path.dirname(os.path.realpath(harness.PROGRAM)))
            program.key("Escape")
            self.assertEqual(program.wait(), 0)

    def test_two_instances_run_side_by_side(self):
        first, second = self.start(), self.start()
        first.find_window("")
        second.find_window("")
        first.key("Escape", window=first.find_window(""))
        self.assertEqual(first.wait(), 0)
        self.assertIsNone(second.process.poll())
        second.key("Escape", window=second.find_window(""))
        self.assertEqual(second.wait(), 0)


if __name__ == "__main__":
    unittest.main()
