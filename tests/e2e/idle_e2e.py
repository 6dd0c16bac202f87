#!/usr/bin/env python3
"""The real program waits without working: with a drill running and nobody at the keyboard it
spends no CPU time, and its GUI thread does not even wake up.

    idle_e2e.py --program build/src/app/velmora --output-dir build/tests/e2e
"""

import time

from harness.window import (BT_QUIT, BT_SOLVE, BT_START, ED_QUESTION, ProgramTest, is_blank, main,
                            verdict)

IDLE_SECONDS = 3


def cpu_ticks(pid):
    """User and system time of all the process's threads so far, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rpartition(")")[2].split()
    # Fields 14 and 15 of the file, counted from 1; the split starts at field 3.
    return int(fields[11]) + int(fields[12])


def wakeups(pid):
    """How often the GUI thread has been switched to: every timer and every event wakes it."""
    with open(f"/proc/{pid}/task/{pid}/status") as status:
        return sum(int(line.split()[1]) for line in status if "ctxt_switches:" in line)


class IdleTest(ProgramTest):
    def test_a_running_drill_waits_without_cpu_time_or_wakeups(self):
        program, window = self.start()
        window.click_control(BT_START)
        window.wait_for(self.files_dir() / "exercise.png",
                        lambda image: not is_blank(image, ED_QUESTION), "the first exercise")
        window.type("0")
        window.click_control(BT_SOLVE)
        window.wait_for(self.files_dir() / "verdict.png",
                        lambda image: verdict(image) is not None, "a verdict")

        # The verdict moves the focus from edAnswer to Next. In the edit the text cursor would
        # blink, by a timer of Qt's own; a focused button shows its focus without one.
        ticks, woken = cpu_ticks(program.pid), wakeups(program.pid)
        time.sleep(IDLE_SECONDS)
        self.assertEqual(cpu_ticks(program.pid) - ticks, 0, f"CPU ticks in {IDLE_SECONDS} s idle")
        self.assertEqual(wakeups(program.pid) - woken, 0, f"wakeups in {IDLE_SECONDS} s idle")

        window.click_control(BT_QUIT)
        self.assertEndsCleanly(program)


if __name__ == "__main__":
    main(__doc__.splitlines()[0])
