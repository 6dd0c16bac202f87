#!/usr/bin/env python3
"""A class's results on the teacher's desktop: three pupils' results files of an assignment,
written by tools/class_results with the program's own results writer and answer checker, or by
three pupils doing the assignment in the real program, each in a home of their own, and then
`velmora --class-review FOLDER` shows one row a pupil, read through a pyatspi client on a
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
from harness.x11 import Program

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
        self.assert_review_shows_the_pupils(PUPILS)

    def test_three_pupils_at_their_own_desks(self):
        # The folder the assignment names, relative to the assignment file, as a class folder.
        self.assignment.write_text(ASSIGNMENT + "results = class\n", encoding="utf-8")
        # Each pupil answers the exercises in a way of their own: some right, some not. The names
        # are typed through xdotool, which has no key for letters beyond the keyboard's map.
        answers = {"Ann": ["1"] * 6, "Ben": ["2", "0", "-1", "3", "1", "2"], "Cleo": ["0"] * 6}
        for pupil, typed in answers.items():
            home = self.scratch / "homes" / pupil
            environment = {**self.server.environment(), "HOME": str(home), "LANGUAGE": "en", "LC_ALL": "C.UTF-8",
                           "XDG_CONFIG_HOME": str(home / ".config"), "XDG_DATA_HOME": str(home / ".local" / "share")}
            with Program(self.server, self.program, self.files_dir() / pupil, ["--assignment", self.assignment],
                         environment) as program:
                name = program.window("Your name")
                name.type(pupil)
                name.key("Return")
                window = program.window(TITLE)
                for answer in typed:
                    # Checked, then Next has the keyboard: the keys are taken in the order they come.
                    window.type(answer)
                    window.key("Return")
                    window.key("Return")
                wait_until(lambda: "velmora: results written to " in program.stderr(), f"{pupil}'s results written")
                window.request_close()
                self.assertEndsCleanly(program)
        self.assert_review_shows_the_pupils(list(answers))

    def assert_review_shows_the_pupils(self, pupils):
        files = sorted(self.folder.glob("*.velmora-results"))
        right = {}
        for file in files:
            lines = file.read_text(encoding="utf-8").splitlines()
            pupil = next(line.split(" = ", 1)[1] for line in lines if line.startswith("pupil = "))
            right[pupil] = sum(line.split("\t")[6] == "right" for line in lines if line.startswith("exercise = "))
        self.assertEqual(sorted(right), sorted(pupils))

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
