# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Firefox ESR for the web tests, through its own WebDriver BiDi (no
# geckodriver): a window under Xvfb (headless Firefox has no WebGL here) with
# a fresh profile whose preferences keep it off the network.
import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

from engine import Browser, WebDriverTab, end_process, quiet_environment

# Nothing to fetch, report or check at start or later; pages opened by the
# program stay at the address they were opened with (no upgrade to https).
PREFERENCES = {
    "app.update.auto": False,
    "app.update.enabled": False,
    "app.update.disabledForTesting": True,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.newtabpage.enabled": False,
    "browser.aboutwelcome.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.search.update": False,
    "browser.region.update.enabled": False,
    "browser.region.network.url": "",
    "browser.topsites.contile.enabled": False,
    "browser.ping-centre.telemetry": False,
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.unified": False,
    "toolkit.telemetry.server": "",
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.systemAddon.update.enabled": False,
    "extensions.blocklist.enabled": False,
    "media.gmp-manager.updateEnabled": False,
    "network.dns.forceResolve": "127.0.0.1",   # no name is looked up
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.prefetch-next": False,
    "network.http.speculative-parallel-limit": 0,
    "dom.security.https_first": False,
    "dom.security.https_first_schemeless": False,
    "browser.fixup.alternate.enabled": False,
}


def remote_value(value):
    """A BiDi remote value as Python's."""
    kind, data = value["type"], value.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number" and isinstance(data, str):
        return float(data.replace("Infinity", "inf"))   # NaN, -0, Infinity, -Infinity
    if kind == "array":
        return [remote_value(v) for v in data]
    if kind == "object":
        return {k if isinstance(k, str) else remote_value(k): remote_value(v) for k, v in data}
    return data


class Context(WebDriverTab):
    """A top-level browsing context."""

    can_touch = True

    def __init__(self, browser, context):
        self.browser = browser
        self.context = context
        self.errors = []

    def call(self, method, **params):
        return self.browser.call(method, **params)

    def evaluate(self, expression):
        result = self.call("script.evaluate", expression=expression, target={"context": self.context},
                           awaitPromise=True, resultOwnership="none")
        if result["type"] == "exception":
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]["text"]))
        return remote_value(result["result"])

    def navigate(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def set_viewport(self, width, height, scale=1):
        self.call("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height},
                  devicePixelRatio=scale)

    def actions(self, source):
        self.call("input.performActions", context=self.context, actions=[source])

    def screenshot(self, clip=None):
        """PNG at the device's pixels; clip: x, y, width, height in CSS pixels."""
        params = {"context": self.context}
        if clip:
            params["clip"] = {"type": "box", **clip}
        return base64.b64decode(self.call("browsingContext.captureScreenshot", **params)["data"])

    def click_answering_dialog(self, x, y, accept):
        """A click at the point that opens a dialog of the page (confirm),
        answered with OK (accept) or Cancel; returns the dialog's text."""
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)
        released = self.browser.send("input.performActions", context=self.context,
                                     actions=[self.mouse_source("mouseReleased", x, y)])
        opened = self.browser.next_message(lambda m: m.get("method") == "browsingContext.userPromptOpened")
        self.call("browsingContext.handleUserPrompt", context=self.context, accept=accept)
        self.browser.reply(released, "input.performActions")
        return opened["params"]["message"]

    def save_downloads(self, folder):
        """What the page downloads from now on is saved into the folder."""
        self.call("browser.setDownloadBehavior", downloadBehavior={"type": "allowed", "destinationFolder": folder})

    def read_errors(self):
        self.browser.call("session.status")   # reads the events that came meanwhile
        errors, self.errors = self.errors, []
        return errors

    def close(self):
        pass


class Firefox(Browser):
    """Debian's firefox-esr with a profile of its own, driven over BiDi."""

    name = "firefox"

    def __init__(self, hosts=None):
        """hosts: {"name": port} reached at that port of 127.0.0.1 (as its
        proxy); no other name is reached."""
        super().__init__()
        self.profile = tempfile.mkdtemp(prefix="menseki-firefox-")
        # A proxy script: the mapped names go to their port, 127.0.0.1 is
        # reached directly, anything else goes to a port where nothing listens.
        rules = "".join("if (host == %s) return 'PROXY 127.0.0.1:%d'; " % (json.dumps(name.split(":")[0]), port)
                        for name, port in (hosts or {}).items())
        pac = ("data:application/x-ns-proxy-autoconfig,function FindProxyForURL(url, host) { %s"
               "if (host == '127.0.0.1') return 'DIRECT'; return 'PROXY 127.0.0.1:9'; }" % rules)
        preferences = {**PREFERENCES, "network.proxy.type": 2, "network.proxy.autoconfig_url": pac}
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            for name, value in preferences.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.process = subprocess.Popen(["firefox-esr", "--remote-debugging-port=0", "--profile", self.profile,
                                         "--no-remote", "--new-instance", "about:blank"],
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        env=quiet_environment(self.profile))
        self.next_id = 0
        self.kept = []
        self.ws = None
        try:
            address = self.listening(30)
            self.ws = websocket.create_connection(address + "/session", timeout=60, suppress_origin=True)
            # A confirm waits for the test's answer (click_answering_dialog).
            asked = {"alwaysMatch": {"unhandledPromptBehavior": {"confirm": "ignore"}}}
            capabilities = self.call("session.new", capabilities=asked)["capabilities"]
            self.version = "Firefox " + capabilities["browserVersion"]
            self.call("session.subscribe", events=["log.entryAdded", "browsingContext.userPromptOpened"])
        except BaseException:
            self.stop()
            raise

    def listening(self, timeout):
        """The address Firefox says its BiDi server listens at; then its
        output is read on and dropped."""
        found = []

        def read():
            for line in self.process.stdout:
                if not found and line.startswith(b"WebDriver BiDi listening on "):
                    found.append(line.split(b" on ", 1)[1].strip().decode())
        threading.Thread(target=read, daemon=True).start()
        end = time.monotonic() + timeout
        while not found:
            if self.process.poll() is not None or time.monotonic() > end:
                raise RuntimeError("firefox did not start")
            time.sleep(0.05)
        return found[0]

    def send(self, method, **params):
        """Sends a command; returns its id, for reply()."""
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        return self.next_id

    def reply(self, number, method=""):
        """The result of the command sent as `number`, which may have come
        while another was awaited."""
        message = self.next_message(lambda m: m.get("id") == number)
        if message["type"] == "error":
            raise RuntimeError("%s: %s %s" % (method, message["error"], message.get("message", "")))
        return message["result"]

    def next_message(self, wanted):
        """The first message, kept or new, that `wanted` is true of; the
        console's entries are kept apart as they come."""
        for i, message in enumerate(self.kept):
            if wanted(message):
                return self.kept.pop(i)
        while True:
            message = json.loads(self.ws.recv())
            if message.get("method") == "log.entryAdded":
                if message["params"]["level"] == "error":
                    self.keep_error(message["params"])
            elif wanted(message):
                return message
            else:
                self.kept.append(message)

    def call(self, method, **params):
        return self.reply(self.send(method, **params), method)

    def keep_error(self, entry):
        text = "%s: %s" % ("console." + entry["method"] if entry["type"] == "console" else entry["type"], entry["text"])
        context = entry.get("source", {}).get("context")
        tabs = [t for t in self.tabs if t.context == context] or self.tabs
        if tabs:
            tabs[0].errors.append(text)

    def first_page(self, width, height, scale=1):
        context = Context(self, self.call("browsingContext.getTree", maxDepth=0)["contexts"][0]["context"])
        self.tabs.append(context)
        context.set_viewport(width, height, scale)
        return context

    def targets(self):
        return [{"id": c["context"], "url": c["url"]} for c in
                self.call("browsingContext.getTree", maxDepth=0)["contexts"]]

    def stop(self):
        if self.ws:
            try:
                self.call("browser.close")
            except (RuntimeError, OSError, websocket.WebSocketException):
                pass
            self.ws.close()
            self.ws = None
        end_process(self.process, 20)
        shutil.rmtree(self.profile, ignore_errors=True)
