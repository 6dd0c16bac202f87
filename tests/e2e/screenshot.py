#!/usr/bin/env python3
"""Photographs the program's window as it first appears, on a private X server.

    screenshot.py --program build/src/app/velmora --output docs/screenshot.png
"""

import argparse
import pathlib
import tempfile

from xsession import Program, XServer


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, type=pathlib.Path)
    parser.add_argument("--output", required=True, type=pathlib.Path)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as logs, XServer() as server, \
            Program(server, arguments.program.resolve(), logs) as program:
        window = program.window("Velmora")
        window.screenshot(arguments.output.resolve())
        window.request_close()
        if program.wait(5) != 0:
            raise SystemExit(f"the program did not end cleanly:\n{program.stderr()}")


if __name__ == "__main__":
    main()
