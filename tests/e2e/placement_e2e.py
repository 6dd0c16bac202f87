#!/usr/bin/env python3
"""The window opens on the screen at any scale: at its stored place where its whole frame fits
the screen, otherwise moved the least distance that brings it inside. Without a window manager
the frame is the window itself; with one, the frame it draws counts.

    placement_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

from harness.framing_wm import BORDER, FramingWindowManager, TITLE as TITLE_BAR
from harness.waiting import wait_for
from harness.window import TITLE, WINDOW, ProgramTest, main
from harness.x11 import Program, Window, XServer

SETTLE_TIMEOUT = 5


class PlacementTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        # Every case brings a screen of its own size.
        pass

    def open_window(self, width, height, scale, framed_at=None):
        """The geometry of the window's frame in the screen's pixels, on a screen of that size at
        that scale. With framed_at, the frame's (left, top) that it must settle at, a window
        manager frames the window; it draws the frame only once the window maps, so the program
        learns of it late."""
        server = self.enterContext(XServer(width, height))
        manager = self.enterContext(FramingWindowManager(server)) if framed_at else None
        program = self.enterContext(Program(
            server, self.program, self.files_dir(),
            environment={**server.environment(), "QT_SCALE_FACTOR": str(scale)}))
        window = program.window(TITLE)
        geometry = window.geometry()
        if manager:
            frame = Window(server, manager.frame_of(window.id))
            geometry = wait_for(frame.geometry, lambda geometry: geometry[:2] == framed_at,
                                f"the frame settled at {framed_at}", SETTLE_TIMEOUT)
        server.screenshot(self.files_dir() / f"screen-{width}x{height}-{scale}x.png")
        window.request_close()
        self.assertEndsCleanly(program)
        return geometry

    def test_stored_place_where_the_window_fits(self):
        self.assertEqual(self.open_window(1280, 800, 1), WINDOW)

    def test_moved_in_where_the_scaled_window_reaches_off_the_screen(self):
        left, top, width, height = self.open_window(1280, 800, 2)
        _, _, stored_width, stored_height = WINDOW
        self.assertEqual((width, height), (2 * stored_width, 2 * stored_height))
        # Inside, and no nearer its stored place at 476, 298 than the screen allows: against
        # the right and bottom edges.
        self.assertEqual((left + width, top + height), (1280, 800))

    def test_top_left_corner_where_the_window_is_larger_than_the_screen(self):
        left, top, _, _ = self.open_window(1024, 500, 2)
        self.assertEqual((left, top), (0, 0))

    def test_a_window_managers_frame_stays_at_the_stored_place_where_it_fits(self):
        self.assertEqual(self.open_window(1280, 800, 1, framed_at=WINDOW[:2])[:2], WINDOW[:2])

    def test_a_window_managers_frame_is_moved_in_whole(self):
        _, _, stored_width, stored_height = WINDOW
        width = 2 * stored_width + 2 * BORDER
        height = 2 * stored_height + TITLE_BAR + BORDER
        frame = self.open_window(1280, 800, 2, framed_at=(1280 - width, 800 - height))
        self.assertEqual(frame, (1280 - width, 800 - height, width, height))


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
