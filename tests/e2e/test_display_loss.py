"""The display going away under the running program, idle and with the verdict box open: one
line on standard error that names the cause and exit status 1, on X11 and on Wayland."""

import unittest

import harness


class DisplayLoss:
    def lose_the_display(self, program):
        self.display.crash()
        self.assertEqual(program.wait(), 1)
        lines = program.stderr().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], self.cause)

    def test_the_display_goes_while_the_program_waits_for_input(self):
        program = self.start()
        program.main_window()
        self.lose_the_display(program)

    def test_the_display_goes_while_the_verdict_box_is_open(self):
        program = self.start()
        program.set_text("我的身高", "1.75")
        program.set_text("我的体重", "60")
        program.press(program.control("push button", "计算"))
        program.alert()
        self.lose_the_display(program)


class OnX11(DisplayLoss, harness.EndToEnd):
    cause = r"X11 connection broke"


class OnWayland(DisplayLoss, harness.OnWayland):
    cause = r"Wayland connection broke"


if __name__ == "__main__":
    unittest.main()
