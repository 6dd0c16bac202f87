#!/usr/bin/env python3
"""The real program on a real X server: its window maps where and as large as it is laid out,
and both the Quit button and the title bar's close box end the program cleanly.

    window_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

import argparse
import pathlib
import sys
import unittest

from xsession import Program, XServer

TITLE = "Velmora"
# Where the window and its controls stand: left, top, width, height.
WINDOW = (238, 149, 582, 297)
BT_QUIT = (489, 256, 85, 35)
EXIT_TIMEOUT = 5


class WindowTest(unittest.TestCase):
    program = None
    output_dir = None

    @classmethod
    def setUpClass(cls):
        cls.server = cls.enterClassContext(XServer())

    def start(self):
        log_dir = self.output_dir / self._testMethodName
        program = self.enterContext(Program(self.server, self.program, log_dir))
        window = program.window(TITLE)
        return program, window

    def assertEndsCleanly(self, program):
        status = program.wait(EXIT_TIMEOUT)
        self.assertIsNotNone(status, f"still running {EXIT_TIMEOUT} s after closing")
        self.assertEqual(status, 0, f"exit status {status}; stderr:\n{program.stderr()}")

    def test_window_maps_as_laid_out_and_quit_ends_the_program(self):
        program, window = self.start()
        self.assertEqual(window.geometry(), WINDOW)
        window.screenshot(self.output_dir / "window.png")

        window.click_control(BT_QUIT)
        self.assertEndsCleanly(program)

    def test_close_box_ends_the_program(self):
        program, window = self.start()
        window.request_close()
        self.assertEndsCleanly(program)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, type=pathlib.Path)
    parser.add_argument("--output-dir", required=True, type=pathlib.Path)
    arguments, rest = parser.parse_known_args()
    WindowTest.program = arguments.program.resolve()
    WindowTest.output_dir = arguments.output_dir.resolve()
    WindowTest.output_dir.mkdir(parents=True, exist_ok=True)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
