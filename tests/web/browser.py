"""What the browser tests share: a local web server for a folder on a free port (one that can be
stopped and started again on the same port), and a headless Chromium driven by Selenium through
Debian's chromedriver, with helpers for the DevTools protocol. Nothing is downloaded: Chromium
and chromedriver are the system's (BMI_CHROMIUM and BMI_CHROMEDRIVER name others)."""

import http.server
import os
import queue
import signal
import socket
import threading
import time

CHROMIUM = os.environ.get("BMI_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("BMI_CHROMEDRIVER", "/usr/bin/chromedriver")
# A browser for tests: no sandbox (the tests may run as root, where Chromium's sandbox refuses
# to start), no GPU, nothing fetched in the background, /tmp for shared memory (a container's
# /dev/shm is small).
FLAGS = ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
         "--disable-dev-shm-usage", "--disable-extensions", "--no-first-run",
         "--disable-component-update", "--disable-default-apps", "--mute-audio")
TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".mjs": "text/javascript",
         ".html": "text/html; charset=utf-8", ".webmanifest": "application/manifest+json",
         ".json": "application/json", ".png": "image/png", ".svg": "image/svg+xml"}


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Server:
    """Serves `folder` on 127.0.0.1 at a free port, in a thread of this process, with no caching
    headers of its own (what the page caches is the page's business). `routes` maps a path to a
    function(handler) -> (status, content type, body bytes) for GET, and `posts` a path to a
    function(body bytes) for POST. `stop()` closes the port; `start()` opens the same port again."""

    def __init__(self, folder, routes=None, posts=None, port=None):
        self.folder, self.routes, self.posts = folder, routes or {}, posts or {}
        self.port = port or free_port()
        self.requests = []  # the paths asked for, in order
        self.connections = set()  # open, kept for the next request
        self.httpd = None
        self.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def start(self):
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            # Connections kept open: a page that reports each line by a request of its own
            # does not open a connection for each.
            protocol_version = "HTTP/1.1"
            # Headers and body go out as separate writes: without this, Nagle's algorithm holds
            # the body back for the peer's delayed acknowledgement (some 40 ms).
            disable_nagle_algorithm = True
            extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=server.folder, **kwargs)

            def setup(self):
                super().setup()
                server.connections.add(self.connection)

            def finish(self):
                server.connections.discard(self.connection)
                super().finish()

            def do_GET(self):
                path = self.path.split("?")[0]
                server.requests.append(path)
                route = server.routes.get(path)
                if route is None:
                    return super().do_GET()
                status, kind, body = route(self)
                self.send_response(status)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(body)

            def do_POST(self):
                path = self.path.split("?")[0]
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                post = server.posts.get(path)
                if post is None:
                    self.send_error(404)
                    return
                post(body)
                self.send_response(204)
                self.send_header("Content-Length", "0")
                self.end_headers()

            def log_message(self, *args):
                pass

        # The port of a server just stopped may linger a moment in the kernel.
        deadline = time.monotonic() + 5
        while True:
            try:
                self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), Handler)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.05)
        self.httpd.daemon_threads = True
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        """Closes the port and every connection still open: nothing answers any more."""
        if self.httpd is not None:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None
        for connection in list(self.connections):
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        self.connections.clear()


def chromium(width=800, height=600, load_strategy="normal", flags=()):
    """A headless Chromium session (selenium.webdriver.Chrome) with the browser console kept
    (driver.get_log("browser")). Quit it when done."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in FLAGS + tuple(flags) + (f"--window-size={width},{height}",):
        options.add_argument(flag)
    options.page_load_strategy = load_strategy
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    # chromedriver in a process group of its own, with the browser it starts: quit() ends them
    # both, or, when a page is stuck, the group is killed.
    service = Service(CHROMEDRIVER, popen_kw={"start_new_session": True})
    return webdriver.Chrome(service=service, options=options)


def within(seconds, call, *args):
    """call(*args) in a thread: its value, or TimeoutError when it has not returned in time (a
    command to a page stuck in a long script waits for the page)."""
    results = queue.Queue()

    def work():
        try:
            results.put((True, call(*args)))
        except Exception as error:
            results.put((False, error))

    threading.Thread(target=work, daemon=True).start()
    try:
        done, value = results.get(timeout=seconds)
    except queue.Empty:
        raise TimeoutError(f"no answer within {seconds} s") from None
    if not done:
        raise value
    return value


def console_lines(driver, patience=3):
    """What the browser console has shown since the last call, one line an entry."""
    try:
        entries = within(patience, driver.get_log, "browser")
    except Exception as error:
        return [f"(the console could not be read: {error})"]
    return [f"{entry['level']} {entry['message']}" for entry in entries]


def close(driver, patience=5):
    """Ends the session, and kills chromedriver's process group when the browser does not quit
    in time."""
    try:
        if patience <= 0:
            raise TimeoutError("no patience")
        within(patience, driver.quit)
    except Exception:
        try:
            os.killpg(driver.service.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        driver.service.process.wait()


def wait_until(condition, what, timeout=10, interval=0.02):
    """The first true value of `condition()`, polled until `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(interval)
