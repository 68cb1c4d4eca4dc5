#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's layer of HTML elements over the canvas, in headless Chromium
# (touch emulation, input methods and the accessibility tree are Chromium's
# own protocol). One part per run:
#   touch     a touch device (a Chromebook's, an iPad's and an Android tablet's
#             platform, either way round): a tap on a box focuses its <input>, and digits typed as
#             text, through an input method and as keys reach the box and are
#             graded; Backspace removes one; the layer draws nothing
#   keys      a mouse and keys on a Chromebook: a click on a box focuses its
#             <input> and Qt's box; Tab and Shift+Tab go the page's own way,
#             the access keys and a paste work from the <input>; after 終了
#             no element is left
#   reader    the accessibility tree of page 1 and the contents page, as a
#             screen reader reads it, and buttons activated through their
#             elements (a click, Enter, Space)
#   contract  the page and the program call each other only through the
#             names of data/web/contract.js (no browser)
# A console error or an unhandled exception fails the part.
#   test_layer.py PART --site FOLDER --source ROOT
import argparse
import base64
import glob
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium, Site  # noqa: E402
from checks import check, outcome  # noqa: E402
from engine import Program, eventually  # noqa: E402


# What Linux reads out through AT-SPI (tests/accessibility/check_atspi.py);
# the buttons' access keys are said apart, as their keyboard shortcuts.
CM = "（ｃｍ）"
PAGE1_BOXES = ["正方形のたての辺の長さ" + CM, "正方形のよこの辺の長さ" + CM, "正方形の面積のこたえ",
               "長方形のたての辺の長さ" + CM, "長方形のよこの辺の長さ" + CM, "長方形の面積のこたえ"]
PAGE1_BUTTONS = {"出題1桁": "Alt+V", "出題2桁": "Alt+B", "さいてん": "Alt+X", "こたえあわせ": None,
                 "目次": None, "終了": None}
PAGE1_PANELS = ["正方形の図", "長方形の図"]
CONTENTS_TOPICS = ["正方形と長方形の面積", "円の面積"]
PLATFORMS = {"Linux x86_64": "Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 (KHTML, like Gecko)"
                             " Chrome/120.0.0.0 Safari/537.36",
             "MacIntel": "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)"
                         " Version/17.0 Safari/605.1.15",
             # Where Qt's own input context would also take every key from the window.
             "Linux armv8l": "Mozilla/5.0 (Linux; Android 13; SM-X200) AppleWebKit/537.36 (KHTML, like Gecko)"
                             " Chrome/120.0.0.0 Safari/537.36"}



def check_no_errors(page, when):
    """Fails on every console error and unhandled exception the page logged so far."""
    errors = page.read_errors()
    check(not errors, "%s: no error in the console%s" % (when, "".join("\n          " + str(e) for e in errors)))


def open_site(chromium, site, viewport, platform=None):
    page = chromium.first_page(*viewport)
    if platform:
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.call("Emulation.setUserAgentOverride", userAgent=PLATFORMS[platform], platform=platform)
    page.call("Page.navigate", url=site.url + "index.html")
    return page, Program(page)


def tap(program, name):
    program.touch("touchStart", name)
    program.touch("touchEnd")


def wait_focused(program, name, page=None, label=None):
    """Waits until Qt's box has the focus, as a tap gives it a moment later,
    and, given the page, its <input> named label has the page's."""
    eventually(lambda: program.control(name)["focused"] and
               (page is None or active(page)["attributes"].get("aria-label") == label), 10)


def active(page):
    """What has the page's focus: its tag, and for an input its attributes."""
    return page.evaluate("(() => { const e = document.activeElement; return {tag: e.localName,"
                         " inLayer: document.getElementById('layer').contains(e),"
                         " attributes: Object.fromEntries(Array.from(e.attributes).map(a => [a.name, a.value])),"
                         " value: e.value, fontSize: parseFloat(getComputedStyle(e).fontSize)}; })()")


def box_text(program, name):
    return program.control(name)["text"]


def clear(program, name):
    for _ in box_text(program, name):
        program.key("Backspace", "Backspace", key_code=8)


def grade(program, roles, slot, mark="○"):
    """The slot's mark once a tap on さいてん has given it the mark expected,
    or as it is after a while."""
    program.touch("touchStart", roles["grade"])
    program.touch("touchEnd")
    shown = lambda w: program.control(slot["mark"], w)["text"]
    return shown(program.until(lambda w: shown(w) == mark))


def box_comes_to(program, name, text, page=None):
    """Whether Qt's box comes to hold the text, and, given the page, its <input> too."""
    return eventually(lambda: box_text(program, name) == text and
                      (page is None or page.evaluate("document.activeElement.value") == text), 10)


def draws_nothing(page, program):
    """The tab looks the same with the layer and with the layer moved out of
    sight (twice in a row, with the caret of Qt's box at the same phase of its
    blinking). Moved, not hidden: a hidden <input> would lose the focus and
    what an input method composes in it."""
    def shot():
        return page.call("Page.captureScreenshot", format="png")["data"]
    for _ in range(5):
        with_layer = shot()
        page.evaluate("document.getElementById('layer').style.translate = '-100000px'")
        without = shot()
        page.evaluate("document.getElementById('layer').style.translate = ''")
        if with_layer == without:
            return True
    with open(os.path.join(os.environ.get("MENSEKI_WEB_PICTURES", "."), "layer-shown.png"), "wb") as f:
        f.write(base64.b64decode(with_layer))
    return False


def full_width(text):
    """The digits and point as a Japanese input mode writes them ("１２．５")."""
    return "".join(chr(ord(c) + 0xFEE0) if c.isdigit() or c == "." else c for c in text)


def enter_by(page, program, way, text, where):
    if way == "text input":
        page.call("Input.insertText", text=text)
    elif way == "input method":
        # The Japanese input mode composes and commits full-width digits.
        wide = full_width(text)
        page.call("Input.imeSetComposition", text=wide, selectionStart=len(wide), selectionEnd=len(wide))
        program.settle(0.1)
        check(draws_nothing(page, program), "%s: the layer draws nothing while an input method composes" % where)
        page.call("Input.insertText", text=wide)
    else:
        program.type(text)


def part_touch(chromium, site, args):
    for platform in PLATFORMS:
        for viewport in ((1024, 768), (768, 1024)):
            where = "%s %dx%d" % (platform, *viewport)
            page, program = open_site(chromium, site, viewport, platform)
            window = program.wait_caption("面積1")
            roles = window["roles"]
            tap(program, roles["draws"][0]["button"])
            program.settle()
            first = roles["problems"][0]
            # A grading of the empty boxes gives the right answers' labels.
            grade(program, roles, first, "×")
            right = program.control(first["answerLabel"])["text"]

            tap(program, first["answer"])
            wait_focused(program, first["answer"])
            focused = active(page)
            check(focused["tag"] == "input" and focused["inLayer"] and
                  focused["attributes"].get("inputmode") == "decimal",
                  "%s: a tap on the answer box focuses an <input inputmode=decimal>: %s" % (where, focused))
            check(all(focused["attributes"].get(a) == v for a, v in
                      (("autocomplete", "off"), ("autocapitalize", "off"), ("spellcheck", "false"),
                       ("aria-label", "正方形の面積のこたえ"))) and focused["fontSize"] >= 16,
                  "%s: which asks for no completion, capitals nor spelling, is named as on Linux and"
                  " would not make Safari zoom" % where)
            check(program.control(first["answer"])["focused"], "%s: and Qt's box has the focus" % where)
            for way in ("text input", "input method", "keys"):
                clear(program, first["answer"])
                check(box_comes_to(program, first["answer"], ""), "%s: Backspace empties the box" % where)
                enter_by(page, program, way, right + "7", where)
                check(box_comes_to(program, first["answer"], right + "7"),
                      "%s: %s %s7 reaches the box" % (where, way, right))
                program.key("Backspace", "Backspace", key_code=8)
                check(box_comes_to(program, first["answer"], right, page),
                      "%s: Backspace removes the 7, in the box and its <input>" % where)
                check(grade(program, roles, first) == "○", "%s: %s %s is graded ○" % (where, way, right))
                tap(program, first["answer"])
            check(draws_nothing(page, program), "%s: the layer draws nothing, a box focused" % where)

            # An on-screen keyboard over the lower half of the tab: the box
            # the pupil types in moves above it, the canvas with it, and
            # taps still land where they are aimed.
            second = roles["problems"][1]
            page.evaluate("void Object.defineProperty(window, 'visualViewport', {configurable: true, value:"
                          " Object.assign(new EventTarget(), {offsetTop: 0, width: innerWidth,"
                          " height: innerHeight / 2})})")
            tap(program, second["answer"])
            wait_focused(program, second["answer"])
            program.settle(0.1)
            box = page.evaluate("(() => { const r = document.activeElement.getBoundingClientRect();"
                                " return {bottom: r.bottom, top: r.top, half: innerHeight / 2}; })()")
            check(box["top"] >= 0 and box["bottom"] <= box["half"] + 1,
                  "%s: above a keyboard over half the tab, the lower box stands at %d-%d" % (where, box["top"],
                                                                                          box["bottom"]))
            page.call("Input.insertText", text=program.control(second["answerLabel"])["text"])
            check(grade(program, roles, second) == "○", "%s: and what is typed there is graded ○" % where)
            page.evaluate("delete window.visualViewport")
            check_no_errors(page, where)
            page.close()


def focused_control(program):
    return next((c["name"] for c in program.window()["controls"] if c["focused"]), None)


def part_keys(chromium, site, args):
    page, program = open_site(chromium, site, (1366, 768))
    window = program.wait_caption("面積1")
    roles = window["roles"]
    first, second = roles["problems"][:2]
    program.click(roles["draws"][0]["button"])
    program.settle()
    program.click(first["answer"])
    wait_focused(program, first["answer"], page, "正方形の面積のこたえ")
    check(active(page)["attributes"].get("aria-label") == "正方形の面積のこたえ" and
          focused_control(program) == first["answer"], "a click on a box focuses its <input> and Qt's box")
    program.type("5")
    check(box_comes_to(program, first["answer"], "5"), "a key's digit reaches the box")

    program.key("Tab", "Tab", key_code=9)
    wait_focused(program, second["answer"], page, "長方形の面積のこたえ")
    after_tab = focused_control(program)
    moved = active(page)
    # Page 1's own order goes from answer to answer; the page's elements
    # stand in another.
    check(after_tab == second["answer"] and moved["attributes"].get("aria-label") == "長方形の面積のこたえ",
          "Tab moves Qt's focus in the page's own order (to %s), and the page's with it (to %s %s)" %
          (after_tab, moved["tag"], moved["attributes"].get("aria-label") or moved["value"]))
    program.key("Tab", "Tab", modifiers=8, key_code=9)
    wait_focused(program, first["answer"], page, "正方形の面積のこたえ")
    check(focused_control(program) == first["answer"] and
          active(page)["attributes"].get("aria-label") == "正方形の面積のこたえ", "Shift+Tab brings both back")

    # A paste comes as input with the text in a data transfer.
    program.click(second["answer"])
    page.evaluate("(() => { const t = new DataTransfer(); t.setData('text/plain', '34');"
                  " document.activeElement.dispatchEvent(new InputEvent('beforeinput',"
                  " {inputType: 'insertFromPaste', dataTransfer: t, cancelable: true, bubbles: true})); })()")
    check(box_comes_to(program, second["answer"], "34", page),
          "a paste reaches the box and its <input>")

    program.key("Alt", "AltLeft", modifiers=1, key_code=18)
    program.key("x", "KeyX", modifiers=1, key_code=88)
    program.expect(lambda w: program.control(first["mark"], w)["visible"] and
                   program.control(second["mark"], w)["visible"], "Alt+X from the <input> grades")
    program.click(first["answer"])
    program.key("Alt", "AltLeft", modifiers=1, key_code=18)
    program.key("v", "KeyV", modifiers=1, key_code=86)
    program.expect(lambda w: not program.control(first["mark"], w)["visible"] and
                   program.control(first["answer"], w)["text"] == "", "Alt+V from the <input> draws afresh")

    program.click(roles["exit"])
    page.wait_for("getComputedStyle(document.getElementById('ended')).display !== 'none'", 20)
    program.settle()
    check(page.evaluate("document.getElementById('layer').children.length") == 0 and
          page.evaluate("getComputedStyle(document.getElementById('layer')).display") == "none",
          "after 終了 no element of the window is left")
    check_no_errors(page, "the keys' part, 終了 included")
    page.close()


def ax_nodes(page):
    """The accessibility tree's nodes but for the text inside a text box."""
    nodes = page.call("Accessibility.getFullAXTree")["nodes"]

    def value(node, key):
        return (node.get(key) or {}).get("value")
    by_id = {n["nodeId"]: n for n in nodes}

    def in_box(node):
        while "parentId" in node and node["parentId"] in by_id:
            node = by_id[node["parentId"]]
            if value(node, "role") == "textbox":
                return True
        return False
    nodes = [n for n in nodes if not in_box(n)]
    return [{"role": value(n, "role"), "name": value(n, "name"), "ignored": n.get("ignored"),
             "disabled": any(p["name"] == "disabled" and p["value"]["value"] for p in n.get("properties", [])),
             "keys": next((p["value"]["value"] for p in n.get("properties", []) if p["name"] == "keyshortcuts"), None)}
            for n in nodes]


def named(nodes, role):
    return sorted(n["name"] for n in nodes if n["role"] == role and not n["ignored"])


def element(role, name):
    """A JavaScript expression for the layer's element of that role and name."""
    selector = {"button": "button", "textbox": "input"}[role]
    return ("Array.from(document.querySelectorAll('#layer %s')).find(e => (e.getAttribute('aria-label')"
            " || e.textContent) === %r)" % (selector, name))


def press_key(program, key, code, key_code):
    text = "\r" if key == "Enter" else (" " if key == " " else "")
    program.key(key, code, text, key_code=key_code)


def part_reader(chromium, site, args):
    page, program = open_site(chromium, site, (1366, 768))
    page.call("Accessibility.enable")
    window = program.wait_caption("面積1")
    roles = window["roles"]
    program.settle(0.5)
    nodes = ax_nodes(page)
    check(any(n["role"] == "region" and n["name"] == "面積1" for n in nodes) and
          page.evaluate("document.title") == "面積1", "page 1: the layer and the tab are named 面積1")
    check(named(nodes, "textbox") == sorted(PAGE1_BOXES), "page 1: its boxes, named as on Linux: %s"
          % named(nodes, "textbox"))
    check(named(nodes, "button") == sorted(PAGE1_BUTTONS), "page 1: its buttons by caption: %s"
          % named(nodes, "button"))
    check({n["name"]: n["keys"] for n in nodes if n["role"] == "button"} == PAGE1_BUTTONS,
          "page 1: with their access keys as shortcuts")
    check(named(nodes, "image") == sorted(PAGE1_PANELS), "page 1: its figures as pictures")
    check([n["disabled"] for n in nodes if n["role"] == "button" and n["name"] == "こたえあわせ"] == [True],
          "page 1: こたえあわせ is disabled before a grading")
    check(not {"○", "×"} & set(named(nodes, "StaticText")), "page 1: no mark before a grading")

    # A screen reader's activation is a click on the element; Enter and
    # Space on the focused button click it too.
    dimension = [c["name"] for c in window["controls"] if c["kind"] == "box"
                 and c["name"] not in {p["answer"] for p in roles["problems"]}]
    lengths = []
    for way in ("click", "Enter", "Space"):
        button = "出題1桁" if way != "Enter" else "出題2桁"
        before = [box_text(program, n) for n in dimension]
        if way == "click":
            page.evaluate(element("button", button) + ".click()")
        else:
            page.evaluate(element("button", button) + ".focus()")
            press_key(program, *(("Enter", "Enter", 13) if way == "Enter" else (" ", "Space", 32)))
        drawn = page_shows(program, dimension, before)
        lengths.append(max(len(t) for t in drawn) if drawn else 0)
        check(drawn is not None and all(drawn), "%s on %s draws: %s" % (way, button, drawn))
    check(lengths == [1, 2, 1], "each draw has the button's digits: %s" % lengths)

    # Grading through the element shows the marks in the tree.
    page.evaluate(element("textbox", "正方形の面積のこたえ") + ".focus()")
    page.call("Input.insertText", text="1")
    page.evaluate(element("button", "さいてん") + ".click()")
    program.settle(0.5)
    nodes = ax_nodes(page)
    marks = [n for n in named(nodes, "StaticText") if n in ("○", "×")]
    check(len(marks) == 2, "after a grading the marks are read: %s" % marks)
    check([n["disabled"] for n in nodes if n["role"] == "button" and n["name"] == "こたえあわせ"] == [False],
          "and こたえあわせ is enabled")

    # The answers are read while the mouse holds こたえあわせ, and no longer after.
    answers = [program.control(p["answerLabel"])["text"] for p in roles["problems"]]
    x, y = program.centre(roles["check"])
    program.mouse("mouseMoved", x, y, "none")
    program.mouse("mousePressed", x, y)
    program.settle(0.5)
    held = named(ax_nodes(page), "StaticText")
    program.mouse("mouseReleased", x, y)
    program.settle(0.5)
    released = named(ax_nodes(page), "StaticText")
    check(all(a in held for a in answers) and not any(a in released for a in answers),
          "the answers %s are read while こたえあわせ is held, and not after" % answers)

    page.evaluate(element("button", "目次") + ".click()")
    program.wait_caption("目次")
    program.settle(0.5)
    nodes = ax_nodes(page)
    buttons = named(nodes, "button")
    check(page.evaluate("document.title") == "目次" and
          any(n["role"] == "region" and n["name"] == "目次" for n in nodes), "目次 through its element opens the contents")
    pages = [b for b in buttons if b.split("　", 1)[0].isdigit()]
    check(len(pages) >= len(CONTENTS_TOPICS) and all(t in [p.split("　", 1)[1] for p in pages] for t in CONTENTS_TOPICS),
          "contents: the page buttons by number and topic, as on Linux: %s" % pages)
    check("終了" in buttons and "ホームページへようこそ" in buttons, "contents: its exit and home-page buttons")
    # The element that had the focus went with page 1; the focus is now on
    # the element of the control that has Qt's.
    check(page.evaluate("document.activeElement === " + element("button", "1　正方形と長方形の面積")),
          "the page's focus is on the contents page's first button, as Qt's is")
    press_key(program, "Enter", "Enter", 13)
    program.wait_caption("面積1")
    check(page.evaluate("document.title") == "面積1", "Enter on the focused button of page 1 opens it")
    check_no_errors(page, "the reader's part")
    page.close()


def page_shows(program, names, before, seconds=5):
    """The boxes' texts once they have changed from before and the draw, which
    fills them one after the other, is done; None if they never change."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if [box_text(program, n) for n in names] != before:
            program.settle(0.5)
            return [box_text(program, n) for n in names]
        time.sleep(0.05)
    return None


def part_contract(chromium, site, args):
    with open(os.path.join(args.source, "data", "web", "contract.js"), encoding="utf-8") as f:
        contract = f.read()
    declared = {side: set(re.findall(r"'(\w+)'", re.search(side + r": Object\.freeze\(\[(.*?)\]", contract, re.S).group(1)))
                for side in ("page", "program")}
    called, bound = set(), set()
    for path in glob.glob(os.path.join(args.source, "src", "**", "*_web.cpp"), recursive=True):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        # The browser's own functions (queueMicrotask) are no part of the page.
        called |= set(re.findall(r'val::global\("(menseki\w+)"\)', text))
        bound |= set(re.findall(r'emscripten::function\("(\w+)"', text))
    check(called == declared["page"], "the program calls the page's functions the contract names: %s, %s"
          % (sorted(called), sorted(declared["page"])))
    check(bound == declared["program"], "the program defines the functions the contract names: %s, %s"
          % (sorted(bound), sorted(declared["program"])))
    page_text = ""
    for name in ("index.html.in", "layer.js"):
        with open(os.path.join(args.source, "data", "web", name), encoding="utf-8") as f:
            page_text += f.read()
    defined = set(re.findall(r"window\.(menseki\w+) =", page_text))
    check(defined == declared["page"], "the page defines the functions the contract names: %s" % sorted(defined))
    reached = set(re.findall(r"mensekiProgram\('(\w+)'", page_text))
    direct = set(re.findall(r"module\(\)\.(menseki\w+)", page_text))
    check(reached <= declared["program"] and not direct,
          "the page reaches the program only through the contract: %s" % sorted(reached | direct))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("part", choices=["touch", "keys", "reader", "contract"])
    parser.add_argument("--site", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    if args.part == "contract":
        part_contract(None, None, args)
    else:
        site = Site(args.site)
        chromium = Chromium()
        try:
            globals()["part_" + args.part](chromium, site, args)
        finally:
            chromium.stop()
            site.stop()
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
