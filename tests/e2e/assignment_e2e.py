#!/usr/bin/env python3
"""An assignment done in the real program: the pupil's name asked in a window of its own, the
answers taken, and at the end the results file in the folder the assignment names, relative to
the assignment file; a folder that cannot take it keeps the results, which the next start of an
assignment writes once the folder can.

    assignment_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

import pathlib
import shutil
import tempfile
import time

from harness.window import ProgramTest, main
from harness.x11 import Program

TITLE = "Week 3: products"
ASSIGNMENT = f"""format = 1
title = {TITLE}
seed = 2027
skills = cartesian.real-part:1
exercises = 2
feedback = end
results = ../class 3b
"""


def wait_until(condition, what, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError(f"not within {timeout} s: {what}")


def results_in(folder):
    return sorted(folder.glob("*.velmora-results")) if folder.is_dir() else []


class AssignmentTest(ProgramTest):
    def setUp(self):
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="velmora-assignment-"))
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        (self.scratch / "week3").mkdir()
        self.assignment = self.scratch / "week3" / "homework.velmora"
        self.assignment.write_text(ASSIGNMENT, encoding="utf-8")
        self.folder = self.scratch / "class 3b"
        self.pending = pathlib.Path(self.server.session_environment()["XDG_DATA_HOME"]) / "velmora" / "pending"

    def do_the_assignment(self, program):
        name = program.window("Your name")
        name.type("Ann")
        name.key("Return")
        window = program.window(TITLE)
        for _ in range(2):
            # Taken without a verdict, and the keyboard on Next, where Return goes on: the
            # program takes the keys in the order they come.
            window.type("1")
            window.key("Return")
            window.key("Return")

    def test_results_go_to_the_folder_the_assignment_names(self):
        with Program(self.server, self.program, self.files_dir(), ["--assignment", self.assignment]) as program:
            self.do_the_assignment(program)
            written = wait_until(lambda: results_in(self.folder), f"a results file in {self.folder}")
            self.assertEqual(len(written), 1)
            self.assertTrue(written[0].name.startswith("week-3-products-ann-"), written[0].name)
            lines = written[0].read_text(encoding="utf-8").splitlines()
            self.assertEqual(lines[0], "velmora-results = 1")
            self.assertIn("pupil = Ann", lines)
            self.assertIn(f"title = {TITLE}", lines)
            self.assertEqual(sum(line.startswith("exercise = ") for line in lines), 2)
            self.assertTrue(lines[-1].startswith("end = sha256:"), lines[-1])
            wait_until(lambda: f"velmora: results written to {written[0]}" in program.stderr(), "the line on stderr")

    def test_results_a_folder_refuses_are_written_at_the_next_start(self):
        # A file where the folder should be refuses root too.
        self.folder.write_text("in the way", encoding="utf-8")
        with Program(self.server, self.program, self.files_dir(), ["--assignment", self.assignment]) as program:
            self.do_the_assignment(program)
            wait_until(lambda: f"velmora: cannot write the results to {self.folder}: " in program.stderr(),
                       "the refusal on stderr")
            kept = wait_until(lambda: sorted(self.pending.glob("*")), f"results kept in {self.pending}")
            self.assertEqual(len(kept), 1)
        self.folder.unlink()
        with Program(self.server, self.program, self.files_dir(), ["--assignment", self.assignment]) as program:
            # Sent as the assignment starts, before anything is answered.
            program.window("Your name")
            written = wait_until(lambda: results_in(self.folder), f"the kept results in {self.folder}")
            self.assertEqual(len(written), 1)
            self.assertIn("pupil = Ann", written[0].read_text(encoding="utf-8").splitlines())
            self.assertEqual(sorted(self.pending.glob("*")), [])


if __name__ == "__main__":
    main(__doc__)
