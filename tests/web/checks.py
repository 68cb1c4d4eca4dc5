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


def outcome():
    """The test's exit status: 1 when any check failed."""
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    return 0
