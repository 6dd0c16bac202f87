#!/usr/bin/env python3
"""The Practice window heard through Orca, run headless with speech-dispatcher in Debian's
default configuration: one exercise of each skill, by the keyboard alone, in English, German
and French, checked against the "SPEECH OUTPUT" lines of Orca's debug log.

    practice_orca_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e

Started with --practice and a seed, the window begins a set of the whole unit. For every
exercise the pupil hears, as the cursor arrives in the answer, its number and the exercise in
words; after Hint's key (Alt+H in English) the hint, announced where the keyboard stays; after a wrong answer and Return the verdict with the
answer in words, numbers and signs said as words, and Next; after Return the next exercise;
and at the end of the set the score on the button that starts another.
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

        # The set has one exercise of each skill: how many, the first exercise says.
        first = tr(CODE, "Exercise %1 of %2: %3").replace("%1", "1").split("%2")[0]
        said = wait(0, lambda said: any(u.startswith(first) for u in said), f"{first!r}")
        skills = int(next(u for u in said if u.startswith(first))[len(first):].split()[0].rstrip(":"))
        since = 0
        heard = []
        for number in range(1, skills + 1):
            exercise = (tr(CODE, "Exercise %1 of %2: %3").replace("%1", str(number)).replace("%2", str(skills))
                        .split("%3")[0])
            said = wait(since, lambda said: any(u.startswith(exercise) for u in said), f"{exercise!r}")
            words = next(u for u in said if u.startswith(exercise))[len(exercise):]
            self.assertNotRegex(words, SIGNS, f"a sign left in {words!r}")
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

        total = tr(CODE, "%1 of %2 right.").replace("%1", "0").replace("%2", str(skills))
        wait(since, lambda said: any(message(total) in u for u in said), f"{total!r}")
        (log_dir / "transcript.txt").write_text("".join(f"SPEECH OUTPUT: '{u}'\n" for u in reader.spoken()))
        window.request_close()
        self.assertEndsCleanly(program)
        return heard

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
