"""Runs Debian's Orca as /usr/bin/orca does, with its debug file line-buffered.

    orca_launcher.py DEBUG_FILE PREFERENCES_DIR

Orca 43 writes its debug file through a buffer that it never flushes while it runs, and it
ignores SIGTERM while it waits for events: a test could read what it said only after killing
it. Here every line reaches the file as Orca writes it. The process keeps Python's name, so an
Orca that the user runs does not count it among "other Orcas" and neither refuses the other.
"""

import sys

from orca import debug, orca


def main(debug_file, preferences):
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_file, "w", buffering=1, encoding="utf-8")
    manager = orca.getSettingsManager()
    manager.activate(preferences, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
