#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web row: from navigation to the first painted frame of page 1 in
# headless Chromium, beside a bare Qt-for-WebAssembly window with one
# Japanese label in the same embedded face, built and served the same way,
# alternating in one run. Cold: HTTP cache off and the service worker passed
# by; warm: served by the service worker. Prints medians and ratios, the
# bytes a web server sends (gzip) and the .wasm's sizes. With --before, the
# site of an earlier build (today's main) runs alternating too, and the
# program's first paint is set beside it. Then, on a touch device, the time
# from a tap on a box to its <input> having the focus, and from the last key
# of an answer to the text being in Qt's box.
#   bench_web.py PROGRAM_SITE BASELINE_SITE [RUNS] [--before EARLIER_SITE]
import argparse
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from chromium import Chromium, Site  # noqa: E402
from engine import Program  # noqa: E402

GOAL = 1.10
BEFORE_GOAL = 1.03  # first paint beside the earlier build
FRAME_MS = 16       # typing: within one frame
TAPS = 50


def first_paint(page, site, warm):
    """Milliseconds from navigation start to the program's first-paint line,
    and the files the page asked the server for."""
    page.call("Page.navigate", url="about:blank")
    page.events.clear()
    page.call("Network.setCacheDisabled", cacheDisabled=True)
    page.call("Network.setBypassServiceWorker", bypass=not warm)
    page.call("Page.navigate", url=site.url + "index.html?first-paint")
    end = time.monotonic() + 60
    while time.monotonic() < end:
        for e in page.events:
            if e.get("method") == "Runtime.consoleAPICalled" and any(
                    "first paint" in str(a.get("value", "")) for a in e["params"]["args"]):
                origin = page.evaluate("performance.timeOrigin")
                requested = {r["params"]["request"]["url"] for r in page.events
                             if r.get("method") == "Network.requestWillBeSent"}
                return e["params"]["timestamp"] - origin, requested
        page.evaluate("1")  # reads the events that came meanwhile
        time.sleep(0.01)
    raise TimeoutError("no first paint at " + site.url)


def wire_bytes(folder, site, urls):
    """What a web server sends for these files, gzip-compressed."""
    total = 0
    for url in urls:
        if not url.startswith(site.url):
            continue
        name = url[len(site.url):].split("?")[0] or "index.html"
        with open(os.path.join(folder, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


# In the page: when each tap on a box ended (the finger lifted) and when its
# <input> had the focus, after the layer's own handler; when each key went
# down and when its text had been handed to Qt's box, after the layer's own
# handler. The layer's listeners were added first, so these run after them.
TIMING = """(() => {
  window.benchTimes = {tap: [], focus: [], key: [], text: []};
  const times = window.benchTimes;
  document.addEventListener('touchend', (e) => times.tap.push(e.timeStamp), true);
  document.addEventListener('keydown', (e) => times.key.push(e.timeStamp), true);
  for (const input of document.querySelectorAll('#layer input')) {
    input.addEventListener('focus', () => times.focus.push(performance.now()));
    input.addEventListener('beforeinput', () => times.text.push(performance.now()));
  }
})()"""


# The same taps on a plain page: two <input>s where page 1's answer boxes
# are at 1024x768, nothing else. What the browser itself takes.
PLAIN = """(() => {
  document.body.innerHTML = '<input id="a" style="position:absolute;left:578px;top:243px;width:140px;height:56px">'
    + '<input id="b" style="position:absolute;left:578px;top:533px;width:140px;height:56px">';
})()"""


def plain_taps(chromium):
    """Median over TAPS taps on a plain page's <input>s: tap to focus (ms)."""
    page = chromium.first_page(1024, 768)
    try:
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.call("Page.navigate", url="about:blank")
        page.wait_for("document.readyState === 'complete'")
        page.evaluate(PLAIN)
        page.evaluate(TIMING.replace("#layer input", "input"))
        for i in range(TAPS):
            y = 271 if i % 2 == 0 else 561
            page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": 648, "y": y}])
            page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            page.wait_for("window.benchTimes.focus.length === %d" % (i + 1), 10)
        times = page.evaluate("benchTimes")
        return statistics.median(f - t for f, t in zip(times["focus"], times["tap"]))
    finally:
        page.close()


def typing(chromium, folder):
    """Medians over TAPS taps: tap to focus, last key to text in Qt's box (ms)."""
    site = Site(folder)
    page = None
    try:
        page = chromium.first_page(1024, 768)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.call("Page.navigate", url=site.url + "index.html")
        program = Program(page)
        window = program.wait_caption("面積1")
        boxes = [p["answer"] for p in window["roles"]["problems"]]
        page.evaluate(TIMING)
        tap_ms, key_ms = [], []
        for i in range(TAPS):
            box = boxes[i % len(boxes)]  # each tap moves the focus
            program.touch("touchStart", box)
            program.touch("touchEnd")
            page.wait_for("window.benchTimes.focus.length === %d" % (i + 1), 10)
            for _ in program.control(box)["text"]:
                program.key("Backspace", "Backspace", key_code=8)
            page.evaluate("benchTimes.key.length = benchTimes.text.length = 0")
            program.type("12")
            times = page.evaluate("benchTimes")
            if program.control(box)["text"] != "12" or len(times["text"]) != 2:
                raise RuntimeError("the answer did not reach the box %s: %s" % (box, program.control(box)["text"]))
            tap_ms.append(times["focus"][-1] - times["tap"][-1])
            key_ms.append(times["text"][-1] - times["key"][-1])
        return statistics.median(tap_ms), statistics.median(key_ms)
    finally:
        if page:
            page.close()
        site.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("baseline")
    parser.add_argument("runs", nargs="?", type=int, default=10)
    parser.add_argument("--before", help="the site of an earlier build, for the program's first paint")
    parser.add_argument("--tests-site", help="the site of the tests' build of the program, which tells where its"
                        " controls are, for the taps (default: the program's site)")
    args = parser.parse_args()
    folders = {"menseki": args.program, "bare window": args.baseline}
    if args.before:
        folders["before"] = args.before
    runs = args.runs
    sites = {name: Site(folder) for name, folder in folders.items()}
    chromium = Chromium()
    try:
        page = chromium.first_page(1366, 768)
        page.call("Network.enable")
        times = {(name, warm): [] for name in sites for warm in (False, True)}
        wire = {}
        for name, site in sites.items():   # the service workers install on a first visit
            first_paint(page, site, warm=False)
            page.wait_for("navigator.serviceWorker.ready.then((r) => !!r.active)")
        order = list(sites.items())
        for run in range(runs):
            for warm in (False, True):
                # Each run begins with another site: the first of a round is
                # a little slower, whichever it is.
                for name, site in order[run % len(order):] + order[:run % len(order)]:
                    ms, urls = first_paint(page, site, warm)
                    times[(name, warm)].append(ms)
                    if not warm:
                        wire[name] = wire_bytes(folders[name], site, urls)
        page.close()
        for site in sites.values():
            site.stop()
        tap, key = typing(chromium, args.tests_site or folders["menseki"])
        plain = plain_taps(chromium)
    finally:
        chromium.stop()
        for site in sites.values():
            site.stop()

    print("web: navigation to the first painted frame, median of %d alternating runs" % runs)
    for warm, label in ((False, "cold (no cache)"), (True, "warm (service worker)")):
        program, bare = (statistics.median(times[(n, warm)]) for n in ("menseki", "bare window"))
        ratio = program / bare
        print("  %-22s menseki %6.0f ms, bare window %6.0f ms, ratio %.2f (goal <= %.2f)%s" %
              (label, program, bare, ratio, GOAL, "" if ratio <= GOAL else "  OVER"))
        if "before" in sites:
            before = statistics.median(times[("before", warm)])
            ratio = program / before
            print("  %-22s menseki %6.0f ms, before   %9.0f ms, ratio %.3f (goal <= %.2f)%s" %
                  ("", program, before, ratio, BEFORE_GOAL, "" if ratio <= BEFORE_GOAL else "  OVER"))
    ratio = wire["menseki"] / wire["bare window"]
    print("  %-22s menseki %6.2f MB, bare window %6.2f MB, ratio %.2f (goal <= %.2f)%s" %
          ("over the wire (gzip)", wire["menseki"] / 1e6, wire["bare window"] / 1e6, ratio, GOAL,
           "" if ratio <= GOAL else "  OVER"))
    for label, ms in (("tap to focused <input>", tap), ("last key to Qt's box", key)):
        print("  %-22s %6.2f ms, median of %d taps (goal < %d ms)%s" %
              (label, ms, TAPS, FRAME_MS, "" if ms < FRAME_MS else "  OVER"))
    print("  %-22s %6.2f ms on a plain page's <input>, the browser's own" % ("", plain))
    for name, folder in folders.items():
        if name == "before":
            continue
        program = "menseki" if name == "menseki" else "bench_web_bare"
        with open(os.path.join(folder, program + ".wasm"), "rb") as f:
            data = f.read()
        print("  %-22s %s.wasm %.2f MB raw, %.2f MB gzip -9" %
              ("", program, len(data) / 1e6, len(gzip.compress(data, 9)) / 1e6))


if __name__ == "__main__":
    main()
