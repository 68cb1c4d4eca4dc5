#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The site in a browser engine, as a pupil meets it: headless Chromium,
# WebKitGTK (Safari's engine) or Firefox, the last two in a window under
# Xvfb. One part per run, in one engine:
#   page      page 1 loads, a draw fills the boxes, answers are graded, the
#             answer-check hold by mouse and by touch, Alt+V draws
#   contents  the contents page and each of its page buttons
#   homepage  the home-page button opens the home page in a new tab
#   end       終了 leaves the end page, whose button starts again on page 1
#   record    the end page sums up the learning record of the visit, saves
#             it as CSV and JSON, and deletes it once the pupil says so
#             (Chromium and Firefox, whose protocols say where downloads go;
#             classic WebDriver, which drives WebKitGTK, does not)
#   offline   a first visit is sent each file once; a second one starts
#             with the server stopped
#   update    a new version of the site replaces the old one on the next visit
#   pictures  page 1 and the contents page beside the Linux build's pictures
# Whatever the part does, nothing may be logged as an error in the console:
# no console error, uncaught exception or unhandled rejection.
#   test_web.py PART --engine chromium|webkit|firefox --site FOLDER
#               --pictures DOCS --home-page ADDRESS
import argparse
import collections
import csv
import io
import json
import os
import re
import shutil
import tempfile
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Site  # noqa: E402
from checks import check, console_clean, failures, outcome  # noqa: E402
from engine import ENGINES, MODIFIERS, Program, eventually, kept_lines, start, steady  # noqa: E402

CHROMEBOOK = (1366, 768)



def open_site(browser, site, viewport=CHROMEBOOK, scale=1):
    page = browser.first_page(*viewport, scale=scale)
    page.navigate(site.url + "index.html")
    program = Program(page)
    return page, program


def dimension_boxes(window):
    answers = {p["answer"] for p in window["roles"]["problems"]}
    return [c for c in window["controls"] if c["kind"] == "box" and c["name"] not in answers and c["visible"]]


def part_page(browser, site, args):
    page, program = open_site(browser, site)
    window = program.wait_caption("面積1")
    check(page.evaluate("document.title") == "面積1", "the tab is titled with page 1's caption")
    roles = window["roles"]
    check(all(not b["text"] for b in dimension_boxes(window)), "page 1 starts with empty boxes")

    # A draw by mouse fills every dimension box.
    program.click(roles["draws"][0]["button"])
    filled = lambda w: [b["text"] for b in dimension_boxes(w)]
    window = program.expect(lambda w: filled(w) and all(filled(w)), "a draw fills the boxes")
    print("        " + " ".join(filled(window)))

    # A wrong answer, graded, is marked ×; the answer label then holds the
    # right one, which typed in is marked ○.
    first, *others = roles["problems"]
    program.click(first["answer"])
    program.type("0.5")
    for slot in others:
        program.click(slot["answer"])
        program.type("1")
    program.click(roles["grade"])
    mark = lambda w: program.control(first["mark"], w)["text"]
    window = program.expect(lambda w: mark(w) == "×", "a wrong answer is marked ×")
    right = program.control(first["answerLabel"], window)["text"]
    program.retype(first["answer"], "0.5", right)
    program.click(roles["grade"])
    window = program.expect(lambda w: mark(w) == "○", "the right answer %s is marked ○" % right)
    check(program.control(first["answer"], window)["text"] == right, "the typed answer reads " + right)
    check(program.control(roles["check"], window)["enabled"], "the answer-check button is enabled")

    # Holding こたえあわせ shows the answers until the release, by mouse and by touch.
    label = first["answerLabel"]
    x, y = program.centre(roles["check"], window)
    program.mouse("mouseMoved", x, y, "none")
    shown = lambda w: program.control(label, w)["visible"]
    program.mouse("mousePressed", x, y)
    program.expect(shown, "the answers show while the mouse holds こたえあわせ")
    program.mouse("mouseReleased", x, y)
    program.expect(lambda w: not shown(w), "and hide on its release")
    if page.can_touch:
        program.touch("touchStart", roles["check"])
        program.expect(shown, "the answers show while a finger holds こたえあわせ")
        program.touch("touchEnd")
        program.expect(lambda w: not shown(w), "and hide when it lifts")
    else:
        print("skipped the hold by touch: %s has no touch input" % browser.version)

    # Alt+V draws afresh: the boxes are filled and the marks gone.
    program.key("Alt", modifiers=MODIFIERS["Alt"])
    program.key("v", modifiers=MODIFIERS["Alt"])
    program.expect(lambda w: all(b["text"] for b in dimension_boxes(w)) and
                   not program.control(first["mark"], w)["visible"], "Alt+V draws")


def part_contents(browser, site, args):
    page, program = open_site(browser, site)
    window = program.wait_caption("面積1")
    program.click(window["roles"]["contents"])
    contents = program.wait_caption("目次")
    check(page.evaluate("document.title") == "目次", "目次 opens the contents page, and the tab says so")
    buttons = contents["roles"]["pages"]
    check(len(buttons) > 0, "the contents page has %d page buttons" % len(buttons))
    for i, name in enumerate(buttons):
        program.click(name, contents)
        shown = program.wait_caption("面積%d" % (i + 1))
        check(shown["kind"] == "page", "its button %s opens page %d" % (program.control(name, contents)["text"], i + 1))
        program.click(shown["roles"]["contents"])
        contents = program.wait_caption("目次")


def part_homepage(browser, site, args):
    page, program = open_site(browser, site)
    window = program.wait_caption("面積1")
    program.click(window["roles"]["contents"])
    contents = program.wait_caption("目次")
    before = {t["id"] for t in browser.targets()}
    program.click(contents["roles"]["homePage"])
    opened = lambda: [t for t in browser.targets() if t["id"] not in before]
    eventually(opened, 20, 0.1)
    check(len(opened()) == 1, "the home-page button opens one new tab")
    eventually(lambda: args.home_page in [t["url"] for t in opened()], 20, 0.1)
    urls = [t["url"] for t in opened()]
    check(args.home_page in urls, "at the home page %s (%s)" % (args.home_page, ", ".join(urls)))
    check(program.window()["caption"] == "目次", "the contents page stays")


def part_end(browser, site, args):
    page, program = open_site(browser, site)
    window = program.wait_caption("面積1")
    program.click(window["roles"]["exit"])
    page.wait_for("getComputedStyle(document.getElementById('ended')).display !== 'none'", 20)
    text = page.evaluate("document.getElementById('ended').innerText")
    check("おわりました" in text, "終了 leaves the end page: " + text.replace("\n", " "))
    check(page.evaluate("getComputedStyle(canvas).display") == "none", "with the program gone from the tab")
    check(page.evaluate("document.getElementById('again').innerText") == "はじめから", "which has はじめから")
    press_button(page, "again")
    window = program.wait_caption("面積1")
    check(all(not b["text"] for b in dimension_boxes(window)), "and it starts again on page 1, afresh")


def button_centre(page, element_id):
    return page.evaluate("(() => { const r = document.getElementById('%s').getBoundingClientRect();"
                         " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % element_id)


def press_button(page, element_id):
    x, y = button_centre(page, element_id)
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        page.mouse(kind, x, y, "none" if kind == "mouseMoved" else "left")


def hold(program, name):
    x, y = program.centre(name)
    program.mouse("mouseMoved", x, y, "none")
    program.mouse("mousePressed", x, y)
    program.settle()
    program.mouse("mouseReleased", x, y)
    program.settle()


SUMMARY_LINE = re.compile(r"^(\S+): 出題 (\d+)回、○ (\d+)、× (\d+)、ヒント (\d+)回、最後の日 (\S+)$", re.M)


def summary(page):
    """The end page's summary: its text, and per page [draws, ○, ×, hints, last day]."""
    text = page.evaluate("document.getElementById('record').innerText")
    return text, {m[0]: [int(n) for n in m[1:5]] + [m[5]] for m in SUMMARY_LINE.findall(text)}


def saved(page, folder, name):
    """Presses 「きろくを ほぞん」 and returns the CSV's bytes and the JSON, once both are whole."""
    os.makedirs(folder)
    page.save_downloads(folder)
    press_button(page, "record-save")
    paths = [os.path.join(folder, name + suffix) for suffix in (".csv", ".json")]
    # Whole once nothing but the two is there (no file of a download under
    # way) and neither is empty.
    whole = lambda: (sorted(os.listdir(folder)) == sorted(map(os.path.basename, paths)) and
                     all(os.path.getsize(p) for p in paths))
    eventually(whole, 20, 0.1)
    check(sorted(os.listdir(folder)) == sorted(map(os.path.basename, paths)),
          "「きろくを ほぞん」 downloads two files: " + ", ".join(sorted(os.listdir(folder))))
    with open(paths[0], "rb") as f:
        table = f.read()
    with open(paths[1], encoding="utf-8") as f:
        return table, json.load(f)


def part_record(browser, site, args):
    page, program = open_site(browser, site)
    window = program.wait_caption("面積1")
    roles = window["roles"]
    today = page.evaluate("(() => { const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]"
                          ".map((n) => String(n).padStart(2, '0')).join('-'); })()")
    # On page 1: a draw, every slot graded wrong, then the first one right;
    # こたえあわせ held once.
    program.click(roles["draws"][0]["button"])
    slots = roles["problems"]
    program.until(lambda w: all(b["text"] for b in dimension_boxes(w)))
    for slot in slots:
        program.click(slot["answer"])
        program.type("0.5")
    program.click(roles["grade"])
    shown = lambda w: [program.control(s["mark"], w)["text"] for s in slots]
    window = program.until(lambda w: shown(w) == ["×"] * len(slots))
    right = program.control(slots[0]["answerLabel"], window)["text"]
    program.retype(slots[0]["answer"], "0.5", right)
    program.click(roles["grade"])
    typed = ["0.5"] * len(slots) + [right] + ["0.5"] * (len(slots) - 1)
    marks = ["×"] * len(slots) + ["○"] + ["×"] * (len(slots) - 1)
    program.expect(lambda w: shown(w) == marks[len(slots):], "page 1 is graded: " + " ".join(marks))
    hold(program, roles["check"])
    # ヒント held on page 5, which is left by 終了.
    program.click(roles["contents"])
    contents = program.wait_caption("目次")
    program.click(contents["roles"]["pages"][4], contents)
    fifth = program.wait_caption("面積5")
    hold(program, fifth["roles"]["hint"])
    program.click(fifth["roles"]["exit"])
    page.wait_for("getComputedStyle(document.getElementById('ended')).display !== 'none'", 20)

    text, pages = summary(page)
    expected = {"面積1": [1, 1, len(marks) - 1, 0, today], "面積5": [0, 0, 0, 1, today]}
    check(pages == expected, "the end page sums up the visit: " + text.replace("\n", " / "))

    scratch = tempfile.mkdtemp(prefix="menseki-downloads-")
    try:
        name = "menseki-record-" + today
        table, statements = saved(page, os.path.join(scratch, "first"), name)
        check(table.startswith(b"\xef\xbb\xbf"), "the CSV is UTF-8 with a byte-order mark")
        header, *rows = list(csv.reader(io.StringIO(table.decode("utf-8-sig"), newline="")))
        check(header == ["日時", "ページ", "問題", "長さ", "こたえ", "正しい面積", "○×", "秒"],
              "the CSV's header: " + ",".join(header))
        check(len(rows) == len(marks), "a row per graded slot: %d" % len(rows))
        check([r[1] for r in rows] == ["面積1"] * len(marks) and [r[4] for r in rows] == typed and
              [r[6] for r in rows] == marks and rows[len(slots)][5] == right,
              "with the page, the typed answer, the right area and ○ or ×: " +
              " / ".join(",".join(r[1:7]) for r in rows))
        check(all(r[0].startswith(today) and float(r[7]) >= 0 for r in rows), "and when, and in how many seconds")
        verbs = [s["verb"]["id"].rsplit("/", 1)[-1] for s in statements]
        check(verbs == ["attempted"] + ["answered"] * len(marks) + ["viewed", "completed", "viewed"],
              "the JSON is the visit's statements: " + " ".join(verbs))
        check(len({s["id"] for s in statements}) == len(statements), "each with its own id")

        # Cancelled, nothing is deleted; accepted, the record is gone.
        x, y = button_centre(page, "record-clear")
        question = page.click_answering_dialog(x, y, False)
        check("消します" in question, "「きろくを けす」 asks first: " + question)
        check(summary(page) == (text, pages), "and deletes nothing when the pupil cancels")
        page.click_answering_dialog(x, y, True)
        text, pages = summary(page)
        check(not pages and "ありません" in text, "and deletes the record when the pupil agrees: " + text.strip())
        table, statements = saved(page, os.path.join(scratch, "second"), name)
        check(len(list(csv.reader(io.StringIO(table.decode("utf-8-sig"))))) == 1 and statements == [],
              "a save then has no rows and no statements")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def part_offline(browser, site, args):
    page, program = open_site(browser, site)
    program.wait_caption("面積1")
    # The service worker has kept the site once it is active, and nothing came twice.
    page.evaluate("navigator.serviceWorker.ready.then((r) => !!r.active)")
    if args.engine == "webkit":
        # MiniBrowser reaches the site through the test's proxy, which asks
        # for no compression, in a session that keeps no HTTP cache: what a
        # server sends a first visit is counted in the other engines.
        print("        the bytes of a first visit are not counted in WebKitGTK, behind the test's proxy")
    else:
        sent = collections.Counter(path for path, status, _ in site.answers if status == 200)
        check(sent and max(sent.values()) == 1,
              "a first visit is sent each file once: " + ", ".join("%s %d" % kv for kv in sorted(sent.items())))
        check(any(path.endswith(".wasm") and status == 200 and encoding in ("br", "gzip")
                  for path, status, encoding in site.answers),
              "the program comes compressed, as a server sends it: " +
              ", ".join("%s %s" % (path, encoding) for path, _, encoding in site.answers if path.endswith(".wasm")))
    site.stop()
    check(not page.evaluate("fetch('index.html', {cache: 'no-store'}).then(() => true, () => false)"
                            " .then((reached) => reached && navigator.serviceWorker.controller === null)"),
          "the server is gone")
    page.navigate(site.url + "index.html")
    window = program.wait_caption("面積1")
    check(page.evaluate("navigator.serviceWorker.controller !== null"),
          "a second visit with the server stopped is served by the service worker")
    check(window["kind"] == "page" and page.evaluate("document.title") == "面積1",
          "and starts on page 1")


def part_update(browser, site, args):
    """A new version of the site replaces the old one on the next visit, and
    the learning record stays."""
    page, program = open_site(browser, site)
    program.wait_caption("面積1")
    page.evaluate("navigator.serviceWorker.ready.then((r) => !!r.active)")
    program.click(program.window()["roles"]["draws"][0]["button"])
    eventually(lambda: kept_lines(page))
    drawn = [s["id"] for s in kept_lines(page)]
    old = page.evaluate("caches.keys()")
    # The next version: another page, and a service worker naming another cache.
    with open(os.path.join(site.folder, "index.html"), encoding="utf-8") as f:
        html = f.read()
    with open(os.path.join(site.folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(html.replace("<head>", '<head>\n<meta name="menseki-version" content="next">', 1))
    with open(os.path.join(site.folder, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    with open(os.path.join(site.folder, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker.replace("const CACHE = 'menseki-", "const CACHE = 'menseki-next-", 1))
    # Their compressed copies are the old version's: the server sends the new files as they are.
    for name in ("index.html", "sw.js"):
        for suffix in Site.SUFFIXES.values():
            if os.path.exists(os.path.join(site.folder, name + suffix)):
                os.remove(os.path.join(site.folder, name + suffix))
    page.navigate(site.url + "index.html")
    program.wait_caption("面積1")
    new = page.wait_for("caches.keys().then((k) => k.length == 1 && k[0].startsWith('menseki-next-') && k)", 60)
    check(len(old) == 1 and new != old, "the new version's cache replaces the old one: %s, then %s" % (old, new))
    site.stop()
    page.navigate(site.url + "index.html")
    program.wait_caption("面積1")
    check(page.evaluate("document.querySelector('meta[name=menseki-version]') !== null"),
          "and the next visit, without a network, gets the new page")
    kept = [s["id"] for s in kept_lines(page)]
    check(len(drawn) == 1 and kept[:1] == drawn, "the browser keeps the record over the update: %s, then %s"
          % (drawn, kept))


def picture(page, program, window):
    """The canvas at the device's pixels, with the scale undone: each pixel
    of the window's own size is the mean of the device pixels it covers."""
    from PIL import Image
    # Taken once two pictures in a row are the same: on a busy machine the
    # browser may still be painting the window anew.
    shot = steady(lambda: page.screenshot(program.canvas()), 4, 0.2)
    box = program.canvas()
    full = Image.open(io.BytesIO(shot)).convert("RGB")
    return full.resize((window["width"], window["height"]), Image.BOX), box["width"] / window["width"]


def compare(engine, name, web, linux_path, window):
    from PIL import Image, ImageChops, ImageStat
    linux = Image.open(linux_path).convert("RGB")
    check(web.size == linux.size, "%s: %dx%d in the browser, %dx%d on Linux" % (name, *web.size, *linux.size))
    if web.size != linux.size:
        return
    difference = ImageChops.difference(web, linux).convert("L")
    mean = ImageStat.Stat(difference).mean[0] / 255 * 100
    differing = sum(1 for v in difference.getdata() if v > 48) / (web.size[0] * web.size[1]) * 100
    print("        %s: mean difference %.2f %%, pixels differing by more than 48/255: %.2f %%" %
          (name, mean, differing))
    # Every button and box stands where it stands on Linux: along its edges
    # (a band 3 pixels wide; the Linux picture's boxes hold drawn lengths)
    # the two pictures differ little, and a control one pixel off differs
    # there all round.
    before = len(failures)
    for c in window["controls"]:
        if c["kind"] not in ("button", "box") or not c["visible"]:
            continue
        x, y, w, h = c["x"], c["y"], c["width"], c["height"]
        bands = [(x, y, x + w, y + 3), (x, y + h - 3, x + w, y + h), (x, y, x + 3, y + h), (x + w - 3, y, x + w, y + h)]
        edges = sum(ImageStat.Stat(difference.crop(b)).sum[0] for b in bands)
        area = sum((b[2] - b[0]) * (b[3] - b[1]) for b in bands)
        edge = edges / area / 255 * 100
        check(edge <= 5, "%s: %s %s at (%d, %d): its edges differ by %.2f %%" % (name, c["kind"], c["name"], x, y, edge))
    web.save(os.path.join(os.environ.get("MENSEKI_WEB_PICTURES", "."), "web-%s-%s%s" % (
        engine, "failed-" if len(failures) > before else "", os.path.basename(linux_path))))


def page_shows(page, expression, seconds=20):
    try:
        return bool(page.wait_for(expression, seconds))
    except TimeoutError:
        return False


def check_fit(page, program, window, viewport):
    """The window is scaled as a whole, the same both ways, as large as the
    tab allows but for a margin, in the middle, and painted at the device's
    pixels. Returns the scale."""
    box = program.canvas()
    backing = page.evaluate("[canvas.width, canvas.height]")
    across, down = box["width"] / window["width"], box["height"] / window["height"]
    # A side of the canvas is a whole number of pixels: the scales of the two
    # sides differ by no more than a pixel's worth.
    check(abs(across - down) <= 1 / min(window["width"], window["height"]),
          "%dx%d: page 1 scaled by %.3f across and %.3f down" % (*viewport, across, down))
    check(box["width"] <= viewport[0] and box["height"] <= viewport[1] and
          (box["width"] >= 0.95 * viewport[0] or box["height"] >= 0.95 * viewport[1]),
          "%dx%d: it fills the tab but for a margin: %dx%d" % (*viewport, box["width"], box["height"]))
    check(abs(box["x"] - (viewport[0] - box["width"]) / 2) <= 1 and
          abs(box["y"] - (viewport[1] - box["height"]) / 2) <= 1,
          "%dx%d: centred at (%d, %d)" % (*viewport, box["x"], box["y"]))
    check(backing == [2 * box["width"], 2 * box["height"]],
          "%dx%d: painted at %dx%d device pixels" % (*viewport, *backing))
    return across


def part_pictures(browser, site, args):
    # A Chromebook and an iPad either way round, at a device pixel ratio of 2.
    for viewport in (CHROMEBOOK, (1024, 768), (768, 1024)):
        page, program = open_site(browser, site, viewport, scale=2)
        window = program.wait_caption("面積1")
        scale = check_fit(page, program, window, viewport)
        print("        %dx%d: the window is scaled by %.3f" % (*viewport, scale))
        # A button in the lower right of the scaled window, beyond the
        # window's unscaled size both ways, takes a click.
        exit_button = program.control(window["roles"]["exit"], window)
        check(exit_button["x"] * scale > window["width"] and exit_button["y"] * scale > window["height"],
              "%dx%d: 終了 lies beyond the window's unscaled size" % viewport)
        if viewport == (1024, 768):
            # The iPad turned: the window is fitted to the new tab and still
            # takes clicks; 目次 is in its lower right too.
            page.set_viewport(768, 1024, 2)
            page.wait_for("(() => { const r = canvas.getBoundingClientRect();"
                          " return r.width <= 768 && Math.abs(r.top - (1024 - r.height) / 2) <= 1; })()")
            program.settle()
            check_fit(page, program, window, (768, 1024))
            program.click(window["roles"]["contents"])
            check(page_shows(page, "document.title === '目次'"), "turned to 768x1024, 目次 takes a click")
        else:
            program.click(window["roles"]["exit"])
            check(page_shows(page, "getComputedStyle(document.getElementById('ended')).display !== 'none'"),
                  "%dx%d: 終了 takes a click" % viewport)
        page.close()
    # The pictures are taken on a Chromebook at a pixel ratio of 2.
    page, program = open_site(browser, site, CHROMEBOOK, scale=2)
    window = program.wait_caption("面積1")
    program.settle(1)
    web, scale = picture(page, program, window)
    print("        page 1 is scaled by %.3f in a %dx%d tab" % (scale, *CHROMEBOOK))
    compare(browser.name, "page 1", web, os.path.join(args.pictures, "page01.png"), window)
    program.click(window["roles"]["contents"])
    contents = program.wait_caption("目次")
    program.settle(1)
    web, scale = picture(page, program, contents)
    print("        the contents page is scaled by %.3f" % scale)
    compare(browser.name, "contents", web, os.path.join(args.pictures, "contents.png"), contents)
    page.close()
    if args.write_picture:
        # The whole tab of a Chromebook at a pixel ratio of 1.
        page, program = open_site(browser, site)
        program.wait_caption("面積1")
        program.settle(1)
        with open(args.write_picture, "wb") as f:
            f.write(page.screenshot())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("part", choices=["page", "contents", "homepage", "end", "record", "offline", "update",
                                         "pictures"])
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("--site", required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--home-page", required=True)
    parser.add_argument("--write-picture", help="also writes a picture of page 1 in the whole tab")
    args = parser.parse_args()
    # The update changes the site's files, so it gets a copy of its own.
    scratch = tempfile.mkdtemp(prefix="menseki-site-")
    if args.part == "update":
        args.site = shutil.copytree(args.site, os.path.join(scratch, "site"))
    site = Site(args.site)
    # The home page's host is the loopback server, where the new tab gets an
    # answer (a 404) and so keeps the address it was opened with.
    home = urllib.parse.urlsplit(args.home_page)
    browser = start(args.engine, {home.netloc: site.server.server_address[1]})
    print("in %s" % browser.version)
    try:
        globals()["part_" + args.part](browser, site, args)
        time.sleep(0.5)   # what the last step logs
        errors = browser.errors()
        console_clean(errors)
    finally:
        browser.stop()
        site.stop()
        shutil.rmtree(scratch, ignore_errors=True)
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
