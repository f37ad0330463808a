"""An Xvfb server on a display number it picks itself: the server writes the number it took once
it listens there (-displayfd), so a number picked beforehand can never be taken meanwhile by a
server of a run alongside. -noreset: every client finds the server as the one before left it, not
in the middle of a reset after its last client went."""

import os
import subprocess


def start(width, height):
    """(the server's process, its display name such as ":3"), or RuntimeError."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        process.kill()
        raise RuntimeError("Xvfb did not start")
    return process, ":" + number
