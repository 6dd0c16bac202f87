#!/usr/bin/env python3
"""The progress window heard through Orca, run headless with speech-dispatcher in Debian's
default configuration: an exercise of Practice answered wrong, then Progress by its key, in
English and German, checked against the "SPEECH OUTPUT" lines of Orca's debug log and what
speech-dispatcher handed espeak-ng.

    progress_orca_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e

As the window opens the keyboard is on the chart, and the pupil hears its name and the summary
in words: the last seven days' answers right and wrong, and the level of the skill answered, in
sentences that speech-dispatcher's symbol dictionaries leave alone.
Tab moves to the table of the same numbers, which says the summary too.
"""

import html
import re
import time

from harness.catalogue import translator
from harness.screen_reader import ScreenReader
from harness.window import ProgramTest, main

CODE = "velmora::ProgressWindow"
PRACTICE_CODE = "velmora::PracticeWindow"
PRACTICE_LAYOUT = "PracticeWindow"
SEED = ["--practice", "--seed", "2026"]
# A readable answer that no exercise of the unit has.
WRONG = "999"
UTTERANCE_TIMEOUT = 40
SPEECH_TIMEOUT = 30
MARK = re.compile(r"<mark [^>]*/>")

LANGUAGES = {
    "English": ("", {"LANGUAGE": "", "LC_ALL": "C.UTF-8"}),
    "German": ("de", {"LANGUAGE": "de", "LC_ALL": None, "LC_MESSAGES": None, "LANG": "C.UTF-8"}),
}


def plain(message):
    """A message to the output module without its SSML marks and entities."""
    return " ".join(html.unescape(MARK.sub("", message)).split())


class ProgressOrcaTest(ProgramTest):
    def hear_progress(self, language):
        code, environment = LANGUAGES[language]
        tr = translator(code)
        log_dir = self.files_dir()
        reader = self.enterContext(ScreenReader(self.server, log_dir, code))
        program = self.enterContext(reader.program(self.program, log_dir, arguments=SEED, **environment))
        window = program.window(tr(PRACTICE_LAYOUT, "Practice"))

        def wait(since, condition, what):
            return reader.wait_to_say(since, condition, what, timeout=UTTERANCE_TIMEOUT)

        first = tr(PRACTICE_CODE, "Exercise %1 of %2: %3").replace("%1", "1").split("%2")[0]
        wait(0, lambda said: any(u.startswith(first) for u in said), repr(first))
        window.type(WRONG)
        wrong = tr(PRACTICE_CODE, "Wrong. The answer is %1.").split("%1")[0]
        since = reader.mark()
        window.key("Return")
        wait(since, lambda said: any(u.startswith(wrong) for u in said), repr(wrong))

        # Progress's mnemonic is its caption's, in the language: Alt+G in English.
        caption = tr(PRACTICE_LAYOUT, "Pro&gress")
        key = "alt+" + caption[caption.index("&") + 1].lower()
        # The one answer saved, wrong, of the skill of the set's first exercise, at level 1.
        totals = tr(CODE, "Last 7 days, %1 right, %2 wrong").replace("%1", "0").replace("%2", "1")
        level = (tr(CODE, "%1 level %2 %3").replace("%2", "1").replace("%3", tr(CODE, "practised"))
                 .split("%1")[1])
        chart = tr("velmora::ProgressChart", "Chart of progress")
        received_from = len(reader.synthesised())
        since = reader.mark()
        window.key(key)
        said = wait(since, lambda said: any(chart in u for u in said) and any(totals in u for u in said),
                    f"{chart!r} and {totals!r}")
        summary = next(u for u in said if totals in u)
        self.assertIn(level, summary)

        # What reached the synthesiser: the summary's numbers and words, in the language, and no
        # sign that Debian's symbol dictionaries would name ("colon", "semi").
        deadline = time.monotonic() + SPEECH_TIMEOUT
        while time.monotonic() < deadline:
            received = [plain(message) for message in reader.synthesised()[received_from:]]
            if any(level.strip() in text for text in received):
                break
            time.sleep(0.1)
        heard = next((text for text in received if totals in text), "")
        self.assertIn(level.strip(), heard, f"the summary as received: {received}")
        self.assertNotRegex(heard, r"[:;]|\bcolon\b|\bsemi\b", "a sign left for the synthesiser")

        # The table of the same numbers says the summary as it takes the keyboard.
        progress = program.window(tr("ProgressWindow", "Progress"))
        since = reader.mark()
        progress.key("Tab")
        wait(since, lambda said: any(totals in u for u in said), f"{totals!r} on the table")
        (log_dir / "transcript.txt").write_text("".join(f"SPEECH OUTPUT: '{u}'\n" for u in reader.spoken()))
        progress.key("Escape")
        window.request_close()
        self.assertEndsCleanly(program)

    def test_english_summary_by_ear(self):
        self.hear_progress("English")

    def test_german_summary_by_ear(self):
        self.hear_progress("German")


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
