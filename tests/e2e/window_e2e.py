#!/usr/bin/env python3
"""The real program on a real X server: its window maps where and as large as it is laid out,
and both the Quit button and the title bar's close box end the program cleanly.

    window_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

from harness.window import BT_QUIT, WINDOW, ProgramTest, main


class WindowTest(ProgramTest):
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


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
