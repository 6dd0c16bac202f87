#!/usr/bin/env python3
"""The real program in an environment that Qt takes badly. A scale factor at which Qt shows no
usable window, alone or multiplied by the other, or a font resolution at which it shows no
usable text, is ignored with one line on standard error naming it, and the window opens at the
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
from harness.x11 import Program, XServer

WHY = ": a scale factor is a number from 0.1 to 10"
DPI_WHY = ": a font resolution is a whole number of dots per inch from 24 to 480"

# Variables, the lines they earn (None: the values are used as they are), the window's size.
CASES = [
    ({"QT_SCALE_FACTOR": "0"}, 'velmora: ignoring QT_SCALE_FACTOR="0"' + WHY, (582, 297)),
    ({"QT_SCALE_FACTOR": "-1"}, 'velmora: ignoring QT_SCALE_FACTOR="-1"' + WHY, (582, 297)),
    ({"QT_SCALE_FACTOR": "nan"}, 'velmora: ignoring QT_SCALE_FACTOR="nan"' + WHY, (582, 297)),
    ({"QT_SCALE_FACTOR": "1e300"}, 'velmora: ignoring QT_SCALE_FACTOR="1e300"' + WHY, (582, 297)),
    # 150 %, written as Qt does not read it.
    ({"QT_SCALE_FACTOR": "150"}, 'velmora: ignoring QT_SCALE_FACTOR="150"' + WHY, (582, 297)),
    # Qt cannot read it and ignores it anyway, but says nothing.
    ({"QT_SCALE_FACTOR": "1,5"}, 'velmora: ignoring QT_SCALE_FACTOR="1,5"' + WHY, (582, 297)),
    ({"QT_SCALE_FACTOR": "2"}, None, (1164, 594)),
    # Qt skips the 0 itself, so that the first screen would take the infinity.
    ({"QT_SCREEN_SCALE_FACTORS": "0;inf;2"},
     'velmora: ignoring "0" in QT_SCREEN_SCALE_FACTORS="0;inf;2"' + WHY + "\n"
     'velmora: ignoring "inf" in QT_SCREEN_SCALE_FACTORS="0;inf;2"' + WHY, (1164, 594)),
    # Each usable, but Qt multiplies them: 25 times the window, which Qt 6.4 maps as it is.
    ({"QT_SCALE_FACTOR": "5", "QT_SCREEN_SCALE_FACTORS": "5"},
     'velmora: ignoring "5" in QT_SCREEN_SCALE_FACTORS="5" times QT_SCALE_FACTOR="5"' + WHY, (2910, 1485)),
    ({"QT_SCALE_FACTOR": "2", "QT_SCREEN_SCALE_FACTORS": "5"}, None, (5820, 2970)),
    # At 1 dot per inch every caption and the Working text vanish; at 1000 the window is ten
    # times its size.
    ({"QT_FONT_DPI": "1"}, 'velmora: ignoring QT_FONT_DPI="1"' + DPI_WHY, (582, 297)),
    ({"QT_FONT_DPI": "23"}, 'velmora: ignoring QT_FONT_DPI="23"' + DPI_WHY, (582, 297)),
    # Qt 6.4 shows no window smaller for a low resolution: at 24 only the fonts are.
    ({"QT_FONT_DPI": "24"}, None, (582, 297)),
    ({"QT_FONT_DPI": "480"}, None, (2910, 1485)),
    ({"QT_FONT_DPI": "481"}, 'velmora: ignoring QT_FONT_DPI="481"' + DPI_WHY, (582, 297)),
    ({"QT_FONT_DPI": "1000"}, 'velmora: ignoring QT_FONT_DPI="1000"' + DPI_WHY, (582, 297)),
]


class ScaleFactorTest(ProgramTest):
    def test_an_unusable_scale_factor_is_named_and_ignored(self):
        for variables, line, size in CASES:
            name = " ".join(f"{variable}={value}" for variable, value in variables.items())
            with self.subTest(name):
                environment = {**self.server.environment(), **variables}
                log_dir = self.files_dir() / name.replace(";", ",").replace(" ", "_")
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


class ScreenDepthTest(ProgramTest):
    """Qt 6.4 paints nothing on a screen of fewer than 16 bits a pixel and then crashes in the
    first text field's cursor; the program refuses such a screen before any window shows."""

    @classmethod
    def setUpClass(cls):
        pass

    def test_a_screen_qt_cannot_paint_on_is_refused(self):
        for depth in (8, 15):
            with self.subTest(f"{depth} bits"), XServer(1280, 800, depth) as server:
                result = subprocess.run([str(self.program)], env=server.environment(), stdin=subprocess.DEVNULL,
                                        capture_output=True, text=True, timeout=30, preexec_fn=die_with_parent)
                self.assertEqual(result.returncode, 1, f"stderr:\n{result.stderr}")
                self.assertEqual(result.stderr, f'velmora: cannot open a window: the screen "screen" has {depth} '
                                                "bits a pixel; velmora needs a screen of 16 bits a pixel or more\n")

    def test_a_screen_of_16_bits_shows_the_window(self):
        with XServer(1280, 800, 16) as server:
            log_dir = self.files_dir()
            with Program(server, self.program, log_dir) as program:
                window = program.window(TITLE)
                self.assertEqual(window.geometry()[2:], WINDOW[2:])
                window.key("space")
                window.wait_for(log_dir / "exercise.png", lambda image: not is_blank(image, ED_QUESTION),
                                "an exercise")
                window.type("5")
                window.wait_for(log_dir / "typed.png", lambda image: not is_blank(image, ED_ANSWER), "the typed 5")
                window.key("ctrl+q")
                self.assertEndsCleanly(program)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
