# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the web tests ask of a browser engine, whichever drives it: Chromium
# through its DevTools protocol (chromium.py), WebKitGTK through WebDriver
# (webkit.py), Firefox through WebDriver BiDi (firefox.py). A browser gives
# its first tab and its list of tabs; a tab navigates, evaluates JavaScript
# (awaiting a promise), sends mouse, key and touch input at CSS points,
# takes pictures, and hands over what its console logged as errors. And the
# program in a tab, found and pressed as a pupil would, in any engine.
import json
import os
import random
import socket
import subprocess
import time

from checks import check

ENGINES = ("chromium", "webkit", "firefox")

# The keys the tests press, beyond characters: the DOM's code, Windows'
# virtual key code (Chromium asks for both) and WebDriver's code point.
KEYS = {
    "Alt": ("AltLeft", 18, "\ue00a"),
    "Control": ("ControlLeft", 17, "\ue009"),
    "Shift": ("ShiftLeft", 16, "\ue008"),
    "Meta": ("MetaLeft", 91, "\ue03d"),
    "Backspace": ("Backspace", 8, "\ue003"),
    "Tab": ("Tab", 9, "\ue004"),
    "Enter": ("Enter", 13, "\ue007"),
    "Escape": ("Escape", 27, "\ue00c"),
    "Delete": ("Delete", 46, "\ue017"),
    "Home": ("Home", 36, "\ue011"),
    "End": ("End", 35, "\ue010"),
    "ArrowLeft": ("ArrowLeft", 37, "\ue012"),
    "ArrowUp": ("ArrowUp", 38, "\ue013"),
    "ArrowRight": ("ArrowRight", 39, "\ue014"),
    "ArrowDown": ("ArrowDown", 40, "\ue015"),
}
# Modifier bits as Chromium's input events count them.
MODIFIERS = {"Alt": 1, "Control": 2, "Meta": 4, "Shift": 8}


def end_process(process, seconds=10):
    """Asks a browser's process to end, waits for it at most `seconds`, then
    kills it."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(10)


def kept_lines(page):
    """The statements the browser keeps in IndexedDB, in order."""
    lines = page.evaluate("""new Promise((resolve) => {
        const opening = indexedDB.open('menseki-record');
        opening.onsuccess = () => {
          const all = opening.result.transaction('lines').objectStore('lines').getAll();
          all.onsuccess = () => { resolve(all.result); opening.result.close(); };
        };
      })""")
    return [json.loads(line) for line in lines]


def key_code(key):
    """The DOM code and Windows virtual key code of a key or character."""
    if key in KEYS:
        return KEYS[key][:2]
    if key.isdigit():
        return "Digit" + key, ord(key)
    if key == ".":
        return "Period", 190
    if key == "-":
        return "Minus", 189
    return "Key" + key.upper(), ord(key.upper())


def webdriver_key(key):
    """A key as WebDriver's key actions name it."""
    return KEYS[key][2] if key in KEYS else key


def webdriver_move(x, y):
    return {"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"}


def eventually(test, timeout=20, interval=0.05):
    """Whether test() comes to hold within the timeout: on a busy machine
    the page may take its time with an input."""
    end = time.monotonic() + timeout
    while not test():
        if time.monotonic() > end:
            return False
        time.sleep(interval)
    return True


def read_until(read, test, timeout=20, interval=0.05):
    """What read() gives once test() holds of it, or its last answer after
    the timeout."""
    seen = []
    eventually(lambda: seen.append(read()) or test(seen[-1]), timeout, interval)
    return seen[-1]


def steady(read, timeout, interval):
    """What read() gives once two reads in a row agree, or its last answer
    after the timeout: what a browser is still drawing or resizing."""
    seen = [read()]
    eventually(lambda: seen.append(read()) or seen[-1] == seen[-2], timeout, interval)
    return seen[-1]


class Tab:
    """One tab. An engine's tab implements navigate, evaluate, mouse, key,
    touch (where can_touch), screenshot, set_viewport, read_errors and close;
    Chromium's and Firefox's also click_answering_dialog and save_downloads."""

    can_touch = False

    def wait_for(self, expression, timeout=60):
        """Waits until the expression is true in the page; returns its value."""
        def value():
            try:
                return self.evaluate(expression)
            except RuntimeError:
                return None
        found = read_until(value, bool, timeout)
        if not found:
            raise TimeoutError("the page never had " + expression)
        return found


def free_port():
    """A port of 127.0.0.1 that nothing listens on, for a server the test
    starts. Taken below the range the system hands out for outgoing
    connections, so that none of a browser's takes it before the server
    listens."""
    while True:
        port = random.randrange(20000, 32768)
        with socket.socket() as probe:
            try:
                probe.bind(("127.0.0.1", port))
                return port
            except OSError:
                continue


class WebDriverTab(Tab):
    """A tab whose input is WebDriver's actions (classic or BiDi): an
    engine's tab implements actions(source)."""

    def mouse(self, kind, x, y, button="left"):
        self.actions(self.mouse_source(kind, x, y))

    @staticmethod
    def mouse_source(kind, x, y):
        """A move to the point, then the button going down or up there."""
        actions = [webdriver_move(x, y)]
        if kind == "mousePressed":
            actions.append({"type": "pointerDown", "button": 0})
        elif kind == "mouseReleased":
            actions.append({"type": "pointerUp", "button": 0})
        return {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": actions}

    def key(self, kind, key, modifiers=0, text=None, code=None, windows_code=None):
        """The key going down with its modifiers going down first, or up with
        them going up after it."""
        held = [webdriver_key(m) for m, bit in MODIFIERS.items() if modifiers & bit and m != key]
        if kind == "down":
            actions = [{"type": "keyDown", "value": v} for v in held + [webdriver_key(key)]]
        else:
            actions = [{"type": "keyUp", "value": v} for v in [webdriver_key(key)] + held[::-1]]
        self.actions({"type": "key", "id": "keyboard", "actions": actions})

    def touch(self, kind, points):
        """touchStart, touchMove or touchEnd of one finger."""
        if kind == "touchEnd":
            actions = [{"type": "pointerUp", "button": 0}]
        else:
            (x, y), = points
            actions = [webdriver_move(x, y)] + ([{"type": "pointerDown", "button": 0}]
                                                if kind == "touchStart" else [])
        self.actions({"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
                      "actions": actions})


class Browser:
    """One browser with a fresh profile. An engine's browser implements
    first_page (its first tab at a viewport), targets (every tab, as
    {"id", "url"}) and stop; errors() is what its tabs logged as errors."""

    name = ""
    version = ""

    def __init__(self):
        self.tabs = []

    def errors(self):
        """Console errors, uncaught exceptions and unhandled rejections
        logged since the last call, in every tab this browser opened."""
        errors = []
        for tab in self.tabs:
            errors += tab.read_errors()
        return errors


def needs_display(engine):
    """WebKitGTK and Firefox run in a window: they need a display, which
    scripts/xvfb.sh gives (headless Firefox has no WebGL)."""
    if not os.environ.get("DISPLAY"):
        raise RuntimeError("%s needs an X display: run the tests under scripts/xvfb.sh's on_virtual_display"
                           % engine)


def quiet_environment(folder):
    """The environment of a browser in a window: without a session bus its
    toolkit would start one of its own (dbus-launch), which outlives it;
    told there is none, at a path that does not exist, it goes without."""
    return {**os.environ, "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(folder, "no-session-bus"),
            "NO_AT_BRIDGE": "1"}


def start(engine, hosts=None):
    """The engine's browser. hosts: {"name:port" or "name": port} reached at
    that port of 127.0.0.1; no other name resolves."""
    if engine == "chromium":
        from chromium import Chromium
        return Chromium(hosts)
    needs_display(engine)
    if engine == "webkit":
        from webkit import WebKit
        return WebKit(hosts)
    from firefox import Firefox
    return Firefox(hosts)


class Program:
    """menseki in a page: finds controls by role through the program's own
    account of its shown window, and presses them as a pupil would."""

    def __init__(self, page):
        self.page = page

    def window(self, timeout=60):
        text = self.page.wait_for("(() => { const m = loader.module();"
                                  " return m && m.mensekiInspect && JSON.parse(m.mensekiInspect()).window"
                                  " && m.mensekiInspect(); })()", timeout)
        return json.loads(text)["window"]

    def wait_caption(self, caption, timeout=60):
        window = self.until(lambda w: w["caption"] == caption, timeout)
        if window["caption"] != caption:
            raise TimeoutError("no window " + caption)
        return window

    def canvas(self):
        return self.page.evaluate("(() => { const r = canvas.getBoundingClientRect();"
                                  " return {x: r.left, y: r.top, width: r.width, height: r.height}; })()")

    def control(self, name, window=None):
        window = window or self.window()
        for c in window["controls"]:
            if c["name"] == name:
                return c
        raise KeyError(name)

    def centre(self, name, window=None):
        """The control's centre in the page's CSS pixels."""
        window = window or self.window()
        c = self.control(name, window)
        box = self.canvas()
        scale = box["width"] / window["width"]
        return box["x"] + (c["x"] + c["width"] / 2) * scale, box["y"] + (c["y"] + c["height"] / 2) * scale

    def mouse(self, kind, x, y, button="left"):
        """kind: mouseMoved, mousePressed or mouseReleased."""
        self.page.mouse(kind, x, y, button)

    def click(self, name, window=None):
        x, y = self.centre(name, window)
        self.mouse("mouseMoved", x, y, "none")
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def touch(self, kind, name=None):
        """kind: touchStart, touchMove or touchEnd; where the engine can."""
        self.page.touch(kind, [self.centre(name)] if name else [])

    def key(self, key, code=None, text=None, modifiers=0, key_code=None):
        """A key down and up: a character or a name of KEYS, with modifier
        bits (MODIFIERS). code and key_code, known for KEYS and characters,
        and text, the character unless a modifier other than Shift is held,
        matter only to Chromium's input events."""
        self.page.key("down", key, modifiers, text, code, key_code)
        self.page.key("up", key, modifiers, text, code, key_code)

    def type(self, text):
        for ch in text:
            self.key(ch)

    def retype(self, box, typed, text):
        """Clicks a box that holds `typed` and types `text` in its place."""
        self.click(box)
        self.key("End")
        for _ in typed:
            self.key("Backspace")
        self.type(text)

    def settle(self, seconds=0.3):
        """A pause for what must not happen; what must happen, until() waits for."""
        time.sleep(seconds)

    def until(self, test, timeout=20):
        """The shown window once test(window) holds, or as it is after timeout."""
        return read_until(self.window, test, timeout)

    def expect(self, test, what, timeout=20):
        """Checks that test(window) comes to hold; returns that window."""
        window = self.until(test, timeout)
        check(test(window), what)
        return window
