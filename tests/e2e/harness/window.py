"""The program's window as the end-to-end scripts see it: where it and its controls stand, what
their pixels show, what a screen reader reads of them, and a test case that runs the program on
a private X server.

Every *_e2e.py script takes --program, the binary, and --output-dir, where pictures and the
program's standard error go; other arguments go to unittest.
"""

import argparse
import pathlib
import sys
import unittest

from .x11 import Program, XServer

TITLE = "Velmora"
# Where the window stands on the screen and its controls in its client area: left, top, width,
# height. Clicks go to these places relative to wherever the window really is.
WINDOW = (238, 149, 582, 297)
CB_ADDITION = (9, 80, 89, 27)
CB_SUBTRACTION = (149, 80, 112, 27)
CB_MULTIPLICATION = (312, 80, 128, 27)
CB_DIVISION = (491, 80, 83, 27)
ED_OPERATION = (10, 160, 150, 31)
ED_QUESTION = (168, 160, 264, 31)
ED_ANSWER = (440, 160, 134, 31)
ED_EVALUATION = (9, 200, 565, 31)
BT_START = (9, 256, 85, 35)
BT_SOLVE = (120, 256, 85, 35)
BT_RESET = (232, 256, 85, 35)
BT_QUIT = (489, 256, 85, 35)

RED = (0xFF, 0x00, 0x00)
YELLOW = (0xFF, 0xFF, 0x00)
LIME = (0x00, 0xFF, 0x00)
# Pixels of a verdict's text in its own colour, well below what either sentence paints.
VERDICT_PIXELS = 100
EXIT_TIMEOUT = 5

# The window's children as AT-SPI gives them: role and accessible name, in creation order.
CONTROLS = [
    ("label", "Complex numbers basic operations."),
    ("label", "Operators:"),
    ("check box", "Addition"),
    ("check box", "Subtraction"),
    ("check box", "Multiplication"),
    ("check box", "Division"),
    ("push button", "Start"),
    ("push button", "Solve"),
    ("push button", "Eval/Reset"),
    ("push button", "Quit"),
    ("text", "Exercise"),
    ("text", "Your answer"),
    ("text", "Evaluation"),
    ("text", "Exercise number"),
    ("label", 'Please, enter result as "a+bi" resp. "a-bi" (with 3 significant decimal digits)'),
]
# The names above are the English window's, whatever language the desktop speaks.
ENGLISH = {"LANGUAGE": "", "LC_ALL": "C.UTF-8"}
# No exercise has a result with a real part this far out.
WRONG_ANSWER = "999"
WRONG = "False! Correct solution is: "
# The text form of a complex number, in ASCII alone: "3", "-2.5+0.333i", "4i", "-i".
NUMBER = r"[0-9]+(?:\.[0-9]+)?"
COMPLEX = rf"(?:-?{NUMBER}(?:[+-](?:{NUMBER})?i)?|-?(?:{NUMBER})?i)"


def inside(control, inset=3):
    """The part of a control clear of its frame."""
    left, top, width, height = control
    return (left + inset, top + inset, width - 2 * inset, height - 2 * inset)


def _is_dark(colour):
    return max(colour) < 0x40


def shows_tick(image, box):
    """Whether a check box shows a black tick: ticked and enabled (a greyed tick is not black)."""
    left, top, _, height = box
    indicator = (left, top, 16, height)
    return any(_is_dark(colour) for colour in image.colours(indicator))


def is_enabled(image, button):
    """Whether a button's caption is drawn in black rather than greyed."""
    return any(_is_dark(colour) for colour in image.colours(inside(button)))


def is_blank(image, edit):
    """Whether an edit shows nothing but its background: no text and no cursor."""
    return len(image.colours(inside(edit))) == 1


def background(image, edit):
    """An edit's background colour: the one most of its inside has."""
    return image.colours(inside(edit)).most_common(1)[0][0]


def verdict(image):
    """"right" for lime text in edEvaluation, "wrong" for red text, None for neither."""
    colours = image.colours(inside(ED_EVALUATION))
    if background(image, ED_EVALUATION) in (RED, YELLOW, LIME):
        return None
    if colours[LIME] >= VERDICT_PIXELS:
        return "right"
    if colours[RED] >= VERDICT_PIXELS:
        return "wrong"
    return None


# The score of a drill of five exercises by its right answers, as the window shows it: the
# percentage and the evaluation's background. Five exercises never score in yellow.
SCORE_OF_FIVE = {
    0: (0, RED),
    1: (20, RED),
    2: (40, RED),
    3: (60, LIME),
    4: (80, LIME),
    5: (100, LIME),
}


class DrillSteps:
    """The steps of a drill as a ProgramTest waits for them, each photographed under its name."""

    def picture(self, step):
        return self.files_dir() / f"{step}.png"

    def next_exercise(self, window, before, step):
        """Waits for a new exercise after a press of Next: a new number, no verdict."""
        operation = before.region(inside(ED_OPERATION))
        return window.wait_for(
            self.picture(step),
            lambda image: image.region(inside(ED_OPERATION)) != operation
            and is_blank(image, ED_EVALUATION) and is_enabled(image, BT_SOLVE),
            f"{step}: a new exercise number and an empty evaluation")

    def solved(self, window, step):
        """Waits for the verdict after a press of Solve and returns it."""
        image = window.wait_for(
            self.picture(step),
            lambda image: verdict(image) is not None and not is_enabled(image, BT_SOLVE),
            f"{step}: a red or lime verdict and Solve greyed")
        self.assertFalse(is_blank(image, ED_ANSWER), f"{step}: the typed answer has gone")
        return image, verdict(image)


class ProgramTest(unittest.TestCase):
    """Runs the program on an X server of the test class's own."""

    program = None
    output_dir = None

    @classmethod
    def setUpClass(cls):
        cls.server = cls.enterClassContext(XServer())

    def start(self):
        program = self.enterContext(Program(self.server, self.program, self.files_dir()))
        window = program.window(TITLE)
        return program, window

    def files_dir(self):
        """Where this test's pictures and the program's standard error go."""
        return self.output_dir / self._testMethodName

    def assertEndsCleanly(self, program):
        status = program.wait(EXIT_TIMEOUT)
        self.assertIsNotNone(status, f"still running {EXIT_TIMEOUT} s after closing")
        self.assertEqual(status, 0, f"exit status {status}; stderr:\n{program.stderr()}")


def main(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, type=pathlib.Path)
    parser.add_argument("--output-dir", required=True, type=pathlib.Path)
    arguments, rest = parser.parse_known_args()
    ProgramTest.program = arguments.program.resolve()
    ProgramTest.output_dir = arguments.output_dir.resolve()
    ProgramTest.output_dir.mkdir(parents=True, exist_ok=True)
    unittest.main(module="__main__", argv=[sys.argv[0], *rest], verbosity=2)
