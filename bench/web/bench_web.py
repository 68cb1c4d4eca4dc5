#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web row: from navigation to the first painted frame of page 1 in
# headless Chromium, beside a bare Qt-for-WebAssembly window with one
# Japanese label in the same embedded face, built and served the same way
# (pre-compressed, as tests/web/chromium.py's Site serves it), alternating in
# one run. Cold: HTTP cache off and the service worker passed by; warm:
# served by the service worker. The class row: a pupil's first visit (a
# browser profile of its own: no cache, no service worker) and the next ones
# (the service worker; LATER_VISITS of them) over a school's share of its
# line, Lighthouse's mobile preset; the seconds of each and the bytes the
# first visit makes the server send, the service worker's included, with
# brotli and with gzip only. With --before, the site of an earlier build
# runs alternating too, and the program's first paint is set beside it.
# Then, on a touch device, the time from a tap on a box to its <input>
# having the focus, and from the last key of an answer to the text being in
# Qt's box (on the tests' site, whose program tells where its controls are).
# Prints medians and ratios, and the .wasm's sizes.
#   bench_web.py PROGRAM_SITE BASELINE_SITE [RUNS [CLASS_RUNS]] [--before EARLIER_SITE]
#                [--tests-site TESTS_SITE]
import argparse
import gzip
import json
import os
import statistics
import sys
import time
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from chromium import Chromium, Page, Site  # noqa: E402
from engine import Program  # noqa: E402

GOAL = 1.10
BEFORE_GOAL = 1.03  # first paint beside the earlier build
BEFORE_PAINT_GOAL = 1.05
FRAME_MS = 16       # typing: within one frame
TAPS = 50
# Lighthouse's mobile preset: 1.6 Mbit/s down, 0.75 up, 150 ms round trip,
# a CPU four times slower.
PRESET = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8,
          "uploadThroughput": 0.75e6 / 8}
CPU_SLOWDOWN = 4
CLASS_GOALS = {"first visit": 15.0, "later visit": 1.2}
# Later visits after each first one: one alone scatters by a fifth from
# visit to visit, and a first visit costs ten times as long.
LATER_VISITS = 3
KIB_GOALS = {"br": 2667, "gzip": 3300}


def first_paint(page, site, cache_disabled=True, bypass=False):
    """Milliseconds from navigation start to the program's first-paint line
    and to its first paint event, and the files the page asked the server for."""
    page.call("Page.navigate", url="about:blank")
    page.events.clear()
    page.call("Network.setCacheDisabled", cacheDisabled=cache_disabled)
    page.call("Network.setBypassServiceWorker", bypass=bypass)
    page.call("Page.navigate", url=site.url + "index.html?first-paint")
    end = time.monotonic() + 120
    while time.monotonic() < end:
        lines = {str(a.get("value", "")).split(": ")[-1]: e["params"]["timestamp"] for e in page.events
                 if e.get("method") == "Runtime.consoleAPICalled" for a in e["params"]["args"]}
        if "first paint" in lines:
            origin = page.evaluate("performance.timeOrigin")
            requested = {r["params"]["request"]["url"] for r in page.events
                         if r.get("method") == "Network.requestWillBeSent"}
            # An earlier build may not say when its painting began.
            painting = lines["painting"] - origin if "painting" in lines else None
            return lines["first paint"] - origin, painting, requested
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


def browser_url(chromium):
    with urllib.request.urlopen("http://127.0.0.1:%d/json/version" % chromium.port, timeout=10) as r:
        return json.load(r)["webSocketDebuggerUrl"]


def class_visits(chromium, site, later_visits=LATER_VISITS):
    """A pupil's first visit and the ones after it, in a browser profile of
    its own, over the preset: the seconds to page 1's first frame of the
    first and of each later one, and the bytes the server sent from the
    first navigation until the service worker had kept the site."""
    browser = Page(browser_url(chromium))
    context = browser.call("Target.createBrowserContext")["browserContextId"]
    try:
        target = browser.call("Target.createTarget", url="about:blank", browserContextId=context)["targetId"]
        page = Page("ws://127.0.0.1:%d/devtools/page/%s" % (chromium.port, target))
        page.call("Emulation.setDeviceMetricsOverride", width=1366, height=768, deviceScaleFactor=1, mobile=False)
        for domain in ("Page", "Runtime", "Network"):
            page.call(domain + ".enable")
        page.call("Network.emulateNetworkConditions", **PRESET)
        page.call("Emulation.setCPUThrottlingRate", rate=CPU_SLOWDOWN)
        sent = site.sent
        first = first_paint(page, site, cache_disabled=False)[0]
        page.wait_for("navigator.serviceWorker.ready.then((r) => !!r.active)", 120)
        sent = site.sent - sent
        later = []
        for _ in range(later_visits):
            later.append(first_paint(page, site, cache_disabled=False)[0] / 1000)
            if not page.evaluate("navigator.serviceWorker.controller !== null"):
                raise RuntimeError("the later visit was not served by the service worker")
        page.close()
    finally:
        browser.call("Target.disposeBrowserContext", browserContextId=context)
        browser.close()
    return first / 1000, later, sent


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
    parser.add_argument("class_runs", nargs="?", type=int, default=5)
    parser.add_argument("--before", help="the site of an earlier build, for the program's first paint")
    parser.add_argument("--tests-site", help="the site of the tests' build of the program, which tells where its"
                        " controls are, for the taps (default: the program's site)")
    args = parser.parse_args()
    folders = {"menseki": args.program, "bare window": args.baseline}
    if args.before:
        folders["before"] = args.before
    runs, class_runs = args.runs, args.class_runs
    sites = {name: Site(folder) for name, folder in folders.items()}
    compared = {name: sites[name] for name in ("menseki", "bare window")}
    gzip_sites = {name: Site(folders[name], encodings=("gzip",)) for name in compared}
    chromium = Chromium()
    try:
        page = chromium.first_page(1366, 768)
        page.call("Network.enable")
        times = {(name, warm): [] for name in sites for warm in (False, True)}
        before = {(name, warm): [] for name in sites for warm in (False, True)}
        wire = {}
        for name, site in sites.items():   # the service workers install on a first visit
            first_paint(page, site)
            page.wait_for("navigator.serviceWorker.ready.then((r) => !!r.active)")
        order = list(sites.items())
        for run in range(runs):
            for warm in (False, True):
                # Each run begins with another site: the first of a round is
                # a little slower, whichever it is.
                for name, site in order[run % len(order):] + order[:run % len(order)]:
                    ms, painting, urls = first_paint(page, site, bypass=not warm)
                    times[(name, warm)].append(ms)
                    before[(name, warm)].append(painting)
                    if not warm:
                        wire[name] = wire_bytes(folders[name], site, urls)
        page.close()
        visits = {(name, kind): [] for name in compared for kind in ("first visit", "later visit", "br", "gzip")}
        pair = list(compared.items())
        for run in range(class_runs):
            # Each in turn goes first, as in the web row.
            for name, site in pair if run % 2 == 0 else pair[::-1]:
                first, later, sent = class_visits(chromium, site)
                visits[(name, "first visit")].append(first)
                visits[(name, "later visit")].extend(later)
                visits[(name, "br")].append(sent / 1024)
        for name, site in gzip_sites.items():
            visits[(name, "gzip")].append(class_visits(chromium, site, later_visits=0)[2] / 1024)
        tap, key = typing(chromium, args.tests_site or folders["menseki"])
        plain = plain_taps(chromium)
    finally:
        chromium.stop()
        for site in list(sites.values()) + list(gzip_sites.values()):
            site.stop()

    print("web: navigation to the first painted frame, median of %d alternating runs" % runs)
    for warm, label in ((False, "cold (no cache)"), (True, "warm (service worker)")):
        program, bare = (statistics.median(times[(n, warm)]) for n in ("menseki", "bare window"))
        ratio = program / bare
        print("  %-22s menseki %6.0f ms, bare window %6.0f ms, ratio %.2f (goal <= %.2f)%s" %
              (label, program, bare, ratio, GOAL, "" if ratio <= GOAL else "  OVER"))
        # Page 1 paints 40 controls where the bare window paints one label:
        # the time before the first paint event, and the painting.
        program_before, bare_before = (statistics.median(before[(n, warm)]) for n in ("menseki", "bare window"))
        ratio = program_before / bare_before
        print("  %-22s before painting %6.0f ms against %6.0f ms, ratio %.2f (goal <= %.2f)%s;"
              " painting %3.0f ms against %3.0f ms" %
              ("", program_before, bare_before, ratio, BEFORE_PAINT_GOAL, "" if ratio <= BEFORE_PAINT_GOAL else "  OVER",
               statistics.median(a - b for a, b in zip(times[("menseki", warm)], before[("menseki", warm)])),
               statistics.median(a - b for a, b in zip(times[("bare window", warm)], before[("bare window", warm)]))))
        if "before" in sites:
            earlier = statistics.median(times[("before", warm)])
            ratio = program / earlier
            print("  %-22s menseki %6.0f ms, before   %9.0f ms, ratio %.3f (goal <= %.2f)%s" %
                  ("", program, earlier, ratio, BEFORE_GOAL, "" if ratio <= BEFORE_GOAL else "  OVER"))
    ratio = wire["menseki"] / wire["bare window"]
    print("  %-22s menseki %6.2f MB, bare window %6.2f MB, ratio %.2f (goal <= %.2f)%s" %
          ("page 1's files, gzip -9", wire["menseki"] / 1e6, wire["bare window"] / 1e6, ratio, GOAL,
           "" if ratio <= GOAL else "  OVER"))
    print("class: Lighthouse's mobile preset (1.6 Mbit/s, 150 ms, CPU / %d), median of %d alternating runs"
          " (of %d later visits for each first one)" % (CPU_SLOWDOWN, class_runs, LATER_VISITS))
    for kind, goal in CLASS_GOALS.items():
        program, bare = (statistics.median(visits[(n, kind)]) for n in ("menseki", "bare window"))
        ratio = program / bare
        over = program > goal or (kind == "later visit" and ratio > GOAL)
        print("  %-22s menseki %6.2f s,  bare window %6.2f s,  ratio %.2f (goal <= %.1f s%s)%s" %
              (kind, program, bare, ratio, goal, ", <= %.2f" % GOAL if kind == "later visit" else "",
               "  OVER" if over else ""))
    for encoding, goal in KIB_GOALS.items():
        program, bare = (statistics.median(visits[(n, encoding)]) for n in ("menseki", "bare window"))
        print("  %-22s menseki %6.0f KiB, bare window %6.0f KiB (goal <= %d KiB)%s" %
              ("first visit, " + ("brotli" if encoding == "br" else "gzip only"), program, bare, goal,
               "  OVER" if program > goal else ""))
    print("typing on a touch device, through the page's elements")
    for label, ms in (("tap to focused <input>", tap), ("last key to Qt's box", key)):
        print("  %-22s %6.2f ms, median of %d taps (goal < %d ms)%s" %
              (label, ms, TAPS, FRAME_MS, "" if ms < FRAME_MS else "  OVER"))
    print("  %-22s %6.2f ms on a plain page's <input>, the browser's own" % ("", plain))
    for name in compared:
        folder = folders[name]
        program = "menseki" if name == "menseki" else "bench_web_bare"
        with open(os.path.join(folder, program + ".wasm"), "rb") as f:
            data = f.read()
        print("  %-22s %s.wasm %.2f MB raw, %.2f MB gzip -9, %.2f MB brotli" %
              ("", program, len(data) / 1e6, len(gzip.compress(data, 9)) / 1e6,
               os.path.getsize(os.path.join(folder, program + ".wasm.br")) / 1e6))


if __name__ == "__main__":
    main()
