#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""When tracer_retry.py runs a test program once more, and when it does not.

The program is this file with --fake: each run prints the next of the outputs
and exits with its status, counting its runs in a file.
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PASSED = "Totals: 41 passed, 0 failed, 0 skipped, 0 blacklisted, 5120ms\n"
FAILED = "FAIL!  : Browser::opens() 'shown' returned FALSE.\nTotals: 40 passed, 1 failed, 0 skipped\n"
TRACER = "Tracer caught signal 11\n==1==LeakSanitizer has encountered a fatal error.\n"
LEAK = "==1==ERROR: LeakSanitizer: detected memory leaks\n"


def fake(state, runs):
    count = int(open(state).read() or 0) if os.path.exists(state) else 0
    with open(state, "w") as f:
        f.write(str(count + 1))
    output, status = runs[min(count, len(runs) - 1)]
    sys.stdout.write(output)
    return status


class TracerRetry(unittest.TestCase):
    CASES = [
        # name, the runs' outputs and statuses, expected status, expected runs
        ("a clean run", [(PASSED, 0)], 0, 1),
        ("a failed check", [(FAILED, 1)], 1, 1),
        ("the tracer's crash after all passed, then a clean run", [(PASSED + TRACER, 1), (PASSED, 0)], 0, 2),
        ("the tracer's crash twice", [(PASSED + TRACER, 1)], 1, 2),
        ("the tracer's crash after a failed check", [(FAILED + TRACER, 1), (PASSED, 0)], 1, 1),
        ("a leak report", [(PASSED + LEAK + TRACER, 1), (PASSED, 0)], 1, 1),
        ("the crash but no totals (the program stopped early)", [(TRACER, 1), (PASSED, 0)], 1, 1),
    ]

    def test_cases(self):
        for name, runs, status, count in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                state = os.path.join(folder, "runs")
                result = subprocess.run([sys.executable, os.path.join(HERE, "tracer_retry.py"),
                                         sys.executable, __file__, "--fake", state, json.dumps(runs)],
                                        stdout=subprocess.PIPE, text=True)
                self.assertEqual(result.returncode, status, result.stdout)
                self.assertEqual(int(open(state).read()), count, result.stdout)
                # What each run printed reaches the test's log.
                self.assertIn(runs[0][0], result.stdout)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--fake"]:
        sys.exit(fake(sys.argv[2], json.loads(sys.argv[3])))
    unittest.main()
