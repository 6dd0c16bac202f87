#!/usr/bin/env python3
"""The real program as a screen reader hears it, through a pyatspi client on a private AT-SPI
bus: a frame with its fifteen controls, each named and of its kind, after a wrong answer the
verdict as the description of the button that the focus goes to, and a refused paste as a
notification that shows, which Orca speaks as it does.

    screen_reader_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

import re
import select
import subprocess
import sys

from harness.atspi import AccessibilityBus
from harness.waiting import wait_for
from harness.window import COMPLEX, CONTROLS, ENGLISH, TITLE, WRONG, WRONG_ANSWER, ProgramTest, main

# Seeded, so that every run hears the same solution: a division's, with signs and decimals in both
# parts to be put into words.
SEED = ["--seed", "2027", "--operators", ":"]
# The words a screen reader is given for a sign of a number, in English.
SIGNS = {"+": "plus", "-": "minus"}


def spoken_number(text):
    """A number of the window, such as "-2.5+0.333i", in the words the window gives a screen
    reader: "minus 2 point 5 plus 0 point 3 3 3 i"."""
    words = []
    for sign, digits, point, fraction, unit in re.findall(r"([+-])|([0-9]+)(\.([0-9]+))?|(i)", text):
        if sign:
            words.append(SIGNS[sign])
        elif digits:
            words.append(digits)
            if point:
                words += ["point", *fraction]
        else:
            words.append("i")
    return " ".join(words)


# Prints "listening" once it listens, then the name of each notification that shows.
NOTIFICATION_LISTENER = """
import pyatspi
def showing(event):
    if event.detail1 and event.source.getRoleName() == "notification":
        print(event.source.name, flush=True)
pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
print("listening", flush=True)
pyatspi.Registry.start()
"""


class ScreenReaderTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.server))

    def start_on_bus(self, arguments=()):
        program = self.enterContext(self.bus.program(self.program, self.files_dir(), arguments, **ENGLISH))
        window = program.window(TITLE)
        return program, window, self.bus.application(program.pid)

    def test_the_window_is_a_frame_of_fifteen_named_controls(self):
        program, window, application = self.start_on_bus()
        frame = application.window()
        self.assertEqual((frame.role, frame.name), ("frame", TITLE))
        self.assertEqual([(control.role, control.name) for control in application.controls()], CONTROLS)

        window.request_close()
        self.assertEndsCleanly(program)

    def test_after_a_wrong_answer_the_focused_button_describes_the_verdict(self):
        program, window, application = self.start_on_bus(SEED)
        window.key("space")
        application.wait_for(lambda controls: controls.named("Exercise").text.endswith(" = ?")
                             and controls.focused().name == "Your answer",
                             "an exercise, and the focus in the answer")
        window.type(WRONG_ANSWER)
        window.key("Return")

        application.wait_for(lambda controls: controls.named("Evaluation").text != "", "a verdict in edEvaluation")
        # Read again, all of it after the verdict: the controls are read one after the other.
        controls = application.controls()
        verdict = controls.named("Evaluation").text
        self.assertRegex(verdict, "^" + re.escape(WRONG) + COMPLEX + "$")
        # What a screen reader says as the focus moves: the button, and its description, with the
        # solution in words.
        focused = controls.focused()
        self.assertEqual((focused.role, focused.name), ("push button", "Next"))
        solution = verdict[len(WRONG):]
        # The colon a pause, which no synthesiser names.
        self.assertEqual(focused.description, re.sub(r"\s*:\s*$", ", ", WRONG) + spoken_number(solution))

        # Next clears the verdict, and the description with it.
        window.key("space")
        application.wait_for(lambda controls: controls.named("Evaluation").text == ""
                             and controls.named("Next").description == "",
                             "edEvaluation and Next's description empty again")

        window.key("ctrl+q")
        self.assertEndsCleanly(program)

    def test_a_refused_paste_is_a_notification_that_shows(self):
        # Events come to a pyatspi client only while its main loop runs, and a client that has
        # listened sees the bus differently after: the listening is a process of its own.
        listener = subprocess.Popen([sys.executable, "-c", NOTIFICATION_LISTENER], env=self.bus.environment(),
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
        self.addCleanup(listener.wait)
        self.addCleanup(listener.kill)
        self.assertEqual(listener.stdout.readline(), "listening\n")
        program, window, application = self.start_on_bus()
        window.key("space")
        application.wait_for(lambda controls: controls.focused().name == "Your answer", "the focus in the answer")
        # Eight characters, doubled seventeen times from the window's own clipboard, fill the field;
        # once more is too much.
        window.type("12345678")
        for _ in range(18):
            window.key("ctrl+a", "ctrl+c", "End", "ctrl+v")
        refusal = ("Text refused: this field holds up to 1048576 characters (an emoji counts as two); "
                   "with this text it would hold 2097152.")
        # A million characters at a paste take their time in a sanitized build on a busy machine.
        shown, _, _ = select.select([listener.stdout], [], [], 60)
        self.assertTrue(shown, "no notification showed")
        self.assertEqual(listener.stdout.readline(), refusal + "\n")
        # Beside the window, whose focus stays in the answer. A loaded machine may still be busy
        # with the million characters when asked, and its reply then comes too late for D-Bus: such
        # a question is asked again.
        from gi.repository import GLib

        def focused_name():
            try:
                return application.controls().focused().name
            except GLib.Error as error:
                return f"no reply ({error.message})"

        self.assertEqual(wait_for(focused_name, lambda name: not name.startswith("no reply"), "a reply of the program",
                                  timeout=120), "Your answer")

        window.key("ctrl+q")
        self.assertEndsCleanly(program)

if __name__ == "__main__":
    main(__doc__.splitlines()[0])
