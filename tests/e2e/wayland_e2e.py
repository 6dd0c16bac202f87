#!/usr/bin/env python3
"""The real program as a native Wayland client on a private headless weston: its toplevel bears
the desktop entry's id as app id and commits a frame, the window in that frame has exactly the
pixels it has on X, and Quit, pressed over AT-SPI on a private bus in weston's session, ends the
program with status 0.

    wayland_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

from harness.atspi import AccessibilityBus
from harness.waiting import wait_for
from harness.wayland import WaylandLog, Weston
from harness.window import BT_QUIT, WINDOW, ProgramTest, main
from harness.x11 import Image

APP_ID = "io.velmora.Velmora"
# The input hint's colour, found nowhere else on the screen: where it starts tells where the
# window's client area is.
FUCHSIA = bytes((0xFF, 0x00, 0xFF))
TIMEOUT = 10


def first_of_colour(image, colour):
    """(left, top) of the smallest rectangle holding every pixel of the colour, or None."""
    left = top = None
    for y in range(image.height):
        row = image.region((0, y, image.width, 1))
        start = row.find(colour)
        while start != -1 and start % 3:
            start = row.find(colour, start + 1)
        if start == -1:
            continue
        top = y if top is None else top
        left = start // 3 if left is None else min(left, start // 3)
    return None if top is None else (left, top)


class WaylandTest(ProgramTest):
    def reference_picture(self):
        """The window's client area as the program draws it on X."""
        program, window = self.start()
        picture = window.snapshot(self.files_dir() / "on-x.png")
        window.click_control(BT_QUIT)
        self.assertEndsCleanly(program)
        return picture

    def test_toplevel_has_the_entry_id_shows_the_window_as_on_x_and_quit_ends_it(self):
        reference = self.reference_picture()
        _, _, width, height = WINDOW
        reference_area = reference.region((0, 0, width, height))
        reference_hint = first_of_colour(reference, FUCHSIA)

        weston = self.enterContext(Weston(self.files_dir()))
        bus = self.enterContext(AccessibilityBus(weston))
        program = self.enterContext(bus.program(self.program, self.files_dir(), WAYLAND_DEBUG="client"))

        def committed():
            self.assertIsNone(program.wait(0), f"the program ended; stderr:\n{program.stderr()[-3000:]}")
            log = WaylandLog(program.stderr())
            surface = log.toplevel_surface(APP_ID)
            return surface is not None and log.committed_a_buffer(surface)

        wait_for(committed, what=f"a toplevel with app id {APP_ID} committing a buffer", timeout=TIMEOUT)

        # The compositor shows the frame at its next repaint.
        shot_path = self.files_dir() / "on-wayland.png"

        def shows_the_window():
            weston.screenshot(shot_path)
            shot = Image(shot_path)
            hint = first_of_colour(shot, FUCHSIA)
            if hint is None:
                return False
            left, top = hint[0] - reference_hint[0], hint[1] - reference_hint[1]
            return shot.region((left, top, width, height)) == reference_area

        wait_for(shows_the_window, what=f"the window on weston as on X; see {shot_path}", timeout=TIMEOUT,
                 interval=0.1)

        bus.application(program.pid).press("Quit")
        self.assertEndsCleanly(program)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
