# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A small client of Chromium's DevTools protocol for the web tests and the
# benchmark: a headless Chromium with a fresh profile, the site served from
# 127.0.0.1, and real mouse, key and touch events sent to the page. Its tab
# and browser are the web tests' engine interface (engine.py) too.
import base64
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import websocket

from engine import Browser, Tab, end_process, key_code


class Site:
    """The site folder served over loopback as a school's web server serves
    it: a file's .br or .gz beside it when the browser accepts that encoding
    (encodings, in order of preference), revalidation by ETag, and the cache
    headers README gives. Counts the bytes it sends, and keeps each answer
    (path, status, encoding) in `answers`."""

    SUFFIXES = {"br": ".br", "gzip": ".gz"}
    NOT_KEPT = ("index.html", "sw.js")   # always asked again: they name the version

    def __init__(self, folder, encodings=("br", "gzip")):
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript",
                              ".webmanifest": "application/manifest+json"}
            # Browsers revalidate by ETag only what came over HTTP/1.1.
            protocol_version = "HTTP/1.1"

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def log_message(self, *args):
                pass

            def send_head(self):
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                if not os.path.isfile(path):
                    self.send_error(404)
                    return None
                accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
                encoding = next((e for e in site.encodings
                                 if e in accepted and os.path.isfile(path + site.SUFFIXES[e])), None)
                body = path + site.SUFFIXES[encoding] if encoding else path
                stat = os.stat(body)
                tag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-" + encoding if encoding else "")
                site.answers.append((urllib.parse.urlsplit(self.path).path,
                                     304 if self.headers.get("If-None-Match") == tag else 200, encoding))
                if self.headers.get("If-None-Match") == tag:
                    self.send_response(304)
                    self.send_header("ETag", tag)
                    self.end_headers()
                    return None
                f = open(body, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Length", str(stat.st_size))
                if encoding:
                    self.send_header("Content-Encoding", encoding)
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("ETag", tag)
                self.send_header("Cache-Control", "no-cache" if os.path.basename(path) in site.NOT_KEPT
                                 else "max-age=31536000")
                self.end_headers()
                return f

            def copyfile(self, source, outputfile):
                data = source.read()
                site.sent += len(data)
                outputfile.write(data)

        self.sent = 0
        self.answers = []
        self.folder = folder
        self.encodings = encodings
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.thread.join(10)
            self.server = None


class Page(Tab):
    """One tab, through its own DevTools connection."""

    can_touch = True

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.errors = []

    def send(self, method, **params):
        """Sends a command; returns its id, for reply()."""
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        return self.next_id

    def reply(self, number, method=""):
        """The result of the command sent as `number`, which may have come
        while another was awaited."""
        message = self.next_message(lambda m: m.get("id") == number)
        if "error" in message:
            raise RuntimeError("%s: %s" % (method, message["error"]))
        return message.get("result", {})

    def next_message(self, wanted):
        """The first message, kept or new, that `wanted` is true of; it is
        taken out of the kept ones."""
        for i, message in enumerate(self.events):
            if wanted(message):
                return self.events.pop(i)
        while True:
            message = json.loads(self.ws.recv())
            if wanted(message):
                return message
            self.events.append(message)
            self.keep_error(message)

    def call(self, method, **params):
        return self.reply(self.send(method, **params), method)

    def keep_error(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append("%s %s" % (details.get("text", ""), details.get("exception", {}).get(
                "description", "")))
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
            self.errors.append("console.%s: %s" % (params["type"], " ".join(
                str(a.get("value", a.get("description", ""))) for a in params["args"])))

    def read_errors(self):
        if self.ws.connected:
            self.call("Runtime.evaluate", expression="0")  # reads the events that came meanwhile
        errors, self.errors = self.errors, []
        return errors

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def set_viewport(self, width, height, scale=1):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=False)

    def mouse(self, kind, x, y, button="left"):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def key(self, kind, key, modifiers=0, text=None, code=None, windows_code=None):
        known_code, known_windows_code = key_code(key)
        common = {"key": key, "code": code or known_code, "modifiers": modifiers,
                  "windowsVirtualKeyCode": windows_code or known_windows_code}
        if kind == "down":
            if text is None:
                text = key if len(key) == 1 and not modifiers & ~8 else ""
            self.call("Input.dispatchKeyEvent", type="keyDown", text=text, **common)
        else:
            self.call("Input.dispatchKeyEvent", type="keyUp", **common)

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=[{"x": x, "y": y} for x, y in points])

    def screenshot(self, clip=None):
        """PNG at the device's pixels; clip: x, y, width, height in CSS pixels."""
        params = {"format": "png"}
        if clip:
            params["clip"] = {**clip, "scale": 1}
        return base64.b64decode(self.call("Page.captureScreenshot", **params)["data"])

    def click_answering_dialog(self, x, y, accept):
        """A click at the point that opens a dialog of the page (confirm),
        answered with OK (accept) or Cancel; returns the dialog's text. The
        click is not over until the dialog is answered."""
        self.mouse("mouseMoved", x, y, "none")
        self.mouse("mousePressed", x, y)
        released = self.send("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                             buttons=0, clickCount=1)
        opened = self.next_message(lambda m: m.get("method") == "Page.javascriptDialogOpening")
        self.call("Page.handleJavaScriptDialog", accept=accept)
        self.reply(released, "Input.dispatchMouseEvent")
        return opened["params"]["message"]

    def save_downloads(self, folder):
        """What the page downloads from now on is saved into the folder."""
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)

    def close(self):
        self.ws.close()


class Chromium(Browser):
    """Debian's chromium, headless, with a profile of its own."""

    name = "chromium"

    def __init__(self, hosts=None):
        """hosts: {"name": port} reached at that port of 127.0.0.1; no other name resolves."""
        super().__init__()
        self.profile = tempfile.mkdtemp(prefix="menseki-chromium-")
        arguments = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
                     # Nothing but the loopback server is reached.
                     "--host-resolver-rules=" + "".join("MAP %s 127.0.0.1:%d, " % (h, p)
                                                        for h, p in (hosts or {}).items())
                     + "MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")  # the sandbox cannot run as root
        self.process = subprocess.Popen(arguments + ["about:blank"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        end = time.monotonic() + 30
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if self.process.poll() is not None or time.monotonic() > end:
                self.stop()
                raise RuntimeError("chromium did not start")
            time.sleep(0.05)
        self.port = int(open(port_file).read().split("\n")[0])
        with urllib.request.urlopen("http://127.0.0.1:%d/json/version" % self.port, timeout=10) as r:
            self.version = "Chromium " + json.load(r)["Browser"].split("/")[-1]

    def targets(self):
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port, timeout=10) as r:
            return [t for t in json.load(r) if t["type"] == "page"]

    def first_page(self, width, height, scale=1):
        page = Page(self.targets()[0]["webSocketDebuggerUrl"])
        self.tabs.append(page)
        # The viewport is fixed before anything loads, so Qt sizes its canvas once.
        page.set_viewport(width, height, scale)
        page.call("Page.enable")
        page.call("Runtime.enable")
        return page

    def stop(self):
        end_process(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)
