#!/usr/bin/env python3
"""The window opens on the screen at any scale: at its stored place where its whole frame fits
the screen, otherwise moved the least distance that brings it inside. There is no window manager
here, so the frame is the window itself.

    placement_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

from velmora_window import TITLE, WINDOW, ProgramTest, main
from xsession import Program, XServer


class PlacementTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        # Every case brings a screen of its own size.
        pass

    def open_window(self, width, height, scale):
        """The window's geometry in the screen's pixels, on a screen of that size at that scale."""
        server = self.enterContext(XServer(width, height))
        program = self.enterContext(Program(server, self.program, self.files_dir(),
                                            {"QT_SCALE_FACTOR": str(scale)}))
        window = program.window(TITLE)
        geometry = window.geometry()
        window.screenshot(self.files_dir() / f"window-{width}x{height}-{scale}x.png")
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


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
