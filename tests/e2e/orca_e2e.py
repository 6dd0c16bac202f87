#!/usr/bin/env python3
"""The real program heard through Debian's screen reader, Orca, run headless: a drill of five
exercises and a second one, by the keyboard alone, in English and in German, checked against
the "SPEECH OUTPUT" lines of Orca's debug log.

    orca_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e

With Orca's default settings and no review command, the pupil hears at Start and at every Next
the exercise's number and the exercise in words, and the answer field; after Return the
verdict, with the solution in words; after Eval/Reset (Alt+E) the score, or that the drill
starts afresh, and the name Start; after an operator key the box's name and new state; and no
message twice. The answers are worked out from what Orca said of the exercise.
"""

import re

from orca_session import ScreenReader
from translated_e2e import english, german
from velmora_window import TITLE, ProgramTest, main

# The contexts of the catalogue: the stored layout's texts, the window's code, the spoken words.
LAYOUT = "TForm1"
CODE = "velmora::TForm1"
SPOKEN = "velmora::SpokenDrill"
# Always wrong: no result has a part this far out.
WRONG = "999"
# Division is unticked for the first drill, so that every result is whole and worked out exactly.
EXACT_OPERATORS = {"plus", "minus", "times"}


class Language:
    """The window's texts and spoken words in one language, as its catalogue has them."""

    def __init__(self, name, environment, translate):
        self.name = name
        self.environment = environment
        self.tr = translate
        self.words = {word: translate(SPOKEN, word)
                      for word in ("plus", "minus", "times", "divided by", "i", "point")}
        self.operators = {self.words[word]: word for word in ("plus", "minus", "times", "divided by")}

    def exercise(self, number):
        return self.tr(SPOKEN, "Exercise %1: %2").replace("%1", str(number)).split("%2")[0]

    def number_words(self, value):
        """A whole complex number as the window says it: "43 minus 74 i"."""
        re_part, im_part = value
        words = []
        if re_part or not im_part:
            words.append(("" if re_part >= 0 else self.words["minus"] + " ") + str(abs(re_part)))
        if im_part:
            sign = self.words["plus"] if im_part > 0 else self.words["minus"]
            magnitude = "" if abs(im_part) == 1 else str(abs(im_part)) + " "
            words.append(((sign + " ") if words or im_part < 0 else "") + magnitude + self.words["i"])
        return " ".join(words)

    def operand(self, words):
        """An operand said in words, such as "minus 20 minus 3 i", as (real, imaginary)."""
        tokens = words.split()
        value = [0, 0]
        sign, magnitude = 1, None
        for token in tokens + ["+"]:
            if token in (self.words["plus"], self.words["minus"], "+"):
                if magnitude is not None:
                    value[0] += sign * magnitude
                sign, magnitude = (-1 if token == self.words["minus"] else 1), None
            elif token == self.words["i"]:
                value[1] += sign * (1 if magnitude is None else magnitude)
                magnitude = None
            else:
                magnitude = int(token)
        return tuple(value)

    def solve(self, heard):
        """The whole result of an exercise said as "4 minus 6 i, minus, minus 20 minus 3 i"."""
        left, operator, right = (part.strip() for part in heard.split(","))
        (a, b), (c, d) = self.operand(left), self.operand(right)
        kind = self.operators[operator]
        if kind == "plus":
            return a + c, b + d
        if kind == "minus":
            return a - c, b - d
        assert kind == "times", f"{heard!r}: only whole results are worked out"
        return a * c - b * d, a * d + b * c


def typed(value):
    """A whole complex number as a pupil types it: "43-74i", "-5+0i"."""
    return f"{value[0]}{value[1]:+d}i"


ENGLISH = Language("English", {"LANGUAGE": "", "LC_ALL": "C.UTF-8"}, english)
GERMAN = Language("German", {"LANGUAGE": "de", "LC_ALL": None, "LC_MESSAGES": None, "LANG": "C.UTF-8"}, german)


def is_key_echo(utterance):
    # Orca echoes a key by its name and a blank: "space ", "left alt ", "9 ".
    return utterance.endswith(" ")


def message(utterance):
    # Orca ends a message that lacks a full stop with one.
    return utterance.rstrip(".")


class OrcaTest(ProgramTest):
    def hear_drill(self, language, orca_language):
        tr = language.tr
        log_dir = self.files_dir()
        reader = self.enterContext(ScreenReader(self.server, log_dir, orca_language))
        program = self.enterContext(reader.program(self.program, log_dir, **language.environment))
        window = program.window(TITLE)
        start, next_caption = tr(LAYOUT, "Start"), tr(CODE, "Next")
        answer_name = tr(LAYOUT, "Your answer")
        reader.wait_to_say(0, lambda said: any(u.startswith(start) for u in said), "Start as the window opens")

        steps = []  # (what, where the utterances after the step's key begin)

        def press(what, *keys, text=None, expect=None, description=""):
            since = reader.mark()
            if text is not None:
                window.type(text)
            else:
                window.key(*keys)
            said = reader.wait_to_say(since, expect, description) if expect else None
            steps.append((what, since))
            return said

        division = tr(LAYOUT, "Division")
        unticked = tr(SPOKEN, "%1, not checked").replace("%1", division)
        ticked = tr(SPOKEN, "%1, checked").replace("%1", division)

        def says(text):
            return lambda said: any(message(u).endswith(text) for u in said)

        # An operator key, the focus staying on Start.
        press("Alt+D", "alt+d", expect=says(unticked), description=f"{unticked!r}")

        expected_right = 0
        for number in range(1, 6):
            prefix = language.exercise(number)
            said = press(f"exercise {number}", "space",
                         expect=lambda said: any(message(u).startswith(prefix) for u in said)
                         and any(u.startswith(answer_name) for u in said),
                         description=f"{prefix!r} and the answer field")
            heard = next(message(u) for u in said if message(u).startswith(prefix))[len(prefix):]
            solution = language.solve(heard)
            right = number % 2 == 0 or number == 5
            expected_right += right
            press(f"answer {number}", text=typed(solution) if right else WRONG)
            verdict = (tr(CODE, "Your solution is correct!") if right
                       else tr(CODE, "False! Correct solution is: ") + language.number_words(solution))
            press(f"verdict {number}", "Return", expect=lambda said: any(message(u) == message(verdict) for u in said)
                  and any(u.startswith(next_caption) for u in said), description=f"{verdict!r} and {next_caption}")

        percent = expected_right * 100 // 5
        score = (tr(SPOKEN, "Correct answers: %1 of %2; success: %3 percent.")
                 .replace("%1", str(expected_right)).replace("%2", "5").replace("%3", str(percent))
                 + " " + tr(SPOKEN, "%1 begins a new drill.").replace("%1", start))
        press("Alt+E", "alt+e", expect=says(message(score)), description=f"{score!r}")

        # A second drill, with Division ticked again, ended below five exercises.
        press("Alt+D again", "alt+d", expect=says(ticked), description=f"{ticked!r}")
        prefix = language.exercise(1)
        press("second drill", "space", expect=lambda said: any(message(u).startswith(prefix) for u in said),
              description=f"{prefix!r} in the second drill")
        press("second answer", text=WRONG)
        wrong = tr(CODE, "False! Correct solution is: ")
        press("second verdict", "Return", expect=lambda said: any(u.startswith(wrong) for u in said),
              description="a wrong verdict")
        afresh = (tr(SPOKEN, "Fewer than five exercises get no score; the drill starts afresh.") + " "
                  + tr(SPOKEN, "%1 begins a new drill.").replace("%1", start))
        press("Alt+E below five", "alt+e", expect=says(message(afresh)), description=f"{afresh!r}")
        window.key("ctrl+q")
        self.assertEndsCleanly(program)

        transcript = reader.spoken()
        (log_dir / "transcript.txt").write_text("".join(f"SPEECH OUTPUT: '{u}'\n" for u in transcript))
        return transcript, steps, {
            "exercise": language.exercise(1).split("1")[0], "wrong": wrong,
            "score": message(score), "afresh": message(afresh), "unticked": unticked, "ticked": ticked,
        }

    def check_each_step(self, transcript, steps, texts):
        """What each key made Orca say, up to the next key: every message once, none late."""
        bounds = [since for _, since in steps] + [len(transcript)]
        for (what, since), end in zip(steps, bounds[1:]):
            said = [message(u) for u in transcript[since:end] if not is_key_echo(u)]
            self.assertEqual(len(said), len(set(said)), f"{what}: a message twice in {said}")
            if what.startswith("answer") or what == "second answer":
                # Typing is echoed key by key, and nothing else is said.
                self.assertEqual(said, [], f"{what}: more than the key echo")
        everything = [message(u) for u in transcript if not is_key_echo(u)]
        for key in ("score", "afresh", "unticked", "ticked"):
            self.assertEqual(sum(u.endswith(texts[key]) for u in everything), 1, f"{texts[key]!r} not heard once")
        # No sign is left to the speech synthesiser: every exercise and solution is in words.
        for utterance in everything:
            for prefix in (texts["exercise"], texts["wrong"]):
                if utterance.startswith(prefix):
                    words = utterance[len(prefix):].partition(": ")[2] if prefix == texts["exercise"] \
                        else utterance[len(prefix):]
                    self.assertRegex(words, r"^[^-+()x:=]+$", f"a sign left in {utterance!r}")

    def test_english_drill_by_ear(self):
        transcript, steps, texts = self.hear_drill(ENGLISH, "")
        self.check_each_step(transcript, steps, texts)

    def test_german_drill_by_ear(self):
        transcript, steps, texts = self.hear_drill(GERMAN, "de")
        self.check_each_step(transcript, steps, texts)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
