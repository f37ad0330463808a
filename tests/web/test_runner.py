"""The browser runner (run_in_chromium.py) on a program of cases (runner_cases.cpp, its path in
BMI_RUNNER_CASES), one case a run: each way a program ends comes out as the runner's exit code,
the program's output reaches our stdout and stderr, the arguments reach the program, and a line
is relayed while the program still runs."""

import os
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = os.path.join(HERE, "run_in_chromium.py")
CASES = os.environ.get("BMI_RUNNER_CASES", "runner_cases.js")


def run(*arguments):
    return subprocess.run([sys.executable, RUNNER, *arguments], capture_output=True,
                          text=True, timeout=60)


class Runner(unittest.TestCase):
    def test_how_a_program_ends(self):
        # (case, the runner's exit code, what its stdout holds, what its stderr holds)
        table = (
            ("Passes", 0, ("to stdout: 一二三", "[  PASSED  ] 1 test."), ("to stderr",)),
            ("Fails", 1, ('Which is: "seen"', "[  FAILED  ] Runner.Fails"), ()),
            ("Aborts", 134, ("[ RUN      ] Runner.Aborts",),
             ("runner_cases.js: abort:", "the browser console:", "Aborted")),
            ("Traps", 132, ("[ RUN      ] Runner.Traps",),
             ("runner_cases.js: crash:", "unreachable", "the browser console:")),
            ("ExitsWithSeven", 7, ("[ RUN      ] Runner.ExitsWithSeven",), ()),
        )
        for case, code, stdout, stderr in table:
            with self.subTest(case):
                result = run(CASES, f"--gtest_filter=Runner.{case}")
                self.assertEqual(result.returncode, code, result.stdout + result.stderr)
                self.assertIn(f"Note: Google Test filter = Runner.{case}", result.stdout)
                for text in stdout:
                    self.assertIn(text, result.stdout)
                for text in stderr:
                    self.assertIn(text, result.stderr)
                # The program's own lines stay on their own stream.
                self.assertNotIn("to stderr", result.stdout)
                if code in (0, 1, 7):
                    self.assertNotIn("the browser console", result.stderr)

    def test_a_program_that_never_ends_is_a_time_out(self):
        started = time.monotonic()
        result = run("--timeout", "3", CASES, "--gtest_filter=Runner.NeverEnds")
        self.assertEqual(result.returncode, 124, result.stdout + result.stderr)
        self.assertIn("[ RUN      ] Runner.NeverEnds", result.stdout)
        self.assertIn("did not end within 3.0 s", result.stderr)
        self.assertIn("the browser console:", result.stderr)
        self.assertLess(time.monotonic() - started, 20)

    def test_the_arguments_reach_the_program(self):
        result = run(CASES, "--gtest_list_tests", "--gtest_filter=Runner.P*")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.split(), ["Runner.", "Passes", "PrintsBeforeALongWait"])
        # An argument that a page could take for its own markup reaches the program as it is.
        result = run(CASES, "--gtest_filter=</script>一*\"'")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Note: Google Test filter = </script>一*\"'", result.stdout)

    def test_a_line_comes_out_while_the_program_runs(self):
        runner = subprocess.Popen(
            [sys.executable, RUNNER, CASES, "--gtest_filter=Runner.PrintsBeforeALongWait"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            seen = None
            for line in runner.stdout:
                if line.strip() == "before the wait":
                    seen = time.monotonic()
                    break
            rest = runner.stdout.read()
            ended = time.monotonic()
            self.assertEqual(runner.wait(timeout=30), 0, runner.stderr.read())
        finally:
            runner.kill()
            runner.wait()
        self.assertIsNotNone(seen, "the first line never came")
        self.assertIn("after the wait", rest)
        # The program waits 1.5 s between the two lines.
        self.assertGreater(ended - seen, 1.0)

    def test_a_missing_program(self):
        result = run(os.path.join(HERE, "no-such-program.js"))
        self.assertEqual(result.returncode, 127)
        self.assertIn("no program", result.stderr)


if __name__ == "__main__":
    unittest.main()
