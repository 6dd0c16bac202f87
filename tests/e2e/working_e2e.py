#!/usr/bin/env python3
"""The real program's Working window as a screen reader meets it, through a pyatspi client on a
private AT-SPI bus: F1 opens it as a frame of its own with the keyboard in the text of the
working, which holds the verdict, the reading and the steps; the plane describes its points in
words; Escape gives the keyboard back to the drill window's button that had it.

    working_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

from harness.atspi import AccessibilityBus
from harness.window import ENGLISH, TITLE, WRONG_ANSWER, ProgramTest, main


class WorkingTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.server))

    def test_f1_opens_the_working_with_the_keyboard_and_escape_returns_it(self):
        program = self.enterContext(self.bus.program(self.program, self.files_dir(), **ENGLISH))
        window = program.window(TITLE)
        application = self.bus.application(program.pid)
        window.key("space")
        application.wait_for(lambda controls: controls.focused() is not None
                             and controls.focused().name == "Your answer", "the focus in the answer")
        window.type(WRONG_ANSWER)
        window.key("Return")
        application.wait_for(lambda controls: controls.focused() is not None
                             and controls.focused().name == "Next", "the verdict, the focus on Next")

        window.key("F1")
        seen = application.wait_for_frames(
            lambda seen: "Working" in seen and seen["Working"].focused() is not None,
            "the Working window with the keyboard in it")
        working = seen["Working"]
        focused = working.focused()
        # Its name tells the exercise, its text the working in words, a line for each line shown.
        self.assertEqual(focused.role, "text")
        self.assertTrue(focused.name.startswith("Working of exercise 1, "), focused.name)
        self.assertTrue(focused.text.startswith(f"Your answer {WRONG_ANSWER} is wrong.\n"), focused.text)
        self.assertIn("Real part, read as 999, which is 999 to three decimals, the correct part is", focused.text)
        self.assertIn("\nSteps,\n", focused.text)
        self.assertRegex(focused.text, r"^[^-+():;=/²]+$", "a sign left for the synthesiser")
        plane = working.named("Complex plane")
        self.assertEqual(plane.role, "image")
        self.assertIn("your answer is 999, real part 999, imaginary part 0.", plane.description)

        # To the window that has the keyboard, as a user's key goes: window.key would focus the drill.
        window.server.run("xdotool", "key", "Escape")
        application.wait_for_frames(
            lambda seen: "Working" not in seen and seen[TITLE].focused() is not None
            and seen[TITLE].focused().name == "Next", "the Working window closed, the keyboard back on Next")
        window.key("ctrl+q")
        self.assertEndsCleanly(program)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
