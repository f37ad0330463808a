#!/usr/bin/env python3
"""Checks the sources the way review would: the include arrows and the formatting.

The arrows go program -> frame -> window -> platform. Commands use only the frame's values (and
the platform's plain types for the box flags); the values use nothing of ours; a toolkit's or the
Windows headers appear only in their backend. Every C++ file must be as clang-format leaves it.

    tools/check_sources.py              # both checks; exit status 1 on any finding
    tools/check_sources.py --arrows     # only the include arrows
"""

import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_SUFFIXES = (".cpp", ".h")

# What the files under each folder may include of ours; the longest matching folder decides.
# Folders not listed (tests, bench, fuzz, tools, resources' generator) may include anything of
# ours, but no toolkit header outside its backend.
ALLOWED = {
    "program/": ("program/", "frame/", "commands/", "window/", "platform/", "resources/"),
    "commands/": ("commands/", "frame/values/", "platform/types.h"),
    "frame/values/": ("frame/values/",),
    "frame/": ("frame/", "window/", "platform/"),
    "window/": ("window/", "platform/platform.h", "platform/types.h"),
    "platform/": ("platform/platform.h", "platform/types.h", "platform/common/"),
    "platform/qt/": ("platform/qt/", "platform/common/", "platform/platform.h", "platform/types.h"),
    "platform/sim/": ("platform/sim/", "platform/common/", "platform/platform.h",
                      "platform/types.h"),
    "platform/win32/": ("platform/win32/", "platform/common/", "platform/platform.h",
                        "platform/types.h"),
    "platform/web/": ("platform/web/", "platform/common/", "platform/platform.h", "platform/types.h"),
    "resources/": ("resources/", "platform/types.h"),
}
# Our own include roots: an include that starts with one of these is one of ours.
OURS = ("program/", "frame/", "commands/", "window/", "platform/", "resources/", "tools/", "tests/",
        "bench/", "fuzz/")
# Headers of a window system, and the only folders that may include them (the Windows
# backend's tests and end-to-end driver are Windows programs themselves, the start-up benchmark's
# peer programs and probe X11 and Qt programs).
TOOLKITS = (
    (re.compile(r"^(Q[A-Za-z]+|Qt[A-Za-z]*/.*|xcb/.*|X11/.*)$"), ("platform/qt/", "bench/startup/")),
    (re.compile(r"^(windows|winuser|wingdi|commctrl|shellapi|ole2|objbase)\.h$", re.I),
     ("platform/win32/", "tests/win32/")),
    (re.compile(r"^emscripten(\.h|/.*)$"), ("platform/web/", "tests/web/")),
)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def sources():
    listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                            cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [f for f in listed.split("\n") if f.endswith(SOURCE_SUFFIXES) and os.path.exists(
        os.path.join(ROOT, f))]


def rule_for(path):
    folders = [folder for folder in ALLOWED if path.startswith(folder)]
    return ALLOWED[max(folders, key=len)] if folders else None


def arrow_findings(files):
    findings = []
    for path in files:
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        allowed = rule_for(path)
        for match in INCLUDE.finditer(text):
            header = match.group(2)
            line = text.count("\n", 0, match.start()) + 1
            for pattern, homes in TOOLKITS:
                if pattern.match(header) and not path.startswith(homes):
                    findings.append(f"{path}:{line}: {header} belongs to {' and '.join(homes)} only")
            if allowed is None or not header.startswith(OURS):
                continue
            if not header.startswith(allowed):
                findings.append(f"{path}:{line}: {header} runs against the arrows "
                                f"(here: {', '.join(allowed)})")
    return findings


def format_findings(files):
    def check(path):
        result = subprocess.run(["clang-format", "--dry-run", "--Werror", path], cwd=ROOT,
                                capture_output=True, text=True)
        return f"{path}: not as clang-format leaves it" if result.returncode != 0 else None

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        return [finding for finding in pool.map(check, files) if finding]


def main(argv):
    files = sources()
    findings = arrow_findings(files)
    if "--arrows" not in argv:
        findings += format_findings(files)
    for finding in findings:
        print(finding)
    if findings:
        print(f"{len(findings)} finding(s); clang-format -i FILE formats a file in place")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
