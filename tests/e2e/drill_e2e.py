#!/usr/bin/env python3
"""A whole drill on the real window, by mouse and by keyboard: choose the operators, answer
some of five exercises, and read the evaluation's colour.

    drill_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e

The exercises are random and X does not give their text away, so the answers typed are
guesses; the verdicts read from the window decide which evaluation colour is due.
"""

from harness.window import (BT_QUIT, BT_RESET, BT_SOLVE, BT_START, CB_ADDITION, CB_DIVISION,
                            CB_MULTIPLICATION, CB_SUBTRACTION, ED_EVALUATION, ED_OPERATION,
                            ED_QUESTION, LIME, RED, SCORE_OF_FIVE, YELLOW, DrillSteps, ProgramTest,
                            background, is_blank, is_enabled, main, shows_tick)

EXERCISES = 5


class DrillTest(DrillSteps, ProgramTest):
    def test_a_drill_of_five_exercises_ends_in_a_coloured_evaluation(self):
        program, window = self.start()
        first = window.snapshot(self.picture("0-start-state"))
        for box in (CB_ADDITION, CB_SUBTRACTION, CB_MULTIPLICATION, CB_DIVISION):
            self.assertTrue(shows_tick(first, box), f"{box} is not ticked at the start")
        self.assertFalse(is_enabled(first, BT_SOLVE))
        default_background = background(first, ED_EVALUATION)

        window.click_control(CB_SUBTRACTION)
        window.click_control(CB_DIVISION)
        chosen = window.wait_for(
            self.picture("1-operators-chosen"),
            lambda image: not shows_tick(image, CB_SUBTRACTION) and not shows_tick(image, CB_DIVISION),
            "Subtraction and Division unticked")
        self.assertTrue(shows_tick(chosen, CB_ADDITION))
        self.assertTrue(shows_tick(chosen, CB_MULTIPLICATION))

        verdicts = []
        window.click_control(BT_START)
        image = window.wait_for(
            self.picture("2-exercise-1"),
            lambda image: not is_blank(image, ED_OPERATION) and not is_blank(image, ED_QUESTION),
            "the first exercise and its number")
        # Ticks stay, but a running drill greys the boxes.
        self.assertFalse(shows_tick(image, CB_ADDITION))
        # Start puts the focus into edAnswer, so the answer is typed without a click there.
        window.type("0")
        window.click_control(BT_SOLVE)
        image, said = self.solved(window, "3-verdict-1")
        verdicts.append(said)

        # After a verdict the focus is on Next: Space presses it; Tab leads from edAnswer to Solve.
        window.key("space")
        image = self.next_exercise(window, image, "4-exercise-2")
        window.type("1+i")
        window.key("Tab", "space")
        image, said = self.solved(window, "5-verdict-2")
        verdicts.append(said)

        window.click_control(BT_START)
        image = self.next_exercise(window, image, "6-exercise-3")

        window.click_control(BT_START)
        image = self.next_exercise(window, image, "7-exercise-4")
        window.type("-2,5+3i")
        window.click_control(BT_SOLVE)
        image, said = self.solved(window, "8-verdict-4")
        verdicts.append(said)

        window.key("Return")
        image = self.next_exercise(window, image, "9-exercise-5")

        window.click_control(BT_RESET)
        image = window.wait_for(
            self.picture("10-evaluation"),
            lambda image: background(image, ED_EVALUATION) != default_background,
            "edEvaluation's background coloured")
        self.assertIn(background(image, ED_EVALUATION), (RED, YELLOW, LIME))
        self.assertEqual(background(image, ED_EVALUATION),
                         SCORE_OF_FIVE[verdicts.count("right")][1],
                         f"verdicts {verdicts} of {EXERCISES} exercises")
        self.assertFalse(is_blank(image, ED_EVALUATION), "no score written")
        # Back in the start state: the boxes are enabled again with the ticks as chosen.
        self.assertTrue(shows_tick(image, CB_ADDITION))
        self.assertFalse(shows_tick(image, CB_SUBTRACTION))
        self.assertTrue(is_blank(image, ED_OPERATION))

        window.click_control(BT_QUIT)
        self.assertEndsCleanly(program)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
