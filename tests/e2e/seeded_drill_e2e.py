#!/usr/bin/env python3
"""The real program started as a class starts it, --seed and --operators, read through a pyatspi
client on a private AT-SPI bus: the boxes ticked as asked, and two runs with the same seed give
the same first ten exercises and solutions, while another seed gives others.

    seeded_drill_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

from harness.atspi import AccessibilityBus
from harness.window import ENGLISH, TITLE, WRONG, WRONG_ANSWER, ProgramTest, main

EXERCISES = 10
# Multiplication and division alone, by their characters and by their names.
CLASS = ["--operators", "x:"]
CLASS_BY_NAME = ["--operators", "Multiplication,division"]
BOXES = ("Addition", "Subtraction", "Multiplication", "Division")
TICKED = {"Addition": False, "Subtraction": False, "Multiplication": True, "Division": True}
EXERCISE_OF_THE_CLASS = r"^\(-?\d+[+-]\d*i\) [x:] \(-?\d+[+-]\d*i\) = \?$"


class SeededDrillTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.server))

    def drill(self, run, arguments):
        """Starts the program with the arguments and answers its first exercises wrongly, each with
        Return, Next with Space: the exercises and the solutions their verdicts show, in order."""
        with self.bus.program(self.program, self.files_dir() / run, arguments=arguments, **ENGLISH) as program:
            window = program.window(TITLE)
            application = self.bus.application(program.pid)
            controls = application.controls()
            self.assertEqual({box: controls.named(box, "check box").checked for box in BOXES}, TICKED, run)

            drawn = []
            window.key("space")
            for number in range(1, EXERCISES + 1):
                controls = application.wait_for(
                    lambda controls: controls.named("Exercise number").text == f"Operation {number}"
                    and controls.named("Evaluation").text == "" and controls.focused().name == "Your answer",
                    f"{run}: exercise {number}, the focus in the answer")
                exercise = controls.named("Exercise").text
                self.assertRegex(exercise, EXERCISE_OF_THE_CLASS, run)
                window.type(WRONG_ANSWER)
                window.key("Return")
                controls = application.wait_for(
                    lambda controls: controls.named("Evaluation").text.startswith(WRONG)
                    and controls.focused().name == "Next",
                    f"{run}: the verdict on exercise {number}, the focus on Next")
                drawn.append((exercise, controls.named("Evaluation").text[len(WRONG):]))
                window.key("space")
            window.key("ctrl+q")
            self.assertEndsCleanly(program)
        (self.files_dir() / f"{run}.txt").write_text("".join(f"{q}  {s}\n" for q, s in drawn))
        return drawn

    def test_the_same_seed_gives_the_same_exercises(self):
        first = self.drill("first", ["--seed", "2026", *CLASS])
        second = self.drill("second", [*CLASS_BY_NAME, "--seed=2026"])
        self.assertEqual(second, first)
        # A solution as the verdict writes it, and more than one exercise in ten: the runs agree
        # on what a drill shows, not on something that stands still.
        for _, solution in first:
            self.assertRegex(solution, r"^-?\d+(\.\d+)?([+-](\d+(\.\d+)?)?i)?$|^-?(\d+(\.\d+)?)?i$")
        self.assertGreater(len(set(first)), 1)
        self.assertNotEqual(self.drill("another seed", ["--seed", "2027", *CLASS]), first)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
