#!/usr/bin/env python3
"""Photographs the program's window in the middle of a drill, on a private X server: Division
left out, the first exercise answered and judged. It drives the window with the end-to-end
tests' package harness, so tests/e2e must be on the module path; tools/screenshot.sh sees to that.

    PYTHONPATH=tests/e2e tools/screenshot.py --program build/src/app/velmora --output docs/screenshot.png
"""

import argparse
import pathlib
import tempfile

from harness.window import BT_SOLVE, BT_START, CB_DIVISION, ED_QUESTION, TITLE, is_blank, verdict
from harness.x11 import Program, XServer


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, type=pathlib.Path)
    parser.add_argument("--output", required=True, type=pathlib.Path)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as logs, XServer() as server, \
            Program(server, arguments.program.resolve(), logs) as program:
        window = program.window(TITLE)
        window.click_control(CB_DIVISION)
        window.click_control(BT_START)
        window.wait_for(pathlib.Path(logs, "exercise.png"),
                        lambda image: not is_blank(image, ED_QUESTION), "the first exercise")
        # The exercise is random and hidden from X, so the answer is a guess.
        window.type("-3+4i")
        window.click_control(BT_SOLVE)
        window.wait_for(pathlib.Path(logs, "verdict.png"),
                        lambda image: verdict(image) is not None, "the verdict")
        window.screenshot(arguments.output.resolve())
        window.request_close()
        if program.wait(5) != 0:
            raise SystemExit(f"the program did not end cleanly:\n{program.stderr()}")


if __name__ == "__main__":
    main()
