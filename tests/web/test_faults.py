#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The site's faults in headless Chromium. One part per run:
#   console  start, a switch to the contents page and back, 終了 and はじめから
#            leave no error, exception or unhandled rejection in the console;
#            once as Chromium is, once with the clipboard permission names
#            unknown, as WebKit and Firefox do not know them
#   faults   no WebAssembly, no WebGL, a file that did not load: a page in
#            plain Japanese that says what is missing and what to try
#   test_faults.py PART --site FOLDER
import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium, Site  # noqa: E402
from checks import check, outcome  # noqa: E402
from engine import Program  # noqa: E402

CHROMEBOOK = (1366, 768)
browsers = []  # running, stopped after each row and on every exit


def stop_browsers():
    while browsers:
        browsers.pop().stop()

# WebKit's and Firefox's answer to Qt's question about the clipboard
# permissions: a rejected promise.
UNKNOWN_CLIPBOARD_PERMISSIONS = """
(() => {
  const query = Permissions.prototype.query;
  Permissions.prototype.query = function (descriptor) {
    if (descriptor && String(descriptor.name).startsWith('clipboard-'))
      return Promise.reject(new TypeError("'" + descriptor.name + "' is not a valid value for name"));
    return query.call(this, descriptor);
  };
})();
"""
# A browser without WebAssembly.
NO_WEBASSEMBLY = "delete globalThis.WebAssembly;"
# A browser whose GPU is blocked: every WebGL context is refused.
NO_WEBGL = """
(() => {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
  };
})();
"""



def open_site(site, init_script=None):
    """The site in a fresh browser, with the script run first in every document."""
    chromium = Chromium()
    browsers.append(chromium)
    page = chromium.first_page(*CHROMEBOOK)
    page.call("Log.enable")
    if init_script:
        page.call("Page.addScriptToEvaluateOnNewDocument", source=init_script)
    page.call("Page.navigate", url=site.url + "index.html")
    return page, Program(page)


def console_problems(page):
    """Errors, exceptions and unhandled rejections the page has reported since last asked."""
    page.evaluate("0")  # what arrived before the answer is in page.events now
    problems = []
    events, page.events = page.events, []
    for event in events:
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            problems.append(details.get("exception", {}).get("description") or details.get("text"))
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
            problems.append("console.%s: %s" % (params["type"], " ".join(
                str(a.get("value", a.get("description", ""))) for a in params["args"])))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            problems.append("%s: %s" % (params["entry"]["source"], params["entry"]["text"]))
    return problems


def check_clean(page, what):
    problems = console_problems(page)
    check(not problems, what + "".join("\n    " + p for p in problems))


def part_console(site):
    for engine, init_script in [("as Chromium is", None),
                                ("clipboard permissions unknown, as in WebKit and Firefox",
                                 UNKNOWN_CLIPBOARD_PERMISSIONS)]:
        page, program = open_site(site, init_script)
        window = program.wait_caption("面積1")
        program.settle()
        check_clean(page, "%s: page 1 starts with a clean console" % engine)

        program.click(window["roles"]["contents"])
        contents = program.wait_caption("目次")
        program.click(contents["roles"]["pages"][0], contents)
        window = program.wait_caption("面積1")
        program.settle()
        check_clean(page, "%s: a switch to the contents page and back" % engine)

        # 終了, then the pointer and the keys go on where the program was.
        program.click(window["roles"]["exit"])
        page.wait_for("getComputedStyle(document.getElementById('ended')).display !== 'none'", 20)
        program.settle()
        x, y = CHROMEBOOK[0] / 2, CHROMEBOOK[1] / 3
        for dx in (0, 40, 80):
            program.mouse("mouseMoved", x + dx, y, "none")
        program.key("a", "KeyA", "a", key_code=65)
        program.settle()
        check_clean(page, "%s: 終了 ends the program without an error" % engine)

        page.evaluate("document.getElementById('again').click()")
        program.wait_caption("面積1")
        program.settle(1)
        check_clean(page, "%s: はじめから starts again cleanly" % engine)
        page.close()
        stop_browsers()


def part_faults(site):
    scratch = tempfile.mkdtemp(prefix="menseki-faults-")
    try:
        def without(name):
            folder = shutil.copytree(site.folder, os.path.join(scratch, name))
            os.remove(os.path.join(folder, name))
            return Site(folder)

        cases = [
            ("no WebAssembly", site, NO_WEBASSEMBLY, "WebAssembly（ウェブアセンブリ）が つかえません"),
            ("no WebGL", site, NO_WEBGL, "WebGL（ウェブジーエル）が つかえません"),
            ("the program's file did not load", without("menseki.wasm"), None, "ファイルを よみこめませんでした"),
            ("Qt's loader did not load", without("qtloader.js"), None, "ファイルを よみこめませんでした"),
        ]
        for what, served, init_script, missing in cases:
            page, _ = open_site(served, init_script)
            try:
                page.wait_for("getComputedStyle(document.getElementById('fault')).display !== 'none'", 30)
            except TimeoutError:
                pass
            text = page.evaluate("document.body.innerText")
            shown = page.evaluate("Array.from(document.querySelectorAll('body > div, canvas'))"
                                  ".filter(e => getComputedStyle(e).display !== 'none').map(e => e.id)")
            check(shown == ["fault"], "%s: the fault page alone is shown (%s)" % (what, ", ".join(shown)))
            check("はじめられませんでした" in text and missing in text,
                  "%s: it says what is missing: %s" % (what, missing))
            check(all(hint in text for hint in ("よみこみなおして", "べつの ブラウザー", "学校の ICT")),
                  "%s: and what to try: reload, another browser, the school's IT" % what)
            check(not any(word in text for word in ("Error", "error", "supported", "404", "Not Found")),
                  "%s: no English text of Qt's or the browser's" % what)
            page.evaluate("window.beforeReload = true; document.getElementById('reload').click()")
            try:
                reloaded = page.wait_for("!window.beforeReload && document.readyState === 'complete'", 20)
            except TimeoutError:
                reloaded = False
            check(reloaded, "%s: its button よみこみなおす reloads the page" % what)
            page.close()
            stop_browsers()
            if served is not site:
                served.stop()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("part", choices=["console", "faults"])
    parser.add_argument("--site", required=True)
    args = parser.parse_args()
    site = Site(args.site)
    try:
        globals()["part_" + args.part](site)
    finally:
        stop_browsers()
        site.stop()
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
