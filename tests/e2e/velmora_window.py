"""The program's window as the end-to-end scripts see it: where it stands, and a test case
that runs the program on a private X server.

Every *_e2e.py script takes --program, the binary, and --output-dir, where pictures and the
program's standard error go; other arguments go to unittest.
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


class ProgramTest(unittest.TestCase):
    """Runs the program on an X server of the test class's own."""

    program = None
    output_dir = None

    @classmethod
    def setUpClass(cls):
        cls.server = cls.enterClassContext(XServer())

    def start(self):
        program = self.enterContext(Program(self.server, self.program, self.test_dir()))
        window = program.window(TITLE)
        return program, window

    def test_dir(self):
        return self.output_dir / self._testMethodName

    def assertEndsCleanly(self, program):
        status = program.wait(EXIT_TIMEOUT)
        self.assertIsNotNone(status, f"still running {EXIT_TIMEOUT} s after closing")
        self.assertEqual(status, 0, f"exit status {status}; stderr:\n{program.stderr()}")


def main(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, type=pathlib.Path)
    parser.add_argument("--output-dir", required=True, type=pathlib.Path)
    arguments, rest = parser.parse_known_args()
    ProgramTest.program = arguments.program.resolve()
    ProgramTest.output_dir = arguments.output_dir.resolve()
    ProgramTest.output_dir.mkdir(parents=True, exist_ok=True)
    unittest.main(module="__main__", argv=[sys.argv[0], *rest], verbosity=2)
