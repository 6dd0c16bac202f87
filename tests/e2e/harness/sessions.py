"""A session of a test's own: a HOME and an XDG_RUNTIME_DIR (mode 0700) that nothing else uses,
for every program a script starts, so that no test meets another's files, sockets or buses, nor
the user's."""

import os
import pathlib
import tempfile

# What ties a process to the desktop that runs the tests; a private session has its own or none.
RUNNERS_SESSION = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XAUTHORITY",
                   "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER")


class PrivateFolders:
    """A private HOME and XDG_RUNTIME_DIR in a temporary folder, for the length of a `with` block."""

    def __init__(self, prefix):
        self._prefix = prefix
        self._folder = None
        self.home = None
        self.runtime_dir = None

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory(prefix=self._prefix)
        root = pathlib.Path(self._folder.name)
        self.home = root / "home"
        self.runtime_dir = root / "runtime"
        for folder in (self.home, self.runtime_dir):
            folder.mkdir(mode=0o700)
            # mkdir's mode passes through the umask.
            folder.chmod(0o700)
        return self

    def __exit__(self, *exc):
        if self._folder is not None:
            self._folder.cleanup()
            self._folder = None
        return False

    def environment(self):
        """This script's environment without the runner's session: HOME, the XDG base folders
        below it and XDG_RUNTIME_DIR are these folders."""
        environment = {name: value for name, value in os.environ.items() if name not in RUNNERS_SESSION}
        environment.update(HOME=str(self.home), XDG_RUNTIME_DIR=str(self.runtime_dir),
                           XDG_CONFIG_HOME=str(self.home / ".config"),
                           XDG_DATA_HOME=str(self.home / ".local" / "share"),
                           XDG_STATE_HOME=str(self.home / ".local" / "state"),
                           XDG_CACHE_HOME=str(self.home / ".cache"))
        return environment
