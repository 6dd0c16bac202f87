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

Then a seeded drill of products: after an answer that multiplies the parts pairwise, F1 opens the
Working window, and Orca reads the exercise, the verdict on that answer and the slip, and the
working on request; Escape gives the keyboard back to Next, which Orca names. In English, a paste
longer than the answer field holds, from another X client, is refused with a notification that
Orca speaks once.
"""

import contextlib
import re
import subprocess
import sys
from pathlib import Path

import harness
from harness.catalogue import CODE, LAYOUT, english, german
from harness.processes import start
from harness.screen_reader import ScreenReader
from harness.window import SCORE_OF_FIVE, TITLE, ProgramTest, main

# The catalogue's context of the spoken words, besides the stored layout's and the window code's.
SPOKEN = "velmora::SpokenDrill"
# Always wrong: no result has a part this far out.
WRONG = "999"
# Division is unticked for the first drill, so that every result is whole and worked out exactly.
EXACT_OPERATORS = {"plus", "minus", "times"}
# The same products on every machine, so that the slip is known before the exercise is heard.
PRODUCTS = ["--seed", "2026", "--operators", "x"]
WORKING_CODE = "velmora::WorkingWindow"
PAIRWISE = ("Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the "
            "other.")
# One UTF-16 code unit more than the answer field holds.
FIELD_LIMIT = 1048576
CLIPBOARD_OWNER = Path(harness.__file__).parent / "clipboard_owner.py"
# A million characters at a paste take their time in a sanitized build on a busy machine.
PASTE_TIMEOUT = 60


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
        return self.tr(SPOKEN, "Exercise %1, %2").replace("%1", str(number)).split("%2")[0]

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


def said_verdict(shown):
    """The start of the wrong verdict as the window says it: its colon a pause, no blank before it."""
    return re.sub(r"[\s\u00a0]*:\s*$", ", ", shown)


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

        def press(what, *keys, text=None, expect=None, description="", to_focus=False, timeout=None):
            since = reader.mark()
            if text is not None:
                window.type(text)
            elif to_focus:
                # To the window that has the keyboard, as a user's key goes: window.key would
                # focus the drill window first.
                self.server.run("xdotool", "key", *keys)
            else:
                window.key(*keys)
            said = reader.wait_to_say(since, expect, description, **({"timeout": timeout} if timeout else {})) \
                if expect else None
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
                       else said_verdict(tr(CODE, "False! Correct solution is: ")) + language.number_words(solution))
            press(f"verdict {number}", "Return", expect=lambda said: any(message(u) == message(verdict) for u in said)
                  and any(u.startswith(next_caption) for u in said), description=f"{verdict!r} and {next_caption}")

        percent = SCORE_OF_FIVE[expected_right][0]
        score = (tr(SPOKEN, "Correct answers %1 of %2, success %3 percent.")
                 .replace("%1", str(expected_right)).replace("%2", "5").replace("%3", str(percent))
                 + " " + tr(SPOKEN, "%1 begins a new drill.").replace("%1", start))
        press("Alt+E", "alt+e", expect=says(message(score)), description=f"{score!r}")

        # A second drill, with Division ticked again, ended below five exercises.
        press("Alt+D again", "alt+d", expect=says(ticked), description=f"{ticked!r}")
        prefix = language.exercise(1)
        press("second drill", "space", expect=lambda said: any(message(u).startswith(prefix) for u in said),
              description=f"{prefix!r} in the second drill")
        press("second answer", text=WRONG)
        wrong = said_verdict(tr(CODE, "False! Correct solution is: "))
        press("second verdict", "Return", expect=lambda said: any(u.startswith(wrong) for u in said),
              description="a wrong verdict")
        afresh = (tr(SPOKEN, "Fewer than five exercises get no score, the drill starts afresh.") + " "
                  + tr(SPOKEN, "%1 begins a new drill.").replace("%1", start))
        press("Alt+E below five", "alt+e", expect=says(message(afresh)), description=f"{afresh!r}")
        window.key("ctrl+q")
        self.assertEndsCleanly(program)

        # The products' drill, in a program of its own beside the same Orca.
        since = reader.mark()
        program = self.enterContext(reader.program(self.program, log_dir / "products", arguments=PRODUCTS,
                                                   **language.environment))
        window = program.window(TITLE)
        reader.wait_to_say(since, lambda said: any(u.startswith(start) for u in said), "Start as the window opens")
        steps.append(("products' window", since))
        prefix = language.exercise(1)
        said = press("product", "space", expect=lambda said: any(message(u).startswith(prefix) for u in said)
                     and any(u.startswith(answer_name) for u in said), description=f"{prefix!r} and the answer field")
        left, operator, right = (part.strip() for part in
                                 next(message(u) for u in said if message(u).startswith(prefix))[len(prefix):]
                                 .split(","))
        self.assertEqual(language.operators[operator], "times")
        (a, b), (c, d) = language.operand(left), language.operand(right)
        pairwise = typed((a * c, b * d))
        press("answer with a slip", text=pairwise)
        press("verdict on the slip", "Return", expect=lambda said: any(u.startswith(wrong) for u in said)
              and any(u.startswith(next_caption) for u in said), description=f"a wrong verdict and {next_caption}")

        # The answer in words, as the whole working is heard.
        verdict = tr(WORKING_CODE, "Your answer %1 is wrong.").replace("%1", language.number_words((a * c, b * d)))
        # Orca ends a message with a full stop of its own, which message() takes off again.
        slip = message(tr(WORKING_CODE, PAIRWISE))
        steps_heading = tr(WORKING_CODE, "Steps:")
        said = press("F1", "F1", expect=lambda said: any(message(u) == message(verdict) for u in said)
                     and any(u.startswith(slip) for u in said), description=f"{verdict!r}, then {slip!r}")
        working = [message(u) for u in said]
        # The verdict, then the slip, once each.
        self.assertLess(working.index(message(verdict)), next(n for n, u in enumerate(working) if u.startswith(slip)))
        # The steps are not read out with them in one breath: they follow line by line on request.
        self.assertNotIn(steps_heading.rstrip(":"), next(u for u in working if u.startswith(slip)))
        press("Escape", "Escape", to_focus=True, expect=lambda said: any(u.startswith(next_caption) for u in said),
              description=f"{next_caption} again")

        refusal = None
        if language is ENGLISH:
            prefix = language.exercise(2)
            press("exercise for the paste", "space", expect=lambda said: any(message(u).startswith(prefix) for u in said)
                  and any(u.startswith(answer_name) for u in said), description=f"{prefix!r} and the answer field")
            refusal = message(tr("TEdit", "Text refused: this field holds up to %1 characters (an emoji counts as two); "
                                          "with this text it would hold %2.")
                              .replace("%1", str(FIELD_LIMIT)).replace("%2", str(FIELD_LIMIT + 1)))
            with self.clipboard("1" * (FIELD_LIMIT + 1)):
                press("paste", "ctrl+v", expect=lambda said: any(message(u).endswith(refusal) for u in said),
                      description=f"{refusal!r}", timeout=PASTE_TIMEOUT)
        window.key("ctrl+q")
        self.assertEndsCleanly(program)

        transcript = reader.spoken()
        (log_dir / "transcript.txt").write_text("".join(f"SPEECH OUTPUT: '{u}'\n" for u in transcript))
        return transcript, steps, {
            "exercise": language.exercise(1).split("1")[0], "wrong": wrong,
            "score": message(score), "afresh": message(afresh), "unticked": unticked, "ticked": ticked,
            "verdict": message(verdict), "slip": slip, "refusal": refusal,
        }

    @contextlib.contextmanager
    def clipboard(self, text):
        """Another X client holding `text` on the clipboard, as an editor would, for a `with` block;
        stopped by its PID after it."""
        owner = start([sys.executable, str(CLIPBOARD_OWNER)], self.server.environment(), stdin=subprocess.PIPE,
                      stdout=subprocess.PIPE, text=True)
        try:
            owner.stdin.write(text)
            owner.stdin.close()
            self.assertEqual(owner.stdout.readline(), "ready\n", "the clipboard not taken")
            yield
        finally:
            owner.kill()
            owner.wait()
            owner.stdout.close()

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
        for key in ("score", "afresh", "unticked", "ticked", "verdict", "refusal"):
            if texts[key] is not None:
                self.assertEqual(sum(u.endswith(texts[key]) for u in everything), 1, f"{texts[key]!r} not heard once")
        self.assertEqual(sum(u.startswith(texts["slip"]) for u in everything), 1, f"{texts['slip']!r} not heard once")
        # No sign is left to the speech synthesiser: every exercise and solution is in words.
        for utterance in everything:
            for prefix in (texts["exercise"], texts["wrong"]):
                if utterance.startswith(prefix):
                    words = utterance[len(prefix):].partition(", ")[2] if prefix == texts["exercise"] \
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
