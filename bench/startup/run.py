#!/usr/bin/env python3
"""Start-up of the calculator against a plain Qt 6 window with the same widgets and a bare Xlib
window, measured from outside: the time from exec to the map of the window and to its first
settled picture (bench/startup/probe.cpp), the peak resident memory, and the processor time the
program used until it was ended (the settle time after the map; it tells work from waiting).

One Xvfb and one private D-Bus session (as a desktop has; the accessibility bus starts on demand)
serve the whole run; the Xvfb takes a display number that no other server holds, and every program
draws with the fonts of the end-to-end tests (tests/e2e/fonts.conf), so that the calculator and
the plain Qt window open the same font wherever other fonts are installed. The programs run one
after another, pinned to one processor, in an order that turns with every round; Xvfb, the D-Bus
daemons and the probe run on another. Warm-up rounds are dropped; every ratio is taken within this
run.

    bench/startup/run.py [--build build] [--rounds 25] [--warmup 3] [--cpu N] [--helper-cpu N]
                         [--settle 1200] [--also LABEL=COMMAND ...] [--pictures DIR]

--also adds a program to the run (another build of the calculator, say), compared like the rest.
"""

import argparse
import os
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

BARE_QT = "bare Qt"
BARE_XLIB = "bare Xlib"
# The end-to-end tests' fonts and their Xvfb.
E2E = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e")
PROJECT_FONTS = os.path.join(E2E, "fonts.conf")
sys.path.insert(0, E2E)
import xvfb  # noqa: E402


class Session:
    """Xvfb and a D-Bus session of the run's own, on the helper processor."""

    def __init__(self, helper_cpu):
        self.runtime = tempfile.mkdtemp(prefix="bmi-startup-")
        os.chmod(self.runtime, 0o700)
        os.sched_setaffinity(0, {helper_cpu})
        env = os.environ
        for variable in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM",
                         "QT_QPA_PLATFORMTHEME", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                         "QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE", "QT_IM_MODULE", "GTK_THEME",
                         "SESSION_MANAGER"):
            env.pop(variable, None)
        env["XDG_RUNTIME_DIR"] = self.runtime
        env["FONTCONFIG_FILE"] = os.path.abspath(PROJECT_FONTS)
        try:
            self.xvfb, env["DISPLAY"] = xvfb.start(1024, 768)
        except RuntimeError as error:
            raise SystemExit(str(error)) from error
        started = subprocess.run(["dbus-daemon", "--session", "--fork", "--nopidfile",
                                  "--print-address=1", "--print-pid=1"],
                                 capture_output=True, text=True, check=True, timeout=10)
        address, pid = started.stdout.split()
        self.bus_pid = int(pid)
        env["DBUS_SESSION_BUS_ADDRESS"] = address

    def close(self):
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def launch(probe, command, cpu, settle, picture):
    """(map ms, paint ms, peak RSS in KB, processor ms) of one start, or None with the probe's
    complaint."""
    arguments = [probe, "--cpu", cpu, "--settle", str(settle)]
    if picture:
        arguments += ["--picture", picture]
    done = subprocess.run(arguments + ["--"] + command, capture_output=True, text=True,
                          timeout=60)
    if done.returncode != 0:
        sys.stderr.write(f"  {' '.join(command)}: {done.stderr.strip()}\n")
        return None
    mapped, painted, rss, cpu = done.stdout.split()
    return float(mapped), float(painted), int(rss), float(cpu)


def quartiles(values):
    ordered = sorted(values)
    if len(ordered) < 4:
        return ordered[0], ordered[-1]
    q = statistics.quantiles(ordered, n=4)
    return q[0], q[2]


def describe(label, values, unit, scale=1.0):
    median = statistics.median(values) * scale
    low, high = min(values) * scale, max(values) * scale
    q1, q3 = (v * scale for v in quartiles(values))
    spread = (q3 - q1) / median * 100 if median else 0
    return (f"  {label:<14} {median:8.2f} {unit}  range {low:7.2f} - {high:7.2f}"
            f"  (quartiles {q1:.2f} - {q3:.2f}, spread {spread:4.1f}%)")


def ratio_line(label, rounds, index, peer, what):
    """The ratio of medians, and the per-round ratios' median and range."""
    mine = [r[label][index] for r in rounds if r.get(label) and r.get(peer)]
    theirs = [r[peer][index] for r in rounds if r.get(label) and r.get(peer)]
    if not mine:
        return f"  {label} / {peer}: no pairs"
    per_round = [a / b for a, b in zip(mine, theirs)]
    return (f"  {label:<14} {statistics.median(mine) / statistics.median(theirs):5.2f}x {what}"
            f"  (per round: median {statistics.median(per_round):.2f}x,"
            f" range {min(per_round):.2f}x - {max(per_round):.2f}x)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=25)
    parser.add_argument("--warmup", type=int, default=3)
    allowed = sorted(os.sched_getaffinity(0))
    parser.add_argument("--cpu", default=str(allowed[-1]),
                        help="the processor the programs run on (or several: N,M)")
    parser.add_argument("--helper-cpu", type=int,
                        default=allowed[-2] if len(allowed) > 1 else allowed[0],
                        help="the processor of Xvfb, D-Bus and the probe")
    parser.add_argument("--settle", type=int, default=1200,
                        help="ms after the map at which the picture counts as settled")
    parser.add_argument("--also", action="append", default=[], metavar="LABEL=COMMAND")
    parser.add_argument("--pictures", help="folder for each program's settled picture (PPM)")
    options = parser.parse_args()

    build = os.path.abspath(options.build)
    probe = os.path.join(build, "bench", "startup_probe")
    programs = [("bmi", [os.path.join(build, "bmi")]),
                (BARE_QT, [os.path.join(build, "bench", "startup_peer_qt")]),
                (BARE_XLIB, [os.path.join(build, "bench", "startup_peer_xlib")])]
    for extra in options.also:
        label, _, command = extra.partition("=")
        programs.append((label, shlex.split(command)))
    for _, command in programs + [("probe", [probe])]:
        if shutil.which(command[0]) is None:
            raise SystemExit(f"{command[0]} is missing: build the benchmarks first")
    if options.pictures:
        os.makedirs(options.pictures, exist_ok=True)

    load_before = os.getloadavg()[0]
    session = Session(options.helper_cpu)
    rounds, failures = [], 0
    try:
        for number in range(options.warmup + options.rounds):
            results = {}
            turn = number % len(programs)
            for label, command in programs[turn:] + programs[:turn]:
                picture = None
                if options.pictures and number == options.warmup:
                    picture = os.path.join(options.pictures, label.replace(" ", "_") + ".ppm")
                results[label] = launch(probe, command, options.cpu, options.settle, picture)
                failures += results[label] is None
            if number >= options.warmup:
                rounds.append(results)
    finally:
        session.close()
    load_after = os.getloadavg()[0]

    print(f"start-up: {options.rounds} rounds after {options.warmup} warm-ups, the programs "
          f"interleaved on cpu {options.cpu} (Xvfb, D-Bus and the probe on cpu "
          f"{options.helper_cpu}); load average {load_before:.1f} before, {load_after:.1f} after")
    labels = [label for label, _ in programs]
    for title, index, unit, scale in (("exec to first settled paint", 1, "ms", 1.0),
                                      ("exec to map", 0, "ms", 1.0),
                                      ("peak resident memory", 2, "MB", 1 / 1024),
                                      ("processor time until the end", 3, "ms", 1.0)):
        print(title)
        for label in labels:
            values = [r[label][index] for r in rounds if r.get(label)]
            print(describe(label, values, unit, scale) if values else f"  {label}: no results")
        for label in labels:
            if label != BARE_QT:
                print(ratio_line(label, rounds, index, BARE_QT, "the bare Qt window"))
        for label in labels:
            if label != BARE_XLIB:
                print(ratio_line(label, rounds, index, BARE_XLIB, "the bare Xlib window"))
        for label in labels[3:]:
            print(ratio_line("bmi", rounds, index, label, label))
    if failures:
        print(f"{failures} starts gave no result (see above)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
