#!/usr/bin/env python3
"""The real program in an environment that Qt takes badly. A scale factor at which Qt shows no
usable window is ignored with one line on standard error naming it, and the window opens at the
screen's own scale, takes keys and quits cleanly; under Qt 6.4 alone QT_SCALE_FACTOR=0 maps no
window and waits for ever, and at -1 the first key crashed the window (it moved by the inside-out
screen and came back a size Qt cannot paint). A warning made fatal by QT_FATAL_WARNINGS during
the start is still written before Qt aborts.

    environment_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

import resource
import signal
import subprocess

from harness.processes import die_with_parent
from harness.window import ED_ANSWER, ED_QUESTION, TITLE, WINDOW, ProgramTest, is_blank, main
from harness.x11 import Program

WHY = ": a scale factor is a number from 0.1 to 10"

# Variable, value, the line it earns (None: the value is used as it is), the window's size.
CASES = [
    ("QT_SCALE_FACTOR", "0", 'velmora: ignoring QT_SCALE_FACTOR="0"' + WHY, (582, 297)),
    ("QT_SCALE_FACTOR", "-1", 'velmora: ignoring QT_SCALE_FACTOR="-1"' + WHY, (582, 297)),
    ("QT_SCALE_FACTOR", "nan", 'velmora: ignoring QT_SCALE_FACTOR="nan"' + WHY, (582, 297)),
    ("QT_SCALE_FACTOR", "1e300", 'velmora: ignoring QT_SCALE_FACTOR="1e300"' + WHY, (582, 297)),
    # 150 %, written as Qt does not read it.
    ("QT_SCALE_FACTOR", "150", 'velmora: ignoring QT_SCALE_FACTOR="150"' + WHY, (582, 297)),
    # Qt cannot read it and ignores it anyway, but says nothing.
    ("QT_SCALE_FACTOR", "1,5", 'velmora: ignoring QT_SCALE_FACTOR="1,5"' + WHY, (582, 297)),
    ("QT_SCALE_FACTOR", "2", None, (1164, 594)),
    # Qt skips the 0 itself, so that the first screen would take the infinity.
    ("QT_SCREEN_SCALE_FACTORS", "0;inf;2",
     'velmora: ignoring "0" in QT_SCREEN_SCALE_FACTORS="0;inf;2"' + WHY + "\n"
     'velmora: ignoring "inf" in QT_SCREEN_SCALE_FACTORS="0;inf;2"' + WHY, (1164, 594)),
]


class ScaleFactorTest(ProgramTest):
    def test_an_unusable_scale_factor_is_named_and_ignored(self):
        for variable, value, line, size in CASES:
            with self.subTest(f"{variable}={value}"):
                environment = self.server.environment()
                environment[variable] = value
                log_dir = self.files_dir() / f"{variable}={value}".replace(";", ",")
                with Program(self.server, self.program, log_dir, environment=environment) as program:
                    window = program.window(TITLE)
                    self.assertEqual(window.geometry()[2:], size)
                    if size == WINDOW[2:]:
                        # Space presses Start, where the keyboard is; the answer takes a 5.
                        window.key("space")
                        window.wait_for(log_dir / "exercise.png",
                                        lambda image: not is_blank(image, ED_QUESTION), "an exercise")
                        window.type("5")
                        window.wait_for(log_dir / "typed.png",
                                        lambda image: not is_blank(image, ED_ANSWER), "the typed 5")
                    window.key("ctrl+q")
                    self.assertEndsCleanly(program)
                    # A sanitized build's leak checker reports after the program's own lines.
                    said = program.stderr().split("-----", 1)[0].strip("\n")
                    self.assertEqual(said, line or "")

    def test_a_fatal_warning_at_the_start_is_written_before_the_abort(self):
        environment = self.server.environment()
        del environment["XDG_RUNTIME_DIR"]
        environment["QT_FATAL_WARNINGS"] = "1"

        def without_core_file():
            die_with_parent()
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

        result = subprocess.run([str(self.program)], env=environment, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=30, preexec_fn=without_core_file)
        self.assertEqual(result.returncode, -signal.SIGABRT, f"stderr:\n{result.stderr}")
        self.assertRegex(result.stderr, r"\AQStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '[^\n]*'\n\Z")


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
