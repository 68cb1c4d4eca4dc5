# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# WebKitGTK, the engine of Safari on an iPad, for the web tests: Debian's
# WebKitWebDriver (W3C WebDriver over HTTP) driving its MiniBrowser in a
# window (under Xvfb), through a loopback proxy of the test's own.
#
# WebDriver has no console, and a WebKit session is ephemeral, which keeps
# WebKit from writing its console to stdout. So the proxy puts a recorder
# at the start of every page it passes on, before the page's own scripts:
# console errors, uncaught exceptions and unhandled rejections are kept in
# the tab's session storage, which outlives a reload, and read back.
import base64
import http.client
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.parse
import urllib.request

from engine import Browser, WebDriverTab, end_process, free_port, quiet_environment, steady

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
ERRORS_KEY = "menseki-test-errors"
RECORDER = ("<script>(() => { const keep = (text) => { const kept = JSON.parse(sessionStorage.getItem('%s')"
            " || '[]'); kept.push(text); sessionStorage.setItem('%s', JSON.stringify(kept)); };"
            " const said = (v) => (v && v.stack ? v.toString() + ' ' + v.stack : String(v));"
            " addEventListener('error', (e) => keep('uncaught ' + (e.error ? said(e.error) : e.message)));"
            " addEventListener('unhandledrejection', (e) => keep('unhandled rejection: ' + said(e.reason)));"
            " const error = console.error; console.error = function (...args) {"
            " keep('console.error: ' + args.map(said).join(' ')); return error.apply(this, args); };"
            " })();</script>" % (ERRORS_KEY, ERRORS_KEY)).encode()


class Proxy:
    """What MiniBrowser reaches: pages of 127.0.0.1 and of the mapped names
    (hosts: {"name": port} at that port of 127.0.0.1), each HTML page with
    the recorder before its first script; every other name fails as if it
    did not resolve."""

    def __init__(self, hosts):
        hosts = dict(hosts or {})

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def do_GET(self):
                address = urllib.parse.urlsplit(self.path)
                port = hosts.get(address.netloc) or hosts.get(address.hostname)
                if address.hostname == "127.0.0.1":
                    port = address.port or 80
                if not port:
                    self.close_connection = True
                    return
                headers = {k: v for k, v in self.headers.items()
                           if k.lower() not in ("proxy-connection", "connection", "accept-encoding")}
                upstream = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
                try:
                    upstream.request(self.command, address.path + ("?" + address.query if address.query else ""),
                                     headers=headers)
                    response = upstream.getresponse()
                    body = response.read()
                except OSError:
                    # The server is gone: so is the page's network.
                    self.close_connection = True
                    return
                finally:
                    upstream.close()
                if response.getheader("Content-Type", "").startswith("text/html"):
                    at = body.find(b"<script")
                    at = at if at >= 0 else 0
                    body = body[:at] + RECORDER + body[at:]
                self.send_response(response.status, response.reason)
                for k, v in response.getheaders():
                    if k.lower() not in ("content-length", "connection", "transfer-encoding"):
                        self.send_header(k, v)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if self.command != "HEAD":
                    self.wfile.write(body)

            do_HEAD = do_GET

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.address = "http://127.0.0.1:%d" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join(10)


class Window(WebDriverTab):
    """A top-level browsing context of the session (WebDriver's window)."""

    def __init__(self, browser, handle):
        self.browser = browser
        self.handle = handle
        self.kept = []      # logged before its session ended
        self.gone = False

    def command(self, method, path, body=None):
        self.browser.switch_to(self.handle)
        return self.browser.command(method, path, body)

    def evaluate(self, expression):
        # WebDriver awaits a promise the script returns. Indirect eval
        # evaluates in the page's global scope, as the other engines do.
        return self.command("POST", "/execute/sync", {"script": "return (0, eval)(arguments[0]);",
                                                       "args": [expression]})

    def navigate(self, url):
        self.command("POST", "/url", {"url": url})

    def set_viewport(self, width, height, scale=None):
        """The window sized so that its page is width x height CSS pixels;
        the pixel ratio is the session's."""
        if scale not in (None, self.browser.scale):
            raise ValueError("WebKitGTK's pixel ratio is its session's: %s" % self.browser.scale)
        outer = [width, height]
        for _ in range(5):
            self.command("POST", "/window/rect", {"width": outer[0], "height": outer[1]})
            inner = self.settled_size()
            if inner == [width, height]:
                return
            outer = [outer[0] + width - inner[0], outer[1] + height - inner[1]]
        raise RuntimeError("WebKit's page stays %dx%d, not %dx%d" % (*inner, width, height))

    def settled_size(self):
        """The page's size once a resize has reached it: a busy display
        applies the window's new size a little later."""
        return steady(lambda: self.evaluate("[innerWidth, innerHeight]"), 2, 0.1)

    def actions(self, source):
        self.command("POST", "/actions", {"actions": [source]})

    def screenshot(self, clip=None):
        """PNG at the device's pixels; clip: x, y, width, height in CSS pixels."""
        png = base64.b64decode(self.command("GET", "/screenshot"))
        if not clip:
            return png
        from PIL import Image
        picture = Image.open(io.BytesIO(png))
        ratio = picture.width / self.evaluate("innerWidth")
        out = io.BytesIO()
        picture.crop(tuple(round(v * ratio) for v in (clip["x"], clip["y"], clip["x"] + clip["width"],
                                                      clip["y"] + clip["height"]))).save(out, "PNG")
        return out.getvalue()

    def read_errors(self):
        kept, self.kept = self.kept, []
        if self.gone:
            return kept
        try:
            return kept + self.evaluate("(() => { const kept = JSON.parse(sessionStorage.getItem('%s') || '[]');"
                                        " sessionStorage.removeItem('%s'); return kept; })()"
                                        % (ERRORS_KEY, ERRORS_KEY))
        except RuntimeError:
            return kept   # a page without storage: not one the proxy passed on

    def close(self):
        pass


class WebKit(Browser):
    """WebKitWebDriver with a MiniBrowser session of its own. The device's
    pixel ratio is the display's (GTK's scale) for the whole session, so a
    tab at another ratio takes a new session."""

    name = "webkit"

    def __init__(self, hosts=None):
        super().__init__()
        self.proxy = Proxy(hosts)
        self.home = tempfile.mkdtemp(prefix="menseki-webkit-")
        self.process = self.session = self.current = self.scale = None
        try:
            self.begin(1)
        except BaseException:
            self.stop()
            raise

    def begin(self, scale):
        """A new driver and session, with its pages at this pixel ratio."""
        self.end()
        self.port = free_port()
        # Whatever MiniBrowser keeps (its favicons) goes to a home of its own.
        environment = {name: os.path.join(self.home, folder) for name, folder in (
            ("HOME", ""), ("XDG_CACHE_HOME", "cache"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"))}
        environment["GDK_SCALE"] = str(scale)
        self.process = subprocess.Popen(["WebKitWebDriver", "--port=%d" % self.port], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env={**quiet_environment(self.home), **environment})
        try:
            end = time.monotonic() + 30
            while not self.ready():
                if self.process.poll() is not None or time.monotonic() > end:
                    raise RuntimeError("WebKitWebDriver did not start")
                time.sleep(0.05)
            answer = self.command("POST", "/session", {"capabilities": {"alwaysMatch": {
                "webkitgtk:browserOptions": {"binary": MINIBROWSER, "args": [
                    "--automation", "--proxy=" + self.proxy.address]}}}})
            self.session = answer["sessionId"]
            self.version = "WebKitGTK " + answer["capabilities"]["browserVersion"]
            self.command("POST", "/timeouts", {"script": 60000})
        except BaseException:
            self.end()
            raise
        self.scale = scale

    def ready(self):
        try:
            with urllib.request.urlopen("http://127.0.0.1:%d/status" % self.port, timeout=1):
                return True
        except OSError:
            return False

    def command(self, method, path, body=None):
        if self.session and not path.startswith("/session"):
            path = "/session/%s%s" % (self.session, path)
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), method=method,
                                         data=None if body is None else json.dumps(body).encode(),
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as r:
                return json.load(r)["value"]
        except urllib.error.HTTPError as e:
            raise RuntimeError("%s %s: %s" % (method, path, e.read().decode(errors="replace"))) from None

    def switch_to(self, handle):
        if handle != self.current:
            self.command("POST", "/window", {"handle": handle})
            self.current = handle

    def first_page(self, width, height, scale=1):
        if scale != self.scale:
            self.begin(scale)
        window = Window(self, self.command("GET", "/window"))
        self.current = window.handle
        self.tabs.append(window)
        window.set_viewport(width, height)
        return window

    def targets(self):
        here = self.current
        tabs = []
        for handle in self.command("GET", "/window/handles"):
            self.switch_to(handle)
            tabs.append({"id": handle, "url": self.command("GET", "/url")})
        if here:
            self.switch_to(here)
        return tabs

    def end(self):
        """Ends the session, keeping what its tabs logged, and the driver."""
        if self.session:
            for tab in self.tabs:
                tab.kept += tab.read_errors()
                tab.gone = True
            try:
                self.command("DELETE", "")
            except (RuntimeError, OSError):
                pass
            self.session = self.current = None
        end_process(self.process)

    def stop(self):
        self.end()
        self.proxy.stop()
        shutil.rmtree(self.home, ignore_errors=True)
