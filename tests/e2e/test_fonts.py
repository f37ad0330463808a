"""The window's Chinese is drawn in the user's font: under a font configuration that prefers one
of the installed Chinese families for sans-serif Chinese text, the program opens that family's
file (its memory map shows which font files it opened), whichever family it is."""

import os
import subprocess
import sys
import tempfile
import unittest

import harness

# Chinese families a user may prefer; each installed one is tried in turn.
FAMILIES = ("WenQuanYi Micro Hei", "Droid Sans Fallback", "Noto Sans CJK SC", "AR PL UMing CN")

# The user's fonts.conf: the system's configuration, and the preference above every other.
USER_CONFIGURATION = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="lang" compare="contains"><string>zh</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>{family}</string></edit>
  </match>
</fontconfig>
"""


def system_environment():
    return {k: v for k, v in os.environ.items() if k != "FONTCONFIG_FILE"}


def files_of(family):
    """The font files of the family under the system's configuration (none: not installed)."""
    listed = subprocess.run(["fc-list", "--format", "%{file}\\n", family],
                            env=system_environment(), capture_output=True, text=True, check=True)
    return set(listed.stdout.split())


def mapped_fonts(pid):
    """The font files the process has open in its memory."""
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        paths = {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}
    return {path for path in paths if path.lower().endswith((".ttf", ".ttc", ".otf", ".otc"))}


class UsersFont(harness.EndToEnd):
    tools = harness.EndToEnd.tools + ("fc-list",)

    def test_the_window_uses_the_chinese_family_the_configuration_prefers(self):
        for family in FAMILIES:
            with self.subTest(family=family):
                files = files_of(family)
                if not files:
                    self.skipTest(f"{family} is not installed")
                folder = tempfile.mkdtemp(prefix="bmi-fonts-", dir=harness.Session.get().runtime)
                configuration = os.path.join(folder, "fonts.conf")
                with open(configuration, "w", encoding="utf-8") as file:
                    file.write(USER_CONFIGURATION.format(family=family))
                program = self.start(env=dict(self.display.env, FONTCONFIG_FILE=configuration))
                # The box is named after the label beside it once that label is painted.
                program.control("text", "我的身高")
                opened = mapped_fonts(program.process.pid)
                self.assertTrue(opened & files, f"{family} ({', '.join(sorted(files))}) is not "
                                                f"among the opened fonts {sorted(opened)}")
                print(f"{family}: opened {', '.join(sorted(opened))}", file=sys.stderr)
                program.kill()


if __name__ == "__main__":
    unittest.main()
