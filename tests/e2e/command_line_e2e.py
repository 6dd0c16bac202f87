#!/usr/bin/env python3
"""The real program's command line: --help and --version answer without any display, the help in
the desktop's language, anything unknown or out of range is refused with the usage, and Qt's own
options still reach Qt.

    command_line_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e \\
        --project-version 1.0.0
"""

import argparse
import subprocess
import sys

from harness.catalogue import GERMAN_CATALOGUE
from harness.window import BT_QUIT, CB_ADDITION, TITLE, ProgramTest, main
from harness.x11 import Program

PROJECT_VERSION = None
USAGE_ERROR = 2
WHITE = (0xFF, 0xFF, 0xFF)
# A check box's indicator: the width it takes in the box, and the least of its white inside.
INDICATOR = 16
INDICATOR_WHITE = 50


def without_display(server, **language):
    """The environment of the server's session without any display, as over ssh, in English
    unless keywords give the language (LANGUAGE="de")."""
    environment = {name: value for name, value in server.session_environment().items()
                   if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    environment["LANG"] = "C.UTF-8"
    environment.update(language)
    return environment


class CommandLineTest(ProgramTest):
    def run_program(self, *arguments, **language):
        return subprocess.run([str(self.program), *arguments], env=without_display(self.server, **language),
                              capture_output=True, text=True, timeout=10, stdin=subprocess.DEVNULL)

    def assertRefused(self, cases, usage):
        """Each (arguments, first line) is refused: the line and the usage on stderr, status 2."""
        for arguments, first_line in cases:
            with self.subTest(arguments=arguments):
                result = self.run_program(*arguments)
                self.assertEqual(result.returncode, USAGE_ERROR, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, first_line + "\n" + usage)

    def usage(self):
        result = self.run_program("--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def test_help_tells_the_options_and_keys_without_a_display(self):
        for option in ("--help", "-h"):
            with self.subTest(option=option):
                result = self.run_program(option)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                lines = result.stdout.splitlines()
                self.assertEqual(lines[0], "Usage: velmora [options]")
                for heading in ("Options:", "Qt options:", "Keys:"):
                    self.assertIn(heading, lines)
                for named in ("-h, --help", "-v, --version", "-platform <name[:options]>", "-style <style>",
                              "-reverse", "Alt+A, Alt+S, Alt+M, Alt+D", "Tab", "Space, Return, Enter",
                              "Return, Enter", "Alt+R", "Alt+E", "Ctrl+Q"):
                    self.assertTrue(any(line.startswith("  " + named) for line in lines), named)

    def test_version_is_the_project_version_without_a_display(self):
        for option in ("--version", "-v"):
            with self.subTest(option=option):
                result = self.run_program(option)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (0, f"velmora {PROJECT_VERSION}\n", ""))

    def test_anything_unknown_is_refused_with_the_usage(self):
        usage = self.usage()
        cases = [
            (["--frobnicate"], "velmora: Unknown option 'frobnicate'."),
            (["-x"], "velmora: Unknown option 'x'."),
            # Neither help nor version: the words run together are one unknown option.
            (["-hv"], "velmora: Unknown option 'hv'."),
            (["answers.txt"], "velmora: Unexpected argument 'answers.txt'."),
            (["-platform"], "velmora: Missing value after '-platform'."),
            # An unknown option is refused even before help is given.
            (["--frobnicate", "--help"], "velmora: Unknown option 'frobnicate'."),
        ]
        self.assertRefused(cases, usage)

    def test_help_names_the_options_for_a_class(self):
        lines = self.usage().splitlines()
        for named in ("--seed <N>", "--operators <set>"):
            self.assertTrue(any(line.startswith("  " + named + " ") for line in lines), named)

    def test_a_seed_or_operators_not_taken_are_refused_with_the_usage(self):
        usage = self.usage()
        seed = "velmora: --seed takes a whole number from 0 to 4294967295, not '{}'."
        operators = "velmora: --operators takes + - x : or addition, subtraction, multiplication, division, not '{}'."
        cases = [
            (["--seed", "4294967296"], seed.format("4294967296")),
            (["--seed", "-1"], seed.format("-1")),
            (["--seed", "twelve"], seed.format("twelve")),
            (["--seed"], "velmora: Missing value after '--seed'."),
            (["--operators", "x/"], operators.format("x/")),
            (["--operators", "multiplication,divison"], operators.format("divison")),
            (["--operators", ""], operators.format("")),
            # Refused before the help is given, as anything unknown is.
            (["--operators", "y", "--help"], operators.format("y")),
        ]
        self.assertRefused(cases, usage)

    def test_help_speaks_the_desktops_language_without_a_display(self):
        german = GERMAN_CATALOGUE
        result = self.run_program("--help", LANGUAGE="de")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], german[("CommandLine", "Usage: velmora [options]")])
        self.assertNotEqual(result.stdout, self.usage())
        for named in ("-h, --help", "--seed <N>", "--operators <set>", "-platform <name[:options]>", "Ctrl+Q"):
            self.assertTrue(any(line.startswith("  " + named + " ") for line in lines), named)
        # The buttons as the German window names them.
        for caption in ("Solve", "Eval/Reset", "Quit"):
            self.assertIn(german[("TForm1", caption)], result.stdout, caption)

        refused = self.run_program("--seed", "x", LANGUAGE="de")
        self.assertEqual(refused.returncode, USAGE_ERROR)
        self.assertEqual(refused.stderr.splitlines()[0], "velmora: " + german[
            ("CommandLine", "--seed takes a whole number from 0 to 4294967295, not '%1'.")].replace("%1", "x"))
        self.assertEqual(self.run_program("--version", LANGUAGE="de").stdout, f"velmora {PROJECT_VERSION}\n")

    def test_qt_options_reach_qt(self):
        # The display comes from -display alone, the window's X class from -name, the layout
        # direction from -reverse. The style's name must not be taken for an argument of the
        # program's own.
        program = self.enterContext(Program(
            self.server, self.program, self.files_dir(),
            arguments=["-display", self.server.display, "-name", "velmora-e2e", "-style", "Fusion", "-reverse"],
            environment=without_display(self.server)))
        window = program.window(TITLE)
        self.assertIn('WM_CLASS(STRING) = "velmora-e2e"', self.server.run("xprop", "-id", str(window.id), "WM_CLASS"))
        # Right to left, a check box has its indicator, a white square, at its right end.
        left, top, width, height = CB_ADDITION
        at_left, at_right = (left, top, INDICATOR, height), (left + width - INDICATOR, top, INDICATOR, height)
        window.wait_for(self.files_dir() / "reversed.png",
                        lambda image: image.colours(at_right)[WHITE] >= INDICATOR_WHITE
                        and image.colours(at_left)[WHITE] == 0,
                        "the indicator of Addition at the right end of its box")
        window.click_control(BT_QUIT)
        self.assertEndsCleanly(program)

if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--project-version", required=True)
    known, sys.argv[1:] = parser.parse_known_args()
    PROJECT_VERSION = known.project_version
    main(__doc__.splitlines()[0])
