"""Runs a test program on an Xvfb of its own under Qt's xcb platform: starts the server on a
display it picks itself, runs the program with the arguments given, stops the server, and exits
with the program's status. There is no window manager on that server."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import xvfb  # noqa: E402


def main():
    server, display = xvfb.start(1024, 768)
    try:
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        environment.pop("WAYLAND_DISPLAY", None)
        return subprocess.run(sys.argv[1:], env=environment, check=False).returncode
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
