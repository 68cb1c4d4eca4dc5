#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a Qt Test program of a sanitized build: tracer_retry.py PROGRAM [ARGS...]

LeakSanitizer's own tracer, which stops every thread for the leak check at
exit, now and then crashes while Qt WebEngine's threads wind down. That is a
fault of the sanitizer's runtime, not a finding about the program. When it
happens after every check of the run passed, the program is run once more,
and that run decides. A run with a failed check or a leak report is never
run again.
"""
import re
import subprocess
import sys

TRACER_CRASH = "LeakSanitizer has encountered a fatal error"
LEAK_REPORT = "detected memory leaks"


def tracer_crashed(output):
    """Whether a run's output ends in the tracer's crash, and in no leak report."""
    return TRACER_CRASH in output and LEAK_REPORT not in output


def all_passed(output):
    """Whether Qt Test's totals say every check of the run passed."""
    return re.search(r"^Totals: \d+ passed, 0 failed", output, re.M) is not None and "FAIL!" not in output


def run(argv):
    """One run: its status and output, the output passed on as it comes (a
    run that hangs until CTest's timeout still shows how far it got)."""
    output = []
    with subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT) as program:
        for line in program.stdout:
            text = line.decode(errors="replace")
            sys.stdout.write(text)
            sys.stdout.flush()
            output.append(text)
    return program.returncode, "".join(output)


def main(argv):
    status, output = run(argv)
    if status != 0 and all_passed(output) and tracer_crashed(output):
        print("# LeakSanitizer's tracer crashed at exit after every check passed; once more", flush=True)
        status, _ = run(argv)
    return status


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: tracer_retry.py PROGRAM [ARGS...]")
    sys.exit(main(sys.argv[1:]))
