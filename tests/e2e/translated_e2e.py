#!/usr/bin/env python3
"""The real program in the desktop's language, read through a pyatspi client on a private AT-SPI
bus: the German catalogue's captions when LANGUAGE asks for German, the English ones on a plain C
locale, and the numbers of an exercise and its verdict in ASCII digits with a point in either.

    translated_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

import contextlib
import re

from harness.atspi import AccessibilityBus
from harness.catalogue import CODE, LAYOUT, english, german
from harness.window import COMPLEX, CONTROLS, TITLE, WRONG_ANSWER, ProgramTest, main

# German by LANGUAGE alone, with the numbers of a German locale, in which Qt's system locale
# writes a decimal comma.
GERMAN = {"LANGUAGE": "de", "LC_ALL": None, "LC_MESSAGES": None, "LC_NUMERIC": "de_DE.UTF-8", "LANG": "C.UTF-8"}
ENGLISH = {"LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None, "LANG": "C"}

# Division alone is ticked, whose results mostly have decimals.
DIVISION_EXERCISE = rf"\({COMPLEX}\) : \({COMPLEX}\) = \?"


# Each language: its environment, and the caption the window shows for a text of the catalogue.
LANGUAGES = [("German", GERMAN, german), ("English", ENGLISH, english)]


def opening_controls(caption):
    """The window's children at start, role and name: Start's caption comes from the code."""
    return [(role, caption(CODE if name == "Start" else LAYOUT, name)) for role, name in CONTROLS]


class TranslatedTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.server))

    @contextlib.contextmanager
    def started(self, language, environment):
        """A subtest with the program started in the language: the program, its window and its
        application on the bus. The program has ended when the block ends, as windows are found
        by their title."""
        with self.subTest(language=language), \
                self.bus.program(self.program, self.files_dir() / language, **environment) as program:
            yield program, program.window(TITLE), self.bus.application(program.pid)

    def test_the_window_opens_with_the_captions_of_the_desktops_language(self):
        # A catalogue that left every caption checked as it is could not tell German from English.
        self.assertNotEqual(opening_controls(german), opening_controls(english))
        for language, environment, caption in LANGUAGES:
            with self.started(language, environment) as (program, window, application):
                self.assertEqual([(control.role, control.name) for control in application.controls()],
                                 opening_controls(caption))
                window.request_close()
                self.assertEndsCleanly(program)

    def test_a_drill_writes_its_numbers_in_ascii_with_a_point(self):
        for language, environment, caption in LANGUAGES:
            with self.started(language, environment) as (program, window, application):
                exercise, number, evaluation = (caption(LAYOUT, name)
                                                for name in ("Exercise", "Exercise number", "Evaluation"))
                # The operators' keys are the same in every language.
                window.key("alt+a", "alt+s", "alt+m", "space")
                controls = application.wait_for(lambda controls: controls.named(exercise).text.endswith(" = ?"),
                                                "an exercise")
                self.assertRegex(controls.named(exercise).text, "^" + DIVISION_EXERCISE + "$")
                self.assertEqual(controls.named(number).text, caption(CODE, "Operation ") + "1")
                self.assertIn(("push button", caption(CODE, "Next")),
                              [(control.role, control.name) for control in controls])

                window.type(WRONG_ANSWER)
                window.key("Return")
                controls = application.wait_for(lambda controls: controls.named(evaluation).text != "", "a verdict")
                wrong = caption(CODE, "False! Correct solution is: ")
                self.assertRegex(controls.named(evaluation).text, "^" + re.escape(wrong) + COMPLEX + "$")

                window.key("ctrl+q")
                self.assertEndsCleanly(program)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
