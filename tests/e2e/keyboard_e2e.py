#!/usr/bin/env python3
"""A whole drill on the real window by the keyboard alone, without a single mouse event: choose
the operators by their keys, Start, answer with Return and keypad Enter, go back into the answer
by its key, skip an exercise, evaluate, quit.

    keyboard_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e

The answers are guesses, as X does not give the exercises away; the verdicts read from the
window decide which evaluation colour is due.
"""

from harness.window import (CB_ADDITION, CB_DIVISION, CB_MULTIPLICATION, CB_SUBTRACTION, ED_ANSWER,
                            ED_EVALUATION, ED_OPERATION, ED_QUESTION, SCORE_OF_FIVE, DrillSteps,
                            ProgramTest, background, inside, is_blank, main, shows_tick)

EXERCISES = 5


class KeyboardDrillTest(DrillSteps, ProgramTest):
    def test_a_drill_by_keys_alone_ends_in_a_coloured_evaluation(self):
        program, window = self.start()
        first = window.snapshot(self.picture("0-start-state"))
        default_background = background(first, ED_EVALUATION)

        window.key("alt+s", "alt+d")
        chosen = window.wait_for(
            self.picture("1-operators-chosen"),
            lambda image: not shows_tick(image, CB_SUBTRACTION) and not shows_tick(image, CB_DIVISION),
            "Subtraction and Division unticked by Alt+S and Alt+D")
        self.assertTrue(shows_tick(chosen, CB_ADDITION))
        self.assertTrue(shows_tick(chosen, CB_MULTIPLICATION))

        verdicts = []
        # The boxes' keys leave the focus on Start, the first tab stop, where Space presses it.
        window.key("space")
        image = window.wait_for(
            self.picture("2-exercise-1"),
            lambda image: not is_blank(image, ED_OPERATION) and not is_blank(image, ED_QUESTION),
            "the first exercise and its number")
        window.type("0")
        window.key("Return")
        image, said = self.solved(window, "3-verdict-1")
        verdicts.append(said)

        window.key("space")
        image = self.next_exercise(window, image, "4-exercise-2")
        window.type("1+i")
        window.key("KP_Enter")
        image, said = self.solved(window, "5-verdict-2")
        verdicts.append(said)

        window.key("Return")
        image = self.next_exercise(window, image, "6-exercise-3")
        # Off to Solve by Tab, back into the answer by Alt+R, which selects it to be typed over.
        window.type("5")
        window.key("Tab")
        on_solve = window.snapshot(self.picture("7-on-solve")).region(inside(ED_ANSWER))
        window.key("alt+r")
        window.type("-2,5+3i")
        window.wait_for(self.picture("7-answer-retyped"),
                        lambda image: image.region(inside(ED_ANSWER)) != on_solve,
                        "the answer typed over after Alt+R")
        window.key("Return")
        image, said = self.solved(window, "8-verdict-3")
        verdicts.append(said)

        window.key("space")
        image = self.next_exercise(window, image, "9-exercise-4")
        # Skipped: back from the answer to Next by Shift+Tab.
        window.key("shift+Tab", "space")
        image = self.next_exercise(window, image, "10-exercise-5")
        window.type("i")
        window.key("Return")
        image, said = self.solved(window, "11-verdict-5")
        verdicts.append(said)

        window.key("alt+e")
        image = window.wait_for(
            self.picture("12-evaluation"),
            lambda image: background(image, ED_EVALUATION) != default_background,
            "edEvaluation's background coloured by Alt+E")
        self.assertEqual(background(image, ED_EVALUATION),
                         SCORE_OF_FIVE[verdicts.count("right")][1],
                         f"verdicts {verdicts} of {EXERCISES} exercises")
        self.assertTrue(shows_tick(image, CB_ADDITION))
        self.assertFalse(shows_tick(image, CB_SUBTRACTION))
        self.assertTrue(is_blank(image, ED_OPERATION))

        window.key("ctrl+q")
        self.assertEndsCleanly(program)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
