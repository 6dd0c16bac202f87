#!/usr/bin/env python3
"""A class's results on the teacher's desktop: three pupils' results files of an assignment,
written by tools/class_results with the program's own results writer and answer checker, and
then `velmora --class-review FOLDER` shows one row a pupil, read through a pyatspi client on a
private AT-SPI bus, each pupil's right answers as the pupil's own results file counts them.

    class_review_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e \\
        --class-results build/tools/class_results
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

from harness.atspi import AccessibilityBus
from harness.window import ProgramTest, main

TITLE = "Week 3: real parts"
ASSIGNMENT = f"""format = 1
title = {TITLE}
seed = 2027
skills = cartesian.real-part:1, cartesian.multiply:1
exercises = 6
"""
PUPILS = ["Ann", "Ben", "Cleo Ö"]
CLASS_RESULTS = None


def wait_until(condition, what, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError(f"not within {timeout} s: {what}")


def descendants(accessible):
    """Every object under `accessible`, depth first."""
    accessible.clear_cache()
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def read_table(accessible):
    """The headings and the rows of a table as a screen reader reads them."""
    with warnings.catch_warnings():
        # pyatspi calls names that its own Atspi has deprecated.
        warnings.simplefilter("ignore", DeprecationWarning)
        table = accessible.queryTable()
        headings = [table.getColumnHeader(column).name for column in range(table.nColumns)]
        rows = [[table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
                for row in range(table.nRows)]
    return headings, rows


class ClassReviewTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.server))

    def setUp(self):
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="velmora-class-"))
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.assignment = self.scratch / "homework.velmora"
        self.assignment.write_text(ASSIGNMENT, encoding="utf-8")
        self.folder = self.scratch / "class"
        self.folder.mkdir()

    def test_three_pupils_results_show_as_three_rows(self):
        subprocess.run([CLASS_RESULTS, self.assignment, self.folder, *PUPILS], check=True, timeout=30)
        files = sorted(self.folder.glob("*.velmora-results"))
        right = {}
        for file in files:
            lines = file.read_text(encoding="utf-8").splitlines()
            pupil = next(line.split(" = ", 1)[1] for line in lines if line.startswith("pupil = "))
            right[pupil] = sum(line.split("\t")[6] == "right" for line in lines if line.startswith("exercise = "))
        self.assertEqual(sorted(right), sorted(PUPILS))

        program = self.enterContext(self.bus.program(self.program, self.files_dir(),
                                                     ["--class-review", self.folder, "--assignment", self.assignment],
                                                     LANGUAGE="en", LC_ALL="C.UTF-8"))
        window = program.window("Class review")
        application = self.bus.application(program.pid)
        tables = wait_until(lambda: {child.name: child for child in descendants(application.accessible)
                                     if child.getRoleName() == "table"}, "the review's tables")
        headings, rows = read_table(tables["Pupils"])
        self.assertEqual(headings[:3], ["Pupil", "Right", "Exercises"])
        self.assertEqual(sorted((row[0], int(row[1]), int(row[2])) for row in rows),
                         sorted((pupil, count, 6) for pupil, count in right.items()))
        labels = [child.name for child in descendants(application.accessible) if child.getRoleName() == "label"]
        self.assertIn(f"{TITLE} (seed 2027)", labels)
        self.assertIn("Pupils: 3. Files left out: 0.", labels)
        window.key("Escape")
        self.assertEndsCleanly(program)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--class-results", required=True)
    known, sys.argv[1:] = parser.parse_known_args()
    CLASS_RESULTS = known.class_results
    main(__doc__.splitlines()[0])
