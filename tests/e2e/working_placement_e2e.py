#!/usr/bin/env python3
"""The Working window beside the drill window under a real window manager, at every opening:
F1 opens it, Escape closes it, forty times, and each time its frame settles to the right of the
drill window's, top edges level, never over it.

    working_placement_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e

A window manager frames a window only once it maps, and tells the program where the frame is in
its own time: a placement that reads the window's place too early puts it wrong now and then, so
one opening proves little and forty do. Run under openbox, and under xfwm4 where it is installed.
"""

import pathlib
import shutil
import subprocess
import time

from harness.processes import start, stop
from harness.window import TITLE, ProgramTest, main
from harness.x11 import Program, Window, XServer

WORKING = "Working"
OPENINGS = 40
# Room for both windows side by side with their frames.
SCREEN = (1600, 1000)
# A window placed wrong is moved within a few frames of its mapping; this long unmoved, it stays.
SETTLED = 0.4
TIMEOUT = 10


def overlaps(first, second):
    left, top, width, height = first
    other_left, other_top, other_width, other_height = second
    return left < other_left + other_width and other_left < left + width \
        and top < other_top + other_height and other_top < top + height


class WorkingPlacementTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        # Each window manager gets an X server of its own.
        pass

    def window_manager(self, server, command, bus=False):
        """Starts the window manager `command` on the server, with a session bus of its own where
        `bus` says that it needs one, and waits until it owns the screen."""
        log = open(self.files_dir() / f"{command[0]}.log", "w")
        self.addCleanup(log.close)
        environment = server.environment()
        if bus:
            address = f"unix:path={environment['XDG_RUNTIME_DIR']}/{command[0]}-bus"
            daemon = start(["dbus-daemon", "--session", "--nofork", f"--address={address}"], environment,
                           stdout=log, stderr=subprocess.STDOUT)
            self.addCleanup(stop, daemon)
            environment["DBUS_SESSION_BUS_ADDRESS"] = address
            socket = pathlib.Path(address.removeprefix("unix:path="))
            deadline = time.monotonic() + TIMEOUT
            while not socket.exists():
                self.assertLess(time.monotonic(), deadline, "the window manager's bus did not start")
                time.sleep(0.05)
        process = start(command, environment, stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(stop, process)
        # It owns the screen once the root window's substructure is redirected to it.
        deadline = time.monotonic() + TIMEOUT
        while "_NET_SUPPORTING_WM_CHECK" not in server.run("xprop", "-root"):
            self.assertLess(time.monotonic(), deadline, f"{command[0]} did not take the screen")
            time.sleep(0.05)

    def settled_geometry(self, window):
        """The window's geometry once it has stood still for SETTLED seconds."""
        deadline = time.monotonic() + TIMEOUT
        geometry, since = window.geometry(), time.monotonic()
        while time.monotonic() - since < SETTLED and time.monotonic() < deadline:
            time.sleep(0.05)
            now = window.geometry()
            if now != geometry:
                geometry, since = now, time.monotonic()
        return geometry

    def visible(self, server, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               env=server.environment(), capture_output=True, text=True)
        return [int(word) for word in found.stdout.split()]

    def reopen(self, command, bus=False):
        self.files_dir().mkdir(parents=True, exist_ok=True)
        server = self.enterContext(XServer(*SCREEN))
        self.window_manager(server, command, bus)
        program = self.enterContext(Program(server, self.program, self.files_dir()))
        drill = program.window(TITLE)
        drill_geometry = self.settled_geometry(drill)
        drill.key("space")
        beside, places = 0, []
        for opening in range(OPENINGS):
            drill.key("F1")
            working = Window(server, program.window(WORKING, timeout=TIMEOUT).id)
            geometry = self.settled_geometry(working)
            places.append(geometry[:2])
            apart = not overlaps(geometry, drill_geometry) and geometry[0] > drill_geometry[0]
            beside += apart
            if not apart:
                server.screenshot(self.files_dir() / f"{command[0]}-opening-{opening + 1}.png")
            server.run("xdotool", "key", "Escape")
            deadline = time.monotonic() + TIMEOUT
            while self.visible(server, WORKING):
                self.assertLess(time.monotonic(), deadline, "Escape left the Working window open")
                time.sleep(0.02)
        (self.files_dir() / f"{command[0]}-places.txt").write_text(
            f"{beside} of {OPENINGS} beside the drill window at {drill_geometry}\n"
            + "".join(f"{left},{top}\n" for left, top in places))
        self.assertEqual(beside, OPENINGS, f"beside the drill window at {drill_geometry} in {beside} of "
                         f"{OPENINGS} openings; places {places}")
        # Every opening at the same place: the window comes back where it was.
        self.assertEqual(len(set(places)), 1, places)
        drill.key("ctrl+q")
        self.assertEndsCleanly(program)

    def test_beside_the_drill_at_every_opening_under_openbox(self):
        self.reopen(["openbox", "--sm-disable"])

    def test_beside_the_drill_at_every_opening_under_xfwm4(self):
        if not shutil.which("xfwm4"):
            self.skipTest("xfwm4 is not installed")
        # xfwm4 reads its settings from xfconf, over the session bus, and without it takes no screen.
        self.reopen(["xfwm4", "--compositor=off", "--sm-client-disable"], bus=True)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
