# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web tests' checks: each printed as it is made, and the test's exit
# status from them.
failures = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    if not condition:
        failures.append(what)
    return condition


def console_clean(errors):
    """Checks that the browser logged no error, and shows each it did."""
    check(not errors, "nothing is logged as an error in the console")
    for text in sorted(set(errors), key=errors.index):
        print("        logged %d times: %s" % (errors.count(text), "\n            ".join(text.splitlines()[:4])))


def outcome():
    """The test's exit status: 1 when any check failed."""
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    return 0
