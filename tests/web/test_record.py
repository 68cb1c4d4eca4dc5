#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The learning record in headless Chromium, and in Firefox (in a window,
# under Xvfb) where its driver allows, sent to a real learning record store
# (npm's xapi-statements, started on 127.0.0.1 for the test). The console's
# warnings and the requests a page sends are read in Chromium alone. One
# part per run:
#   sent     launched with the xAPI launch parameters, a visit of page 5 (a
#            draw, a wrong and a right grading, こたえあわせ and ヒント held,
#            目次) arrives as its statements; the address bar keeps none of
#            the parameters, and neither does anything the browser stores;
#            a relaunch sends nothing again
#   waits    with the store down the same wait, and go out once it is up and
#            the browser says it is online
#   kept     what was recorded without a store survives reloads and goes out
#            at the next launch; an actor without an account is refused (the
#            browser's pseudonym stands for the pupil, the same on each
#            visit); a store over plain http elsewhere is refused; a statement
#            the store refuses does not hold back the rest
#   unkept   a browser whose IndexedDB fails or never opens still starts the
#            drill, records for the tab's life and sends what it records
#            (Chromium: the page's storage is broken before its scripts run)
#   test_record.py PART [--engine chromium|firefox] --site FOLDER
#                  --lrs-start tests/lrs/start.js --lrs-dir DIR
import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Page, Site  # noqa: E402
from checks import check, console_clean, outcome  # noqa: E402
from engine import Program, end_process, eventually, free_port, kept_lines, read_until, start  # noqa: E402

KEY = "Basic " + base64.b64encode(b"menseki:secret-of-the-school").decode()
ACCOUNT = {"homePage": "https://school.example.jp/", "name": "p-0042"}
# An actor as a launch may give it: the name and the mailbox are not taken.
ACTOR = {"objectType": "Agent", "name": "山田 花子", "mbox": "mailto:hanako@school.example.jp", "account": ACCOUNT}
ANSWERED = "http://adlnet.gov/expapi/verbs/answered"


class Lrs:
    """xapi-statements on a port of its own, started and stopped by the test."""

    def __init__(self, start_script, folder):
        self.port = free_port()
        self.start_script, self.folder = os.path.abspath(start_script), os.path.abspath(folder)
        self.process = None
        self.work = tempfile.TemporaryDirectory(prefix="menseki-lrs-")
        self.endpoint = "http://127.0.0.1:%d/xAPI/" % self.port

    def start(self):
        environment = {**os.environ, "AUTH_REPO": "test", "EVENTS_REPO": "test", "MODELS_REPO": "memory",
                       "STORAGE_REPO": "local", "EXPRESS_PORT": str(self.port)}
        log = open(os.path.join(self.work.name, "lrs.log"), "ab")
        self.process = subprocess.Popen(["node", self.start_script, self.folder], cwd=self.work.name, env=environment,
                                        stdout=log, stderr=log)
        log.close()
        end = time.monotonic() + 30
        while time.monotonic() < end and self.process.poll() is None:
            if self.get("about") is not None:
                return
            time.sleep(0.1)
        with open(os.path.join(self.work.name, "lrs.log"), encoding="utf-8", errors="replace") as log:
            raise RuntimeError("the learning record store did not start:\n" + log.read()[-2000:])

    def stop(self):
        end_process(self.process)
        self.process = None

    def get(self, what):
        """The JSON of a GET of …/xAPI/what, or None when the store does not answer 200."""
        request = urllib.request.Request(self.endpoint + what, headers={
            "X-Experience-API-Version": "1.0.3", "Authorization": KEY})
        try:
            with urllib.request.urlopen(request, timeout=5) as answer:
                return json.load(answer)
        except (urllib.error.URLError, ConnectionError, OSError):
            return None

    def statements(self, registration):
        found = self.get("statements?registration=%s&limit=500&ascending=true" % registration)
        return found["statements"] if found else []

    def has(self, statement_id):
        return self.get("statements?statementId=" + statement_id) is not None


def launch_address(site, **parameters):
    """index.html with the launch's parameters, and the benchmark's, which stays."""
    return site.url + "index.html?first-paint&" + urllib.parse.urlencode(parameters)


def launched(lrs, registration, actor=ACTOR):
    return {"endpoint": lrs.endpoint, "auth": KEY, "actor": json.dumps(actor, ensure_ascii=False),
            "registration": registration}


def open_page(page, address):
    page.navigate(address)
    program = Program(page)
    program.wait_caption("面積1")
    return program


def console_messages(page, kind):
    """The console's messages of that type ("warning", "log", …) so far;
    None where the engine's driver does not tell them."""
    if not isinstance(page, Page):
        return None
    page.call("Runtime.evaluate", expression="0")  # takes in the events that came meanwhile
    return [" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
            for e in page.events if e.get("method") == "Runtime.consoleAPICalled" and
            (kind is None or e["params"]["type"] == kind)]


def posts(page):
    """The ids of the statements the page has POSTed so far (Chromium)."""
    return [json.loads(e["params"]["request"]["postData"])["id"] for e in page.events
            if e.get("method") == "Network.requestWillBeSent" and e["params"]["request"]["method"] == "POST"]


def visit_page_five(program):
    """From page 1 to page 5: a draw, every slot graded wrong, then the first
    right, こたえあわせ and ヒント held, and back to 目次. Returns what was typed."""
    program.click(program.window()["roles"]["contents"])
    contents = program.wait_caption("目次")
    program.click(contents["roles"]["pages"][4], contents)
    window = program.wait_caption("面積5")
    roles = window["roles"]
    program.click(roles["draws"][0]["button"])
    program.settle()
    typed = []
    for slot in roles["problems"]:
        program.click(slot["answer"])
        program.type("0.5")
    program.click(roles["grade"])
    first = roles["problems"][0]
    mark = lambda w: program.control(first["mark"], w)["text"]
    window = program.until(lambda w: mark(w) == "×")
    typed.append(["0.5"] * len(roles["problems"]))
    right = program.control(first["answerLabel"], window)["text"]
    program.retype(first["answer"], "0.5", right)
    program.click(roles["grade"])
    program.until(lambda w: mark(w) == "○")
    typed.append([right] + ["0.5"] * (len(roles["problems"]) - 1))
    for role in ("check", "hint"):
        x, y = program.centre(roles[role])
        program.mouse("mouseMoved", x, y, "none")
        program.mouse("mousePressed", x, y)
        program.settle()
        program.mouse("mouseReleased", x, y)
        program.settle()
    program.click(roles["contents"])
    program.wait_caption("目次")
    # Leaving the page completes the visit, once that is kept.
    eventually(lambda: any(s["verb"]["id"].endswith("/completed") for s in kept_lines(program.page)))
    return typed


def wait_statements(lrs, registration, count, seconds):
    return read_until(lambda: lrs.statements(registration), lambda arrived: len(arrived) >= count, seconds, 0.2)


def check_visit(arrived, registration, typed):
    """The statements of visit_page_five as the store returns them."""
    verb = [s["verb"]["id"].rsplit("/", 1)[-1] for s in arrived]
    slots = len(typed[0])
    check(verb == ["attempted"] + ["answered"] * 2 * slots + ["viewed", "viewed", "completed"],
          "the store has the visit's statements in order: " + " ".join(verb))
    check(all(s["actor"].get("account") == ACCOUNT and "name" not in s["actor"] and "mbox" not in s["actor"]
              for s in arrived), "each about the launch's account alone, without its name or mailbox")
    check(all(s["context"]["registration"] == registration for s in arrived),
          "each with the launch's registration")
    visits = {v for s in arrived for k, v in s["context"].get("extensions", {}).items() if k.endswith("/visit")}
    check(len(visits) == 1, "and the visit's own id beside it: %s" % sorted(visits))
    answered = [s["result"] for s in arrived if s["verb"]["id"] == ANSWERED]
    check([a["response"] for a in answered] == typed[0] + typed[1],
          "the answers typed: %s" % [a["response"] for a in answered])
    check([a["success"] for a in answered] == [False] * slots + [True] + [False] * (slots - 1),
          "marked × and then ○ for the first: %s" % [a["success"] for a in answered])
    viewed = [s["object"]["id"].rsplit("/", 1)[-1] for s in arrived if s["verb"]["id"].endswith("/viewed")]
    check(viewed == ["result", "hint"], "こたえあわせ and ヒント viewed: %s" % viewed)
    score = arrived[-1].get("result", {}).get("score", {})
    check(score.get("raw") == 1 and score.get("max") == 2 * slots, "the visit completed with a score of %s" % score)


def part_sent(browser, site, lrs, page):
    lrs.start()
    registration = str(uuid.uuid4())
    program = open_page(page, launch_address(site, **launched(lrs, registration)))
    search = page.evaluate("location.search")
    check(search in ("?first-paint", "?first-paint="), "the address bar keeps the other parameters alone: " + search)
    typed = visit_page_five(program)
    lines = kept_lines(page)
    arrived = wait_statements(lrs, registration, len(lines), 30)
    check(len(lines) == len(arrived) and [s["id"] for s in arrived] == [s["id"] for s in lines],
          "all %d statements kept in the browser arrived" % len(lines))
    check_visit(arrived, registration, typed)

    # The key and the address are nowhere the browser keeps things, nor in the console.
    secret = KEY.split()[1]
    stored = page.evaluate("""(async () => {
        const cached = [];
        for (const name of await caches.keys())
          for (const request of await (await caches.open(name)).keys())
            cached.push(request.url);
        const bases = indexedDB.databases ? (await indexedDB.databases()).map((d) => d.name) : [];
        return JSON.stringify({local: {...localStorage}, session: {...sessionStorage}, cached, bases,
                               address: location.href});
      })()""")
    lines_text = json.dumps(kept_lines(page))
    for what in (secret, urllib.parse.quote(secret), lrs.endpoint, "auth=", "endpoint="):
        check(what not in stored and what not in lines_text,
              "%s is not in the browser's storage, caches or the kept record" % what)
    said = console_messages(page, None)
    if said is None:
        print("skipped the console and the requests: %s's driver does not tell them" % browser.version)
        return
    check(not any(secret in m or lrs.endpoint in m for m in said), "nor in the console (%d messages)" % len(said))

    # Launched again: how far the record went is kept, so nothing goes twice.
    before = len(posts(page))
    program = open_page(page, launch_address(site, **launched(lrs, registration)))
    program.settle(2)
    check(len(posts(page)) == before, "a relaunch sends nothing again: %d statements sent" % (len(posts(page)) - before))
    program.click(program.window()["roles"]["draws"][0]["button"])
    end = time.monotonic() + 20
    while len(posts(page)) == before and time.monotonic() < end:
        page.call("Runtime.evaluate", expression="0")
        time.sleep(0.1)
    sent_now = posts(page)[before:]
    check(len(sent_now) == 1 and sent_now[0] == kept_lines(page)[-1]["id"], "only the new draw goes: %s" % sent_now)


def part_waits(browser, site, lrs, page):
    registration = str(uuid.uuid4())
    program = open_page(page, launch_address(site, **launched(lrs, registration)))
    started = time.monotonic()
    typed = visit_page_five(program)
    lines = kept_lines(page)
    # The sender tries again after 5 s, 10 s, 20 s and 40 s: some time after
    # the fourth try, only the browser's going online sends before long.
    time.sleep(max(0, started + 42 - time.monotonic()))
    check(not lrs.statements(registration), "nothing arrives while the store is down")
    lrs.start()
    page.evaluate("dispatchEvent(new Event('online'))")
    online = time.monotonic()
    arrived = wait_statements(lrs, registration, len(lines), 20)
    check(len(arrived) == len(lines), "once it is up and the browser online, all %d arrive, in %.1f s"
          % (len(arrived), time.monotonic() - online))
    time.sleep(1)
    arrived = lrs.statements(registration)
    check(sorted(s["id"] for s in arrived) == sorted(s["id"] for s in lines),
          "each once: %d statements, %d ids" % (len(arrived), len({s["id"] for s in arrived})))
    check_visit(arrived, registration, typed)
    warnings = console_messages(page, "warning")
    if warnings is not None:
        waiting = [m for m in warnings if "not answering" in m]
        check(len(waiting) == 1, "the store not answering is said once in the console: %s" % waiting)
    # Firefox reports each request to the stopped store as an error of its own.
    return lambda error: "CORS request did not succeed" in error and lrs.endpoint + "statements" in error


def part_kept(browser, site, lrs, page):
    lrs.start()

    def draw(address):
        """A draw, kept in the browser before the next page is opened."""
        program = open_page(page, address)
        before = len(kept_lines(page))
        program.click(program.window()["roles"]["draws"][0]["button"])
        eventually(lambda: len(kept_lines(page)) > before)

    # Without a store: an account the store will refuse (no IRI for a
    # homePage), then actors without an account, then none at all.
    draw(site.url + "index.html?" + urllib.parse.urlencode(
        {"actor": json.dumps({"account": {"homePage": "no address", "name": "p-1"}})}))
    mailbox = {"objectType": "Agent", "mbox": "mailto:hanako@school.example.jp"}
    draw(site.url + "index.html?" + urllib.parse.urlencode({"actor": json.dumps(mailbox)}))
    warnings = console_messages(page, "warning")
    if warnings is not None:
        refused = [m for m in warnings if "actor has no account" in m]
        check(len(refused) == 1, "an actor without an account is refused, in the console: %s" % refused)
    draw(site.url + "index.html")
    lines = kept_lines(page)
    check(len(lines) == 3, "the browser keeps the three draws over the reloads: %d statements" % len(lines))
    pseudonyms = [s["actor"]["account"] for s in lines[1:]]
    check(pseudonyms[0] == pseudonyms[1] and pseudonyms[0]["homePage"] == "urn:menseki:device"
          and "mbox" not in json.dumps(lines), "both others are the browser's pseudonym: %s" % pseudonyms)

    # A store that plain http would reach elsewhere than this machine is not contacted.
    draw(launch_address(site, endpoint="http://lrs.example.jp/xAPI/", auth=KEY))
    warnings = console_messages(page, "warning")
    if warnings is not None:
        told = [m for m in warnings if "must be https" in m]
        check(len(told) == 1 and not posts(page), "a store's address over plain http is refused, in the console: %s"
              % told)

    # Launched with a store: the kept ones go first, the refused one passed over.
    registration = str(uuid.uuid4())
    draw(launch_address(site, **launched(lrs, registration)))
    lines = kept_lines(page)
    arrived = wait_statements(lrs, registration, 1, 30)
    check(len(arrived) == 1, "the new draw arrives")
    eventually(lambda: all(lrs.has(s["id"]) for s in lines[1:]), 10, 0.2)
    check([lrs.has(s["id"]) for s in lines] == [False, True, True, True, True],
          "the store has all but the one it refused: %s" % [lrs.has(s["id"]) for s in lines])
    warnings = console_messages(page, "warning")
    if warnings is not None:
        told = [m for m in warnings if "refused" in m]
        check(len(told) == 1 and "no address" in told[0], "the refused one is said once in the console: %s"
              % [m[:160] for m in told])


# IndexedDB as a browser may have it: refused (private windows of some
# browsers), or an open that never completes.
BROKEN_STORAGE = {
    "refused": "indexedDB.open = () => { throw new DOMException('refused', 'InvalidStateError'); };",
    "never opens": "indexedDB.open = () => ({});",
}


def part_unkept(browser, site, lrs, page):
    lrs.start()
    for how, script in BROKEN_STORAGE.items():
        added = page.call("Page.addScriptToEvaluateOnNewDocument", source=script)["identifier"]
        registration = str(uuid.uuid4())
        warned = len(console_messages(page, "warning"))
        program = open_page(page, launch_address(site, **launched(lrs, registration)))
        program.click(program.window()["roles"]["draws"][0]["button"])
        arrived = wait_statements(lrs, registration, 1, 20)
        check(len(arrived) == 1 and arrived[0]["verb"]["id"].endswith("/attempted"),
              "%s: the drill starts, and its draw is recorded and sent" % how)
        said = [m for m in console_messages(page, "warning")[warned:] if "keeps no learning record" in m]
        check(len(said) == 1, "%s: said once in the console: %s" % (how, said))
        page.call("Page.removeScriptToEvaluateOnNewDocument", identifier=added)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("part", choices=["sent", "waits", "kept", "unkept"])
    parser.add_argument("--engine", choices=["chromium", "firefox"], default="chromium")
    parser.add_argument("--site", required=True)
    parser.add_argument("--lrs-start", required=True)
    parser.add_argument("--lrs-dir", default=os.environ.get("MENSEKI_LRS_DIR", ""))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.lrs_dir, "node_modules", "xapi-statements", "package.json")):
        print("skipped: no learning record store installed (scripts/lrs.sh)")
        return 77
    site = Site(args.site)
    lrs = Lrs(args.lrs_start, args.lrs_dir)
    browser = start(args.engine)
    print("in %s" % browser.version)
    try:
        page = browser.first_page(1366, 768)
        if isinstance(page, Page):
            page.call("Network.enable")
        expected = globals()["part_" + args.part](browser, site, lrs, page) or (lambda error: False)
        time.sleep(0.5)   # what the last step logs
        errors = browser.errors()
        if any(expected(e) for e in errors):
            print("        the browser's own reports of the store being down: %d" % sum(map(expected, errors)))
        errors = [e for e in errors if not expected(e)]
        console_clean(errors)
    finally:
        browser.stop()
        site.stop()
        lrs.stop()
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
