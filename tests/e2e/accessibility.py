"""The program as a screen reader sees it: a private AT-SPI bus and a pyatspi client of it.

AccessibilityBus starts, for the length of a `with` block, a private D-Bus session, on it the
accessibility bus launcher, which starts the accessibility bus, and the registry on that bus; it
stops them by their PIDs. A Program made by its program() runs on the X server with that session and with Qt's
accessibility switched on; application(pid) finds the program on the bus. An Application reads
its window and controls fresh from the program, each with its role, accessible name,
description, focus and text, and finds them by name or by the focus.

pyatspi binds itself to one bus for the life of the process, so a process uses one
AccessibilityBus. Debian's /usr/bin/python3 has pyatspi (python3-pyatspi).
"""

import os
import subprocess
import time
import warnings

from xsession import Program, _die_with_parent, stop

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
# A deadline, not a measure: under ctest -j on a loaded machine, a sanitized program can take
# many seconds to reach the bus, and a passing run never waits for it.
TIMEOUT = 30


def _read_line(fd, what):
    line = b""
    with os.fdopen(fd, "rb") as pipe:
        while not line.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                raise RuntimeError(f"{what} ended before it named its address")
            line += chunk
    return line.decode().strip()


class AccessibilityBus:
    """A private session bus with an accessibility bus on it, beside an XServer."""

    def __init__(self, server):
        self.server = server
        self.session_address = None
        self.address = None
        self._processes = []
        self._registry = None

    def __enter__(self):
        try:
            read_end, write_end = os.pipe()
            self._start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"], os.environ,
                        pass_fds=(write_end,))
            os.close(write_end)
            self.session_address = _read_line(read_end, "dbus-daemon")
            launcher = self._start([LAUNCHER, "--launch-immediately"], self._session_environment())
            self.address = self._await(launcher, self._session_environment(), "--session", "org.a11y.Bus",
                                       "/org/a11y/bus", "org.a11y.Bus.GetAddress")
            # Started here rather than by the bus on the first call to it, so that it is stopped
            # by its PID like the rest.
            registry = self._start([REGISTRY], self._session_environment())
            self._await(registry, self._session_environment(), f"--bus={self.address}", "org.freedesktop.DBus",
                        "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner", "string:org.a11y.atspi.Registry")
            # pyatspi asks the session for the bus when it is first imported.
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.session_address
            with warnings.catch_warnings():
                # GObject's importer predates Python 3.11's import protocol and says so.
                warnings.simplefilter("ignore", ImportWarning)
                import pyatspi
            self._registry = pyatspi.Registry
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        # The launcher stops the accessibility bus that it started.
        for process in reversed(self._processes):
            stop(process)
        self._processes = []
        return False

    def _start(self, command, environment, pass_fds=()):
        process = subprocess.Popen(command, env=environment, pass_fds=pass_fds, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=_die_with_parent)
        self._processes.append(process)
        return process

    def _session_environment(self):
        environment = self.server.environment()
        environment["DBUS_SESSION_BUS_ADDRESS"] = self.session_address
        return environment

    def _await(self, process, environment, bus, destination, path, method, *arguments):
        """Calls the D-Bus method until it answers and returns its answer."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            result = subprocess.run(["dbus-send", bus, "--print-reply=literal", f"--dest={destination}", path,
                                     method, *arguments], env=environment, capture_output=True, text=True)
            if result.returncode == 0 and result.stdout.strip():
                return result.stdout.strip()
            if time.monotonic() > deadline or process.poll() is not None:
                raise RuntimeError(f"{method} unanswered within {TIMEOUT} s: {result.stderr.strip()}")
            time.sleep(0.05)

    def environment(self):
        """The X server's environment with this session, Qt's accessibility always on.

        A program finds the bus through the session. Qt 6.4 also connects to a bus named in
        AT_SPI_BUS_ADDRESS, but then never registers with its registry, so that is left out.
        """
        environment = self._session_environment()
        environment.pop("AT_SPI_BUS_ADDRESS", None)
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return environment

    def program(self, path, log_dir, arguments=(), **environment):
        """A Program on the X server and this bus, given the command line's arguments; keywords add
        to its environment (LANGUAGE="de"), or with None take a variable out of it (LC_ALL=None)."""
        return Program(_ServerOnBus(self, environment), path, log_dir, arguments=arguments)

    def application(self, pid, timeout=TIMEOUT):
        """Waits until the program with this PID shows a window on the bus and returns it."""
        from gi.repository import GLib

        deadline = time.monotonic() + timeout
        while True:
            desktop = self._registry.getDesktop(0)
            for index in range(desktop.childCount):
                candidate = desktop.getChildAtIndex(index)
                try:
                    if candidate is not None and candidate.get_process_id() == pid and candidate.childCount:
                        return Application(candidate)
                except GLib.Error:
                    # An application that has just left the bus answers no more.
                    continue
            if time.monotonic() > deadline:
                raise AssertionError(f"no application with PID {pid} on the accessibility bus within {timeout} s")
            time.sleep(0.05)


class _ServerOnBus:
    """The X server as Program sees it, starting programs on the accessibility bus."""

    def __init__(self, bus, extra):
        self._bus = bus
        self._extra = extra

    def environment(self):
        environment = self._bus.environment()
        for name, value in self._extra.items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        return environment

    def __getattr__(self, name):
        return getattr(self._bus.server, name)


class Control:
    """What a screen reader reads of one accessible object, read fresh from the program."""

    def __init__(self, accessible):
        # Imported here, as AccessibilityBus imports pyatspi only once the session is set.
        import pyatspi
        from gi.repository import Atspi

        accessible.clear_cache()
        self.accessible = accessible
        self.name = accessible.name
        self.role = accessible.getRoleName()
        self.description = accessible.description
        state = accessible.getState()
        self.focused = state.contains(pyatspi.STATE_FOCUSED)
        self.checked = state.contains(pyatspi.STATE_CHECKED)
        self.text = None
        if "Text" in accessible.get_interfaces():
            self.text = Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))

    def __repr__(self):
        return f"<{self.role} {self.name!r} description {self.description!r} text {self.text!r}>"


class Controls(list):
    """A window's controls in their order, as read at one moment."""

    def named(self, name, role=None):
        """The one control with this accessible name (and role)."""
        found = [control for control in self if control.name == name and role in (None, control.role)]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} controls named {name!r} (role {role}) in {self}")
        return found[0]

    def focused(self):
        """The control that has the keyboard focus, or None."""
        return next((control for control in self if control.focused), None)


class Application:
    """A program on the accessibility bus, with its one top-level window."""

    def __init__(self, accessible):
        self.accessible = accessible

    def window(self):
        """The program's top-level window."""
        return Control(self.accessible.getChildAtIndex(0))

    def controls(self):
        """The window's children, read now."""
        window = self.accessible.getChildAtIndex(0)
        window.clear_cache()
        return Controls(Control(window.getChildAtIndex(index)) for index in range(window.childCount))

    def wait_for(self, condition, what, timeout=5):
        """Reads the controls until condition(controls) holds and returns them."""
        deadline = time.monotonic() + timeout
        while True:
            controls = self.controls()
            if condition(controls):
                return controls
            if time.monotonic() > deadline:
                raise AssertionError(f"not seen within {timeout} s: {what}; last {controls}")
            time.sleep(0.02)
