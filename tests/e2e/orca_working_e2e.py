#!/usr/bin/env python3
"""The Working window heard through Debian's screen reader, Orca, as users have it: with
speech-dispatcher in Debian's default configuration, symbol dictionaries and all, and espeak-ng.
A division answered wrong, F1, and the working line by line with the Down arrow, in English,
German, French and Ukrainian; checked against what speech-dispatcher handed espeak-ng, as its
log says.

    orca_working_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e

The pupil hears the exercise, the verdict and the slip at F1, then each line apart: every number
with its decimals ("2 point 0 9 6"), every minus as the language's word, fractions as "109 over
52", and no sign for the dictionaries to turn into a punctuation name ("dash", "colon", "semi")
or to drop; a long line that the window wraps is heard once, Down going on to the next.
"""

import html
import pathlib
import re
import time

from harness.catalogue import CODE, LAYOUT, english, read_catalogue
from harness.screen_reader import ScreenReader
from harness.window import TITLE, ProgramTest, main
from orca_e2e import SPOKEN, WORKING_CODE, is_key_echo

# The first division of this seed is (-9-20i) : (-2-10i), whose result is 2.096-0.481i.
DIVISIONS = ["--seed", "2026", "--operators", ":"]
DIVISION_ANSWER = "4.5+2i"
TRANSLATIONS = pathlib.Path(__file__).resolve().parents[2] / "translations"
SYMBOLS = pathlib.Path("/usr/share/speech-dispatcher/locale")
# The working's lines below the verdict, and one more: past the last the caret stays.
WORKING_LINES = 17
# espeak-ng speaks in real time on the null audio driver, and a long line takes its seconds.
SPEECH_TIMEOUT = 30
KEY_PAUSE = 0.6
MARK = re.compile(r"<mark [^>]*/>")


def catalogue_of(code):
    """The window's texts in the language `code`, English for "en"."""
    if code == "en":
        return english
    translations = read_catalogue(TRANSLATIONS / f"velmora_{code}.ts")
    return lambda context, source: translations[(context, source)]


def symbol_names(code, symbols):
    """What Debian's symbol dictionary of the language says for each of `symbols`."""
    names = []
    for line in (SYMBOLS / code / "symbols.dic").read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if len(fields) > 1 and fields[0] in symbols:
            names.append(fields[1])
    return names


def plain(message):
    """A message to the output module without its SSML marks and entities."""
    return " ".join(html.unescape(MARK.sub("", message)).split())


class OrcaWorkingTest(ProgramTest):
    def hear_working(self, code):
        tr = catalogue_of(code)
        spoken = lambda source: tr(SPOKEN, source)
        environment = ({"LANGUAGE": "", "LC_ALL": "C.UTF-8"} if code == "en"
                       else {"LANGUAGE": code, "LC_ALL": None, "LC_MESSAGES": None, "LANG": "C.UTF-8"})
        log_dir = self.files_dir()
        reader = self.enterContext(ScreenReader(self.server, log_dir, "" if code == "en" else code))
        program = self.enterContext(reader.program(self.program, log_dir, arguments=DIVISIONS, **environment))
        window = program.window(TITLE)
        start, next_caption = tr(LAYOUT, "Start"), tr(CODE, "Next")
        reader.wait_to_say(0, lambda said: any(u.startswith(start) for u in said), "Start as the window opens")
        since = reader.mark()
        window.key("space")
        reader.wait_to_say(since, lambda said: any(u.startswith(tr(LAYOUT, "Your answer")) for u in said),
                           "the answer field")
        window.type(DIVISION_ANSWER)
        since = reader.mark()
        window.key("Return")
        reader.wait_to_say(since, lambda said: any(u.startswith(next_caption) for u in said), next_caption)

        received_from = len(reader.synthesised())

        def heard_through(since):
            # Each utterance reaches espeak-ng once the one before it is spoken, and the next key
            # would cut off those still waiting: each is awaited, known by its first words.
            deadline = time.monotonic() + SPEECH_TIMEOUT
            said = [" ".join(u.split()[:2]) for u in reader.spoken()[since:] if not is_key_echo(u)]
            while time.monotonic() < deadline:
                received = [plain(message) for message in reader.synthesised()[received_from:]]
                if all(any(text.startswith(start) for text in received) for start in said):
                    return
                time.sleep(0.1)

        name = tr(WORKING_CODE, "Working of exercise %1, %2").split("%1")[0]
        since = reader.mark()
        window.key("F1")
        reader.wait_to_say(since, lambda said: any(u.startswith(name) for u in said), repr(name))
        for _ in range(WORKING_LINES):
            heard_through(since)
            # As a listener's next key comes: Orca counts quick repeats of a key as a double press.
            time.sleep(KEY_PAUSE)
            since = reader.mark()
            self.server.run("xdotool", "key", "Down")
            try:
                reader.wait_to_say(since, lambda said: any(not is_key_echo(u) for u in said), "a line", timeout=5)
            except AssertionError:
                break
        heard_through(since)
        self.server.run("xdotool", "key", "Escape")
        window.key("ctrl+q")
        self.assertEndsCleanly(program)

        received = [plain(message) for message in reader.synthesised()[received_from:]]
        (log_dir / f"received-{code}.txt").write_text("".join(f"{text}\n" for text in received), encoding="utf-8")
        heard = "\n".join(received)
        point, minus, i, over = spoken("point"), spoken("minus"), spoken("i"), spoken("over")
        expected = [
            # The exercise in the working's name, the verdict with the answer, the slip.
            tr(WORKING_CODE, "Working of exercise %1, %2").replace("%1", "1").split("%2")[0]
            + f"{minus} 9 {minus} 20 {i}",
            f"4 {point} 5 {spoken('plus')} 2 {i}",
            tr(WORKING_CODE, "Your answer divides the parts pairwise, but a quotient takes the conjugate of the "
                             "divisor.").rstrip("."),
            # The steps: i², the fractions, the result to three decimals.
            f"{minus} 200 {i} {spoken('squared')}",
            f"109 {over} 52 {minus} 25 {over} 52 {i}",
            f"2 {point} 0 9 6 {minus} 0 {point} 4 8 1 {i}",
        ]
        for words in expected:
            self.assertIn(words, heard)
        # A line that wraps over rows of the window is still one line: Down reads the next. The
        # slip is heard twice, as the working's description at F1 and then as its line.
        slip = expected[2]
        for said, then in zip(received, received[1:]):
            if not said.startswith(slip):
                self.assertNotEqual(said, then, "a line heard twice in a row")
        self.assertLessEqual(sum(text.startswith(slip) for text in received), 2, "the slip heard again")
        for text in received:
            self.assertNotRegex(text, r"[-+=/:;²]", "a sign left for the synthesiser")
        # The names Debian's dictionary gives the signs that the window says in words of its own.
        # Dutch and Polish name "-" by the word the window says for it, "min" and "minus".
        own_words = {spoken(word) for word in ("minus", "plus", "over", "equals")}
        for punctuation in set(symbol_names(code, {"-", ":", ";", "/", "—", "–", "(", ")"})) - own_words:
            self.assertNotRegex(heard, rf"(?i)\b{re.escape(punctuation)}\b", f"{punctuation!r} heard")

    def test_working_heard_in_english(self):
        self.hear_working("en")

    def test_working_heard_in_german(self):
        self.hear_working("de")

    def test_working_heard_in_french(self):
        self.hear_working("fr")

    def test_working_heard_in_ukrainian(self):
        self.hear_working("uk")


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
