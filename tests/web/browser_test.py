#!/usr/bin/env python3
"""Plays the browser build in headless Chromium: serves build/web on 127.0.0.1, drives Debian's
chromium through chromedriver (WebDriver over plain HTTP), and checks that the main menu draws,
that the arrows move its selection and Quit is hidden, that keys start a run into the first room,
and that the run's save survives a reload with the menu then offering Resume. Prints the frame
cost it measured on the menu and in the room.

Usage: browser_test.py [BUILD_DIR]   (default build/web; QUELVARIS_CHROMIUM and
QUELVARIS_CHROMEDRIVER name other programs than the chromium and chromedriver on PATH)."""

import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request
import zlib

PAGE = "quelvaris.html"
SAVE_FILE = "/persistent/savegame_slot_1"

# What the game opens on (the screen's name as the test hook reports it) and what that screen must
# show, as (what, colour, largest distance per channel, least share of the canvas): the main menu's
# night sky and the cream letters of its title.
FIRST_SCREEN = "MainMenu"
EXPECTED_COLOURS = [
    ("the night sky behind the menu", (16, 10, 32), 16, 0.50),
    ("the cream of the title", (255, 240, 204), 24, 0.005),
]
# The first fought room, once a run has started: its stone floor, and the dark round the room.
ROOM_COLOURS = [
    ("the stone floor", (56, 72, 64), 16, 0.20),
    ("the dark round the room", (8, 8, 8), 8, 0.02),
]
# A drawn screen has more than a couple of colours, and no one colour fills it.
LEAST_DISTINCT_COLOURS = 8
LARGEST_SHARE_OF_ONE_COLOUR = 0.97
DOWN_ARROW, UP_ARROW, ENTER = "\ue015", "\ue013", "\ue007"
KEY_NAMES = {DOWN_ARROW: "the down arrow", UP_ARROW: "the up arrow", ENTER: "Enter"}
# The menu's selected row with no run saved (Resume hidden), with one saved, and the rows the
# arrows walk from the first: Quit is hidden in a browser, so up from New game wraps to Settings
# and down from Settings to New game.
FIRST_ROW, RESUME_ROW, QUIT_ROW = "NEW_GAME", "RESUME", "QUIT"
MENU_WALK = [(DOWN_ARROW, "SECRETS"), (UP_ARROW, "NEW_GAME"), (UP_ARROW, "OPTIONS"), (DOWN_ARROW, "NEW_GAME")]
# Keys that start a run from the menu's first row, each with the screen it leads to (a run is
# saved as it starts).
START_RUN_KEYS = [(ENTER, "RunParams"), (ENTER, "PlayerSelection"), (ENTER, "Battlefield")]
# A new screen takes keys only once it has dissolved in (0.4 s): a start pressed earlier is lost.
SCREEN_SETTLE_SECONDS = 1.5
MOVE_KEY = "d"
LEAST_MOVE = 8.0  # pixels


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Each load must read the build as it is now.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class WebDriver:
    def __init__(self, url):
        self.url = url
        self.session = None

    def call(self, method, path, body=None, timeout=60):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.url + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            raise RuntimeError(f"{method} {path}: {error.read().decode(errors='replace')[:2000]}") from None

    def session_call(self, method, path, body=None, timeout=60):
        return self.call(method, f"/session/{self.session}{path}", body, timeout)

    def start(self, chromium, profile):
        args = ["--headless=new", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--window-size=1280,720",
                "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={profile}"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to start as root otherwise.
        value = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:chromeOptions": {"binary": chromium, "args": args}}}})
        self.session = value["sessionId"]

    def go(self, url):
        self.session_call("POST", "/url", {"url": url})

    def run(self, script, *args):
        return self.session_call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def hold_key(self, key, seconds):
        self.session_call("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": key}, {"type": "pause", "duration": int(seconds * 1000)},
            {"type": "keyUp", "value": key}]}]})
        self.session_call("DELETE", "/actions")

    def element_png(self, css):
        element = self.session_call("POST", "/element", {"using": "css selector", "value": css})
        element_id = next(iter(element.values()))
        return base64.b64decode(self.session_call("GET", f"/element/{element_id}/screenshot"))

    def quit(self):
        if self.session:
            try:
                self.session_call("DELETE", "", timeout=20)
            except (OSError, RuntimeError):
                pass


def decode_png(data):
    """Pixels of an 8-bit RGB or RGBA PNG, as (width, height, rows of bytes, bytes per pixel)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, chunks, header = 8, [], None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            chunks.append(body)
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    depth, colour_type, interlace = header[8], header[9], header[12]
    assert depth == 8 and colour_type in (2, 6) and interlace == 0, "unexpected PNG format"
    step = 3 if colour_type == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(step, stride):
                line[i] = (line[i] + line[i - step]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - step] if i >= step else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - step] if i >= step else 0
                b, c = previous[i], previous[i - step] if i >= step else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, rows, step


def colour_shares(png):
    """Share of the picture per colour, colours rounded to 16 levels a channel."""
    width, height, rows, step = decode_png(png)
    counts = {}
    for line in rows:
        for x in range(0, width * step, step):
            key = (line[x] >> 4, line[x + 1] >> 4, line[x + 2] >> 4)
            counts[key] = counts.get(key, 0) + 1
    total = width * height
    return {tuple(c * 16 + 8 for c in key): n / total for key, n in counts.items()}


class BrowserTest:
    def __init__(self, build_dir):
        self.build_dir = os.path.abspath(build_dir)
        self.results = []
        self.figures = {}

    def check(self, name, ok, detail=""):
        self.results.append(ok)
        print(f"{'PASS' if ok else 'FAIL'} {name}{': ' + detail if detail else ''}", flush=True)
        return ok

    def state(self):
        return json.loads(self.driver.run(
            "return (typeof Module !== 'undefined' && Module.calledRun)"
            " ? Module.ccall('quelvaris_test_state', 'string', [], []) : 'null';"))

    def wait_for(self, what, predicate, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = predicate()
            if value:
                return value
            time.sleep(0.1)
        raise TimeoutError(f"timed out waiting for {what}")

    def open_page(self, least_frames=30):
        self.driver.go(self.page_url)
        return self.wait_for(f"{least_frames} frames", lambda: (s := self.state()) and s["frames"] >= least_frames
                             and s, 120)

    def screenshot(self, colours, name):
        png = self.driver.element_png("#canvas")
        # Kept beside the build, to look at when a check fails.
        with open(os.path.join(self.build_dir, name), "wb") as file:
            file.write(png)
        shares = colour_shares(png)
        distinct = sum(1 for share in shares.values() if share >= 0.0005)
        largest = max(shares.values())
        self.check("the canvas shows a drawn screen",
                   distinct >= LEAST_DISTINCT_COLOURS and largest <= LARGEST_SHARE_OF_ONE_COLOUR,
                   f"{distinct} colours, the commonest on {largest:.1%}")
        for what, colour, distance, least in colours:
            share = sum(s for c, s in shares.items() if all(abs(a - b) <= distance for a, b in zip(c, colour)))
            self.check(f"{what} is drawn", share >= least, f"{share:.1%} of the canvas")

    def frame_cost(self, where):
        # Real time spent in one frame of the game, averaged over two seconds.
        before = self.state()
        time.sleep(2.0)
        after = self.state()
        frames = after["frames"] - before["frames"]
        self.figures[where] = ((after["frame_ms_total"] - before["frame_ms_total"]) / max(frames, 1),
                               frames / 2.0, after["frame_ms_max"])

    def wait_for_row(self, row):
        # The marker glides to a row in a tenth of a second.
        return self.wait_for(f"the row {row}", lambda: (s := self.state()).get("selected") == row and s, 5)

    def test_renders(self):
        state = self.open_page(60)
        self.check("the platform is named Web", state["platform"] == "Web", state["platform"])
        self.check(f"the game opens on {FIRST_SCREEN}", state.get("screen") == FIRST_SCREEN, str(state.get("screen")))
        self.screenshot(EXPECTED_COLOURS, "browser-test-screen.png")
        self.frame_cost("the main menu")

    def test_menu_keys(self):
        state = self.wait_for_row(FIRST_ROW)
        self.check(f"the menu opens on {FIRST_ROW}", state["selected"] == FIRST_ROW)
        self.check("Quit is hidden in a browser", QUIT_ROW in state["hidden"] and QUIT_ROW not in state["shown"],
                   f"hidden {state['hidden']}")
        for key, row in MENU_WALK:
            before = self.state()["selected"]
            self.driver.hold_key(key, 0.1)
            moved = self.reached(f"the row {row}", lambda: self.state().get("selected") == row, 5)
            self.check(f"{KEY_NAMES[key]} moves the selection from {before} to {row}", bool(moved),
                       "" if moved else f"on {self.state()['selected']}")
            if not moved:
                return

    def reached(self, what, predicate, seconds):
        # The value once there, or None: a check that fails tells where instead of stopping.
        try:
            return self.wait_for(what, predicate, seconds)
        except TimeoutError:
            return None

    def test_run_starts(self):
        for key, screen in START_RUN_KEYS:
            before = self.state().get("screen")
            self.driver.hold_key(key, 0.1)
            reached = self.reached(f"the screen {screen}", lambda: self.state().get("screen") == screen, 15)
            if not self.check(f"{KEY_NAMES.get(key, key)} on {before} leads to {screen}", bool(reached),
                              "" if reached else f"still on {self.state().get('screen')}"):
                return
            time.sleep(SCREEN_SETTLE_SECONDS)
        # The run is saved as it starts, and that save carried to IndexedDB.
        saved = self.reached("a stored save of the run", lambda: (r := self.saved_record()) and
                             (r.get("level") or 0) >= 1 and self.driver.run("return Module.quelvarisPersistIdle;")
                             and r, 30)
        if not self.check("the run is saved and stored", bool(saved),
                          f"seed {saved.get('run_seed')} level {saved.get('level')}" if saved else ""):
            return
        self.wait_for("the first player", lambda: self.state().get("player"), 15)
        self.screenshot(ROOM_COLOURS, "browser-test-room.png")
        start = self.state()["player"]
        self.driver.hold_key(MOVE_KEY, 0.6)
        moved = self.state()["player"]
        self.check(f"holding {MOVE_KEY!r} moves the first player right", moved[0] - start[0] >= LEAST_MOVE,
                   f"from {start} to {moved}")
        self.frame_cost("the first room")

    def saved_record(self):
        text = self.driver.run("try { return FS.readFile(arguments[0], {encoding: 'utf8'}); }"
                               " catch (e) { return null; }", SAVE_FILE)
        return json.loads(text) if text else None

    def test_save_survives_reload(self):
        self.wait_for("every save stored", lambda: self.driver.run("return Module.quelvarisPersistIdle;"), 30)
        saved = self.saved_record()
        if not self.check("a run is saved before the reload", saved is not None and (saved.get("level") or 0) >= 1):
            return
        state = self.open_page()
        restored = self.saved_record()
        # A lost save would start a new run, with a fresh seed.
        self.check("after a reload the saved run is there", restored is not None
                   and restored.get("run_seed") == saved.get("run_seed")
                   and restored.get("level") == saved.get("level"),
                   f"seed {saved.get('run_seed')} level {saved.get('level')} -> "
                   f"{restored and restored.get('run_seed')} level {restored and restored.get('level')}")
        self.check(f"the game opens on {FIRST_SCREEN} again", state.get("screen") == FIRST_SCREEN,
                   str(state.get("screen")))
        state = self.wait_for_row(RESUME_ROW)
        self.check("the menu offers Resume, selected", RESUME_ROW in state["shown"] and state["selected"] == RESUME_ROW,
                   f"on {state['selected']}, shown {state['shown']}")

    def run(self):
        chromium = os.environ.get("QUELVARIS_CHROMIUM") or shutil.which("chromium")
        chromedriver = os.environ.get("QUELVARIS_CHROMEDRIVER") or shutil.which("chromedriver")
        if not chromium or not chromedriver:
            print("chromium and chromedriver are needed (Debian: apt-get install chromium chromium-driver)")
            return 1
        if not os.path.exists(os.path.join(self.build_dir, PAGE)):
            print(f"no {PAGE} in {self.build_dir}: run scripts/build-web first")
            return 1
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(QuietHandler, directory=self.build_dir))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.page_url = f"http://127.0.0.1:{server.server_address[1]}/{PAGE}"
        driver_port = free_port()
        driver_process = subprocess.Popen([chromedriver, f"--port={driver_port}"],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        profile = tempfile.mkdtemp(prefix="quelvaris-browser-")
        self.driver = WebDriver(f"http://127.0.0.1:{driver_port}")
        try:
            self.wait_for("chromedriver", self.driver_ready, 30)
            self.driver.start(chromium, profile)
            for test in (self.test_renders, self.test_menu_keys, self.test_run_starts,
                         self.test_save_survives_reload):
                try:
                    test()
                except (TimeoutError, RuntimeError, OSError, KeyError, TypeError, ValueError) as error:
                    self.check(test.__name__, False, f"{type(error).__name__}: {error}")
            self.print_console()
        finally:
            self.driver.quit()
            driver_process.terminate()
            driver_process.wait(timeout=20)
            server.shutdown()
            shutil.rmtree(profile, ignore_errors=True)
        for where, (frame_ms, fps, frame_ms_max) in self.figures.items():
            print(f"frame cost on {where}: {frame_ms:.2f} ms a frame on average ({fps:.0f} frames a second,"
                  f" longest frame since the page opened {frame_ms_max:.1f} ms)")
        passed = sum(self.results)
        print(f"browser: {passed} passed, {len(self.results) - passed} failed")
        return 0 if self.results and all(self.results) else 1

    def driver_ready(self):
        try:
            return (self.driver.call("GET", "/status", timeout=2) or {}).get("ready")
        except (OSError, RuntimeError):
            return False

    def print_console(self):
        # What the page said on its console, to tell why a check failed.
        try:
            logs = self.driver.session_call("POST", "/se/log", {"type": "browser"})
        except (OSError, RuntimeError):
            return
        for entry in logs or []:
            if entry.get("level") in ("SEVERE", "WARNING"):
                print(f"console: {entry.get('message')}")


if __name__ == "__main__":
    sys.exit(BrowserTest(sys.argv[1] if len(sys.argv) > 1 else "build/web").run())
