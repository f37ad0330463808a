#!/usr/bin/python3
"""Runs a test program of the WebAssembly build in headless Chromium, as a cross-compiling
emulator runs a foreign program: its output comes to our stdout and stderr as it is written, and
its exit code is ours.

    run_in_chromium.py [--timeout SECONDS] PROGRAM.js [ARGUMENT...]

PROGRAM.js is an emscripten build for the web (-sENVIRONMENT=web -sEXIT_RUNTIME=1). Its folder
is served on a free local port, with one page of ours that loads it; the arguments reach the
program as Module.arguments (--gtest_filter=..., --gtest_list_tests). The page hands each line
the program prints to us at once, by a synchronous request, so a line reaches us even while the
program's main is still running, and tells us how the program ended:

    exit N       the program ended (main returned, or exit(N)): we end with N
    abort        abort() or an emscripten assertion: we end with 134
    crash        an uncaught error (a WebAssembly trap, a JavaScript exception): we end with 132
    time-out     nothing ended the program in time: we end with 124

On anything but an exit the browser's console is printed to stderr. One browser serves one
program run."""

import argparse
import json
import os
import queue
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ABORTED, CRASHED, TIMED_OUT = 134, 132, 124
PAGE_PATH = "/__run_in_chromium__.html"

PAGE = """<!doctype html>
<meta charset="utf-8">
<title>test program</title>
<link rel="icon" href="data:,">
<script>
"use strict";
(function () {
  var ended = false;
  function post(path, value) {
    // Synchronous, so that the line is ours before the program goes on (or the tab goes).
    var request = new XMLHttpRequest();
    request.open("POST", path, false);
    request.send(JSON.stringify(value));
  }
  function write(stream) {
    return function (text) { if (!ended) post("/__output__", [stream, String(text)]); };
  }
  var ending = false;
  function end(how, code, message) {
    // The first way of ending counts; it is told a turn later, once the error that an abort
    // throws has reached the console too.
    if (ending) return;
    ending = true;
    setTimeout(function () {
      post("/__end__", {how: how, code: code, message: message});
      ended = true;
    }, 0);
  }
  // What the page logs, kept by us too: a page stuck in the program cannot be asked for it.
  ["log", "info", "warn", "error", "debug"].forEach(function (level) {
    var original = console[level];
    console[level] = function () {
      var text = Array.prototype.map.call(arguments, String).join(" ");
      try { post("/__console__", [level, text]); } catch (error) {}
      return original.apply(console, arguments);
    };
  });
  window.Module = {
    arguments: ARGUMENTS,
    print: write(1),
    printErr: write(2),
    onExit: function (code) { end("exit", code, ""); },
    onAbort: function (what) { end("abort", null, String(what || "abort()")); }
  };
  window.addEventListener("error", function (event) {
    var error = event.error;
    end("crash", null, (error && error.stack) || event.message || "an error without a message");
  });
  window.addEventListener("unhandledrejection", function (event) {
    var reason = event.reason;
    end("crash", null, (reason && reason.stack) || String(reason));
  });
})();
</script>
<script src="PROGRAM"></script>
"""


def page(program, arguments):
    # "</" written as "<\/" in the script, so that no argument ends it early.
    return (PAGE.replace("ARGUMENTS", json.dumps(arguments).replace("</", "<\\/"))
            .replace("PROGRAM", json.dumps(program)[1:-1]).encode("utf-8"))


def run(program, arguments, timeout):
    folder, name = os.path.split(os.path.abspath(program))
    if not os.path.isfile(program):
        print(f"run_in_chromium: no program {program}", file=sys.stderr)
        return 127
    events = queue.Queue()
    logged = []
    server = browser.Server(
        folder,
        routes={PAGE_PATH: lambda _: (200, "text/html; charset=utf-8", page(name, arguments))},
        posts={"/__output__": lambda body: events.put(("output", json.loads(body))),
               "/__end__": lambda body: events.put(("end", json.loads(body))),
               "/__console__": lambda body: logged.append(" ".join(json.loads(body)))})
    stuck = False
    driver = None
    try:
        # The page's own load is not waited for: the program may run long inside it.
        driver = browser.chromium(load_strategy="none")
        driver.get(server.url + PAGE_PATH.lstrip("/"))
        deadline = time.monotonic() + timeout
        while True:
            try:
                kind, value = events.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                print(f"run_in_chromium: {name} did not end within {timeout} s", file=sys.stderr)
                show_console(driver, logged, patience=1)
                stuck = True
                return TIMED_OUT
            if kind == "output":
                stream, text = value
                out = sys.stdout if stream == 1 else sys.stderr
                out.write(text + "\n")
                out.flush()
                continue
            sys.stdout.flush()
            if value["how"] == "exit":
                return int(value["code"])
            print(f"run_in_chromium: {name}: {value['how']}: {value['message']}", file=sys.stderr)
            show_console(driver, logged)
            return ABORTED if value["how"] == "abort" else CRASHED
    finally:
        if driver is not None:
            browser.close(driver, patience=0 if stuck else 5)
        server.stop()


def show_console(driver, logged, patience=3):
    """The browser's console, or where the browser does not answer, what the page logged."""
    lines = browser.console_lines(driver, patience)
    for _ in range(5):  # what the page logged last may still be on its way to chromedriver
        if lines:
            break
        time.sleep(0.1)
        lines = browser.console_lines(driver, patience)
    if lines and lines[0].startswith("(the console could not be read"):
        lines += [f"logged: {line}" for line in logged]
    print("run_in_chromium: the browser console:", file=sys.stderr)
    for line in lines:
        print(f"  {line}", file=sys.stderr)
    sys.stderr.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--timeout", type=float, default=float(
        os.environ.get("BMI_BROWSER_TIMEOUT", "300")))
    parser.add_argument("program")
    parser.add_argument("arguments", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    sys.exit(run(options.program, options.arguments, options.timeout))


if __name__ == "__main__":
    main()
