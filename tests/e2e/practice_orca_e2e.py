#!/usr/bin/env python3
"""The Practice window heard through Orca, run headless with speech-dispatcher in Debian's
default configuration: one exercise of each skill, by the keyboard alone, in English, German
and French, checked against the "SPEECH OUTPUT" lines of Orca's debug log; and a skill's level
heard in the list of skills as it rises.

    practice_orca_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e

Started with --practice and a seed, the window begins a set of the whole unit. For every
exercise the pupil hears, as the cursor arrives in the answer, its number and the exercise in
words, and for one missed before that it is asked again; after Hint's key (Alt+H in English)
the hint, announced where the keyboard stays; after a wrong answer and Return the verdict with
the answer in words, numbers and signs said as words, and Next; after Return the next exercise;
and at the end of the set, grown by the missed exercises that came back, the score on the button
that starts another.

In the list of skills (Alt+S) a skill is heard with its level and how well it is known: "not
started" at first, and "secure" once three answers in a row were right, here the answers heard
after three misses, typed when those exercises come back.
"""

import re

from harness.catalogue import translator
from harness.screen_reader import ScreenReader
from harness.window import ProgramTest, main

CODE = "velmora::PracticeWindow"
LAYOUT = "PracticeWindow"
SEED = ["--practice", "--seed", "2026"]
# A readable answer that no exercise of the unit has.
WRONG = "999"
# What must not reach the synthesiser in an answer said in words: the signs and marks of the
# text form, which a voice would skip or spell. A hyphen inside a word ("au-dessus") is no sign.
SIGNS = re.compile(r"(?<!\w)-|-(?!\w)|[+−±()/√²³⁰¹⁴⁵⁶⁷⁸⁹⁻|=·]")
# Orca is given up to this long for each utterance: a set is long, the machine may be busy.
UTTERANCE_TIMEOUT = 40


def message(utterance):
    # Orca ends a message that lacks a full stop with one.
    return utterance.rstrip(".")


class Language:
    def __init__(self, code, environment):
        self.code = code
        self.environment = environment
        self.tr = translator(code)

    def before(self, context, source, placeholder="%1"):
        """The text of `source` up to `placeholder`."""
        return self.tr(context, source).split(placeholder)[0]


LANGUAGES = {
    "English": Language("", {"LANGUAGE": "", "LC_ALL": "C.UTF-8"}),
    "German": Language("de", {"LANGUAGE": "de", "LC_ALL": None, "LC_MESSAGES": None, "LANG": "C.UTF-8"}),
    "French": Language("fr", {"LANGUAGE": "fr", "LC_ALL": None, "LC_MESSAGES": None, "LANG": "C.UTF-8"}),
}


class PracticeOrcaTest(ProgramTest):
    def hear_set(self, language):
        tr = language.tr
        log_dir = self.files_dir()
        reader = self.enterContext(ScreenReader(self.server, log_dir, language.code))
        program = self.enterContext(reader.program(self.program, log_dir, arguments=SEED, **language.environment))
        window = program.window(tr(LAYOUT, "Practice"))
        hint = language.before(CODE, "Hint: %1")
        wrong = language.before(CODE, "Wrong. The answer is %1.")
        next_caption = tr(LAYOUT, "&Next").replace("&", "")
        # Hint's mnemonic is its caption's, in the language: Alt+H in English, Alt+T in German.
        caption = tr(LAYOUT, "&Hint")
        hint_key = "alt+" + caption[caption.index("&") + 1].lower()

        def wait(since, condition, what):
            return reader.wait_to_say(since, condition, what, timeout=UTTERANCE_TIMEOUT)

        # The set has one new exercise of each skill, and grows by those that come back: how
        # many it has so far, each exercise says.
        again = ", " + tr(CODE, "asked again")
        since = 0
        heard = []
        number = 1
        while True:
            number_said = tr(CODE, "Exercise %1 of %2: %3").replace("%1", str(number)).split("%2")[0]
            said = wait(since, lambda said: any(u.startswith(number_said) for u in said), f"{number_said!r}")
            utterance = next(u for u in said if u.startswith(number_said))
            length = int(re.match(r"\d+", utterance[len(number_said):]).group())
            exercise = (tr(CODE, "Exercise %1 of %2: %3").replace("%1", str(number)).replace("%2", str(length))
                        .split("%3")[0])
            words = utterance[len(exercise):]
            self.assertNotRegex(words, SIGNS, f"a sign left in {words!r}")
            # Every answer is missed, so the first ones come back, said so, with the same numbers.
            said_before = [message(w) for w in heard]
            if again in words:
                self.assertIn(message(words).replace(again, ""), said_before)
            else:
                self.assertNotIn(message(words), said_before)
                heard.append(words)

            since = reader.mark()
            window.key(hint_key)
            # The keyboard stays in the answer, so the hint comes as a notification.
            said = wait(since, lambda said: any(hint in u for u in said), f"{hint!r}")
            heard_hint = next(u for u in said if not u.startswith(exercise) and hint in u)
            self.assertNotRegex(heard_hint.partition(hint)[2], SIGNS, f"a sign left in {heard_hint!r}")

            window.type(WRONG)
            since = reader.mark()
            window.key("Return")
            said = wait(since, lambda said: any(u.startswith(wrong) for u in said)
                        and any(u.startswith(next_caption) for u in said), f"{wrong!r} and {next_caption!r}")
            verdict = message(next(u for u in said if u.startswith(wrong)))
            answer = verdict[len(wrong):].split(". ")[0]
            self.assertTrue(answer, f"no answer in {verdict!r}")
            self.assertNotRegex(answer, SIGNS, f"a sign left in {verdict!r}")

            since = reader.mark()
            window.key("Return")
            number += 1
            if number <= length:
                continue
            # After the last exercise known so far: one due to come back, or the end of the set.
            coming = tr(CODE, "Exercise %1 of %2: %3").replace("%1", str(number)).split("%2")[0]
            total = message(tr(CODE, "%1 of %2 right.").replace("%1", "0").replace("%2", str(length)))
            said = wait(since, lambda said: any(u.startswith(coming) or total in u for u in said),
                        f"{coming!r} or {total!r}")
            if any(total in u for u in said):
                break
        self.assertGreater(length, len(heard), "nothing came back")
        (log_dir / "transcript.txt").write_text("".join(f"SPEECH OUTPUT: '{u}'\n" for u in reader.spoken()))
        window.request_close()
        self.assertEndsCleanly(program)
        return heard

    def test_skill_level_heard_as_it_rises(self):
        language = LANGUAGES["English"]
        tr = language.tr
        log_dir = self.files_dir()
        reader = self.enterContext(ScreenReader(self.server, log_dir, language.code))
        program = self.enterContext(reader.program(self.program, log_dir, arguments=SEED, **language.environment))
        window = program.window(tr(LAYOUT, "Practice"))
        addition = tr("PracticeText", "Addition")
        template = tr(CODE, "Exercise %1 of %2: %3")
        wrong = language.before(CODE, "Wrong. The answer is %1.")
        again = ", " + tr(CODE, "asked again")

        def wait(since, condition, what):
            return reader.wait_to_say(since, condition, what, timeout=UTTERANCE_TIMEOUT)

        def hear_level(since, level):
            heard = tr(CODE, "%1, level %2").replace("%1", addition).split("%2")[0]
            said = wait(since, lambda said: any(u.startswith(heard) and tr(CODE, level) in u for u in said),
                        f"{heard!r} with {level!r}")
            return next(u for u in said if u.startswith(heard) and tr(CODE, level) in u)

        def hear_exercise(since, number):
            """The exercise `number` as heard, without its number, and how many the set has."""
            number_said = template.replace("%1", str(number)).split("%2")[0]
            said = wait(since, lambda said: any(u.startswith(number_said) for u in said), f"{number_said!r}")
            utterance = next(u for u in said if u.startswith(number_said))
            length = int(re.match(r"\d+", utterance[len(number_said):]).group())
            exercise = template.replace("%1", str(number)).replace("%2", str(length)).split("%3")[0]
            return message(utterance[len(exercise):]), length

        first = template.replace("%1", "1").split("%2")[0]
        wait(0, lambda said: any(u.startswith(first) for u in said), f"{first!r}")
        # The list of skills opens on the whole unit; its first family's first skill is Addition.
        since = reader.mark()
        window.key("alt+s")
        window.key("Down")
        window.key("Down")
        hear_level(since, "not started")

        # A set of Addition, every answer wrong: the answers are heard in words.
        since = reader.mark()
        window.key("alt+p")
        answers = {}
        number = 1
        while True:
            words, length = hear_exercise(since, number)
            window.type(WRONG)
            since = reader.mark()
            window.key("Return")
            said = wait(since, lambda said: any(u.startswith(wrong) for u in said), f"{wrong!r}")
            answer = message(next(u for u in said if u.startswith(wrong)))[len(wrong):].split(". ")[0]
            answers[words.removesuffix(again)] = "".join({"minus": "-", "plus": "+"}.get(w, w) for w in answer.split())
            since = reader.mark()
            window.key("Return")
            number += 1
            if number > length:
                total = message(tr(CODE, "%1 of %2 right.").replace("%1", "0").replace("%2", str(length)))
                coming = template.replace("%1", str(number)).split("%2")[0]
                said = wait(since, lambda said: any(u.startswith(coming) or total in u for u in said),
                            f"{coming!r} or {total!r}")
                if any(total in u for u in said):
                    break

        # Today's Review asks the missed ones again: three right in a row make the level secure.
        since = reader.mark()
        window.key(f"alt+{tr(LAYOUT, '&Review').partition('&')[2][0].lower()}")
        for number in range(1, 4):
            words, _ = hear_exercise(since, number)
            self.assertTrue(words.endswith(again), words)
            window.type(answers[words.removesuffix(again)])
            since = reader.mark()
            window.key("Return")
            wait(since, lambda said: any(u.startswith(tr(CODE, "Right.")) for u in said), "'Right.'")
            since = reader.mark()
            window.key("Return")

        # Back in the list, which says only its name, Addition is heard again on the way to it.
        window.key("alt+s")
        window.key("Up")
        since = reader.mark()
        window.key("Down")
        self.assertIn(tr(CODE, "%1 of %2").replace("%1", "1").replace("%2", "4"), hear_level(since, "secure"))
        (log_dir / "transcript.txt").write_text("".join(f"SPEECH OUTPUT: '{u}'\n" for u in reader.spoken()))
        window.request_close()
        self.assertEndsCleanly(program)

    def check_words(self, language, heard):
        """The skills' own words, in the language: the conjugate's and the modulus's exercises."""
        for index, word in ((4, "the conjugate of"), (9, "the modulus of")):
            self.assertIn(language.tr("PracticeText", word), heard[index])

    def test_english_set_by_ear(self):
        self.check_words(LANGUAGES["English"], self.hear_set(LANGUAGES["English"]))

    def test_german_set_by_ear(self):
        self.check_words(LANGUAGES["German"], self.hear_set(LANGUAGES["German"]))

    def test_french_set_by_ear(self):
        self.check_words(LANGUAGES["French"], self.hear_set(LANGUAGES["French"]))


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
