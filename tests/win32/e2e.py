"""Runs the end-to-end driver (a Windows program: the emulator, then the driver) and compares the
screenshot it took of the main window's client area (what the program draws; the frame and the
title bar are Wine's, in whatever fonts the machine has) with the reference image of our own
build. With BMI_E2E_WRITE_REFERENCES=1 the screenshot becomes the reference, to be looked at
first."""

import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402  (the Picture of the Linux end-to-end tests)

# The reference of the screen's DPI: main_window.png at 96, main_window_144.png at 144.
REFERENCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference",
                         os.environ.get("BMI_REFERENCE", "main_window.png"))
ALLOWED = 20  # points that may differ, as in the Linux end-to-end tests


def read_bmp(path):
    """A 24-bit BMP with its rows from the bottom, as the driver writes it."""
    with open(path, "rb") as file:
        data = file.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 24 and height > 0, f"{path} is no bottom-up 24-bit BMP"
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * stride
        line = data[start:start + width * 3]
        rows.append(bytes(b for x in range(width) for b in (line[3 * x + 2], line[3 * x + 1], line[3 * x])))
    return harness.Picture(width, height, rows)


def main():
    status = subprocess.run(sys.argv[1:], timeout=280).returncode
    artifacts = os.environ["BMI_ARTIFACTS"]
    shot = os.path.join(artifacts, "main_window.bmp")
    if not os.path.exists(shot):
        print("e2e.py: the driver took no screenshot of the main window")
        return status or 1
    picture = read_bmp(shot)
    picture.write(os.path.join(artifacts, "win32-main-window.png"))
    if os.environ.get("BMI_E2E_WRITE_REFERENCES") == "1":
        picture.write(REFERENCE)
        print(f"e2e.py: wrote {REFERENCE}")
        return status
    points = picture.differences(harness.Picture.read(REFERENCE))
    if len(points) > ALLOWED:
        print(f"e2e.py: {len(points)} points of the main window differ from {REFERENCE}, "
              f"first {points[:5]}; the screenshot is {artifacts}/win32-main-window.png")
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
