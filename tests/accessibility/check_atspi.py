#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads menseki through the AT-SPI accessibility bus, as a screen reader does.

Run inside its own session bus: dbus-run-session -- check_atspi.py PROGRAM PAGE_COUNT,
where PAGE_COUNT is the number of exercise pages the program was built with.
Starts PROGRAM, checks page 1's names, roles and states, draws and grades
through the buttons' actions, reads the marks, opens the contents page and
ends the program with its exit button.
"""
import os
import subprocess
import sys
import tempfile
import threading
import time

DEADLINE_S = 100  # both runs, if there are two; a hung program or bus must not hold CI
WAIT_S = 15      # for any one thing to appear on the bus

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    sys.exit("check_atspi: pyatspi is missing (Debian package python3-pyatspi; scripts/setup.sh test installs it)")


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=WAIT_S):
    """Polls probe() until it returns something true; fails with `what` otherwise."""
    end = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.1)


def fresh(acc):
    # libatspi caches names and states until its main loop sees the change
    # events, and this script runs no main loop.
    acc.clear_cache()
    return acc


def name(acc):
    return fresh(acc).name


def showing(acc):
    return fresh(acc).getState().contains(pyatspi.STATE_SHOWING)


def focused(acc):
    return fresh(acc).getState().contains(pyatspi.STATE_FOCUSED)


def text_of(acc):
    return fresh(acc).queryText().getText(0, -1)


def descendants(acc):
    for child in fresh(acc):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_app(program):
    def probe():
        if program.poll() is not None:
            raise Failure(f"the program ended with code {program.returncode} before it reached the bus")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in fresh(desktop):
            if app is not None and app.get_process_id() == program.pid:
                return app
        return None
    return wait_for("the program on the accessibility bus", probe)


def find_frame(app, title):
    def probe():
        try:
            return next((w for w in fresh(app)
                         if w is not None and w.getRole() == pyatspi.ROLE_FRAME and name(w) == title), None)
        except GLib.GError:
            return None  # a window that closed while it was being looked at (the page left behind)
    return wait_for(f"a window named {title!r}", probe)


ROLE_WORDS = {pyatspi.ROLE_TEXT: "text box", pyatspi.ROLE_PUSH_BUTTON: "button", pyatspi.ROLE_IMAGE: "picture",
              pyatspi.ROLE_LABEL: "label"}


def controls(frame, role):
    return [c for c in descendants(frame) if c.getRole() == role]


def one(frame, role, wanted):
    hits = [c for c in controls(frame, role) if name(c) == wanted]
    if len(hits) != 1:
        raise Failure(f"expected one {ROLE_WORDS[role]} named {wanted!r}, found {len(hits)}; "
                      f"the window has: {sorted(name(c) for c in controls(frame, role))}")
    return hits[0]


def press(button):
    action = fresh(button).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"button {name(button)!r} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


class Checks:
    def __init__(self):
        self.passed = 0

    def equal(self, what, actual, expected):
        if actual != expected:
            raise Failure(f"{what}: got {actual!r}, expected {expected!r}")
        self.passed += 1
        print(f"ok - {what}")

    def true(self, what, condition):
        self.equal(what, bool(condition), True)


CM = "（ｃｍ）"
PAGE1_BOXES = ["正方形のたての辺の長さ" + CM, "正方形のよこの辺の長さ" + CM, "正方形の面積のこたえ",
               "長方形のたての辺の長さ" + CM, "長方形のよこの辺の長さ" + CM, "長方形の面積のこたえ"]
PAGE1_BUTTONS = ["出題1桁(V)", "出題2桁(B)", "さいてん(X)", "こたえあわせ", "目次", "終了"]
PAGE1_PANELS = ["正方形の図", "長方形の図"]
MARKS = {"○", "×"}
CONTENTS_OTHER_BUTTONS = ["終了", "ホームページへようこそ"]


def marks_in(frame):
    """The mark labels that show, from the top of the window down."""
    shown = [c for c in controls(frame, pyatspi.ROLE_LABEL) if name(c) in MARKS and showing(c)]
    return sorted(shown, key=lambda c: c.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)


def check_page1(app, t):
    frame = find_frame(app, "面積1")
    for role, names in [(pyatspi.ROLE_TEXT, PAGE1_BOXES), (pyatspi.ROLE_PUSH_BUTTON, PAGE1_BUTTONS),
                        (pyatspi.ROLE_IMAGE, PAGE1_PANELS)]:
        found = sorted(name(c) for c in controls(frame, role))
        t.equal(f"page 1: every {ROLE_WORDS[role]} and its name", found, sorted(names))
    box = {n: one(frame, pyatspi.ROLE_TEXT, n) for n in PAGE1_BOXES}
    button = {n: one(frame, pyatspi.ROLE_PUSH_BUTTON, n) for n in PAGE1_BUTTONS}
    t.true("page 1: the first answer box has the focus",
           wait_for("the focus in the first answer box", lambda: focused(box["正方形の面積のこたえ"])))
    t.true("page 1: the answer-check button is disabled at load",
           not fresh(button["こたえあわせ"]).getState().contains(pyatspi.STATE_ENABLED))
    t.equal("page 1: no mark is announced before a grading", marks_in(frame), [])

    press(button["出題1桁(V)"])
    side = wait_for("the draw to fill the square's side", lambda: text_of(box["正方形のたての辺の長さ" + CM]))
    t.true("page 1: the draw gives the square a one-digit side", len(side) == 1 and side.isdigit())
    t.equal("page 1: the square's second side copies the first", text_of(box["正方形のよこの辺の長さ" + CM]), side)
    upright, across = (text_of(box["長方形の" + s + "の辺の長さ" + CM]) for s in ("たて", "よこ"))
    square, rectangle = int(side) ** 2, int(upright) * int(across)

    # The square answered right, the rectangle wrong.
    box["正方形の面積のこたえ"].queryEditableText().setTextContents(str(square))
    box["長方形の面積のこたえ"].queryEditableText().setTextContents(str(rectangle + 1))
    t.equal("page 1: an answer typed through the bus reaches the box", text_of(box["正方形の面積のこたえ"]), str(square))
    press(button["さいてん(X)"])
    marks = wait_for("two marks after the grading", lambda: (lambda m: m if len(m) == 2 else None)(marks_in(frame)))
    t.equal("page 1: the marks are read with their texts", [name(m) for m in marks], ["○", "×"])
    t.true("page 1: the answer-check button is enabled after a grading",
           fresh(button["こたえあわせ"]).getState().contains(pyatspi.STATE_ENABLED))
    hidden = [c for c in controls(frame, pyatspi.ROLE_LABEL) if not showing(c)]
    for area in (square, rectangle):
        t.true(f"page 1: the hidden answer label holds {area} and is not announced",
               any(name(c) == str(area) for c in hidden))

    press(button["目次"])


def check_contents(app, t, page_count):
    frame = find_frame(app, "目次")
    wait_for("page 1 to close", lambda: not any(name(w) == "面積1" for w in fresh(app) if w is not None))
    found = [name(c) for c in controls(frame, pyatspi.ROLE_PUSH_BUTTON)]
    page_buttons = [b for b in found if b not in CONTENTS_OTHER_BUTTONS]
    t.equal("contents: the exit and home-page buttons are read", sorted(set(found) - set(page_buttons)),
            sorted(CONTENTS_OTHER_BUTTONS))
    # A page button says its number, then its topic.
    said = [b.split("　", 1) for b in page_buttons]
    t.equal("contents: a button for every page, each read with its number",
            sorted(int(s[0]) for s in said if s[0].isdigit()), list(range(1, page_count + 1)))
    topics = [name(c) for c in controls(frame, pyatspi.ROLE_LABEL) if showing(c)]
    t.true("contents: the topic labels are read", "正方形と長方形の面積" in topics and "円の面積" in topics)
    t.equal("contents: each page button reads the topic beside it", sorted(s[-1] for s in said), sorted(topics))
    first = one(frame, pyatspi.ROLE_PUSH_BUTTON, "1　正方形と長方形の面積")
    t.true("contents: button 1 has the focus", wait_for("the focus on button 1", lambda: focused(first)))
    press(one(frame, pyatspi.ROLE_PUSH_BUTTON, "終了"))


# LeakSanitizer's own tracer, which stops the threads for the leak check at
# exit, now and then crashes in a sanitized build while the web engine's
# threads wind down. That is a fault of the sanitizer's runtime, not a finding
# about the program: such a run is made once more, and that run must pass all.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tracer_retry import tracer_crashed  # noqa: E402


running = []  # the program of the current run, for the watchdog


def run(argv, page_count, t):
    """One run of the program; returns its output if a check failed, else None."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    with tempfile.TemporaryFile() as log:
        program = subprocess.Popen(argv, env=env, stdout=log, stderr=subprocess.STDOUT)
        running[:] = [program]
        try:
            app = find_app(program)
            check_page1(app, t)
            check_contents(app, t, page_count)
            t.equal("the exit button ends the program", program.wait(timeout=WAIT_S), 0)
            return None
        except (Failure, subprocess.TimeoutExpired) as e:
            print(f"FAIL - {e}")
            log.seek(0)
            return log.read().decode(errors="replace")
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit("usage: check_atspi.py PROGRAM PAGE_COUNT")

    def give_up():
        print(f"FAIL - no result after {DEADLINE_S} s", flush=True)
        for program in running:
            program.kill()
        os._exit(1)
    watchdog = threading.Timer(DEADLINE_S, give_up)
    watchdog.daemon = True
    watchdog.start()

    t = Checks()
    output = run([sys.argv[1]], int(sys.argv[2]), t)
    if output is not None and tracer_crashed(output):
        sys.stdout.write(output)
        print("# LeakSanitizer's tracer crashed at exit; once more")
        t = Checks()
        output = run([sys.argv[1]], int(sys.argv[2]), t)
    watchdog.cancel()
    if output is not None:
        sys.stdout.write(output)
        print(f"{t.passed} passed, 1 failed")
        return 1
    print(f"{t.passed} passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
