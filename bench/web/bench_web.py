#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web row: from navigation to the first painted frame of page 1 in
# headless Chromium, beside a bare Qt-for-WebAssembly window with one
# Japanese label in the same embedded face, built and served the same way,
# alternating in one run. Cold: HTTP cache off and the service worker passed
# by; warm: served by the service worker. Prints medians and ratios, the
# bytes a web server sends (gzip) and the .wasm's sizes.
#   bench_web.py PROGRAM_SITE BASELINE_SITE [RUNS]
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from chromium import Chromium, Site  # noqa: E402

GOAL = 1.10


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


def main():
    folders = {"menseki": sys.argv[1], "bare window": sys.argv[2]}
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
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
        for _ in range(runs):
            for warm in (False, True):
                for name, site in sites.items():
                    ms, urls = first_paint(page, site, warm)
                    times[(name, warm)].append(ms)
                    if not warm:
                        wire[name] = wire_bytes(folders[name], site, urls)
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
    ratio = wire["menseki"] / wire["bare window"]
    print("  %-22s menseki %6.2f MB, bare window %6.2f MB, ratio %.2f (goal <= %.2f)%s" %
          ("over the wire (gzip)", wire["menseki"] / 1e6, wire["bare window"] / 1e6, ratio, GOAL,
           "" if ratio <= GOAL else "  OVER"))
    for name, folder in folders.items():
        program = "menseki" if name == "menseki" else "bench_web_bare"
        with open(os.path.join(folder, program + ".wasm"), "rb") as f:
            data = f.read()
        print("  %-22s %s.wasm %.2f MB raw, %.2f MB gzip -9" %
              ("", program, len(data) / 1e6, len(gzip.compress(data, 9)) / 1e6))


if __name__ == "__main__":
    main()
