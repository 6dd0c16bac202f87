"""The program as a screen reader sees it: a private AT-SPI bus and a pyatspi client of it.

AccessibilityBus starts, for the length of a `with` block, a private D-Bus session beside a
display server (an XServer or a Weston), in that server's session: its display, HOME and
XDG_RUNTIME_DIR, which everything the bus activates inherits. On it the accessibility bus
launcher, which starts the accessibility bus, and the registry on that bus; it stops them by
their PIDs. A Program made by its program() runs on the display with that session and with Qt's
accessibility switched on; application(pid) finds the program on the bus. An Application reads
its windows and controls fresh from the program, each with its role, accessible name,
description, focus and text, finds them by name or by the focus, and presses buttons.

pyatspi binds itself to one bus for the life of the process, so a process uses one
AccessibilityBus. Debian's /usr/bin/python3 has pyatspi (python3-pyatspi).
"""

import os
import subprocess
import warnings

from .processes import start, stop
from .waiting import wait_for
from .x11 import Program

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
BUS = "org.freedesktop.DBus"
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
    """A private session bus with an accessibility bus on it, beside a display server."""

    def __init__(self, server):
        self.server = server
        self.session_address = None
        self.address = None
        self._processes = []
        self._registry = None

    def __enter__(self):
        try:
            read_end, write_end = os.pipe()
            # The bus daemon hands its own environment to every service it activates.
            self._start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                        self.server.environment(), pass_fds=(write_end,))
            os.close(write_end)
            self.session_address = _read_line(read_end, "dbus-daemon")
            session = self._session_environment()
            launcher = self._start("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately"], session)
            # Asked for the accessibility bus before a launcher owns its name, the session bus
            # would activate a launcher of its own from the service file; asking the bus daemon
            # who owns the name activates nothing.
            owner = self._owner("--session", "org.a11y.Bus", launcher)
            owner_pid = self._call("--session", BUS, "/org/freedesktop/DBus", f"{BUS}.GetConnectionUnixProcessID",
                                   f"string:{owner}")
            if (owner_pid or "").split()[-1:] != [str(launcher.pid)]:
                raise RuntimeError(f"org.a11y.Bus is owned by process {owner_pid}, not by the launcher started, "
                                   f"{launcher.pid}")
            self.address = self._await(launcher, "the accessibility bus's address", "--session", owner,
                                       "/org/a11y/bus", "org.a11y.Bus.GetAddress")
            # Started here rather than by the bus on the first call to it, so that it is stopped
            # by its PID like the rest.
            registry = self._start("at-spi2-registryd", [REGISTRY], session)
            self._owner(f"--bus={self.address}", "org.a11y.atspi.Registry", registry)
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
        for _, process in reversed(self._processes):
            stop(process)
        self._processes = []
        return False

    def _start(self, name, command, environment, pass_fds=()):
        process = start(command, environment, pass_fds=pass_fds, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        self._processes.append((name, process))
        return process

    def _session_environment(self):
        return dict(self.server.environment(), DBUS_SESSION_BUS_ADDRESS=self.session_address)

    def _call(self, bus, destination, path, method, *arguments):
        """The answer of a D-Bus method call, or None for an error or an empty answer."""
        result = subprocess.run(["dbus-send", bus, "--print-reply=literal", f"--dest={destination}", path, method,
                                 *arguments], env=self._session_environment(), capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 and result.stdout.strip() else None

    def _await(self, process, what, *call):
        """Makes the D-Bus call until it answers, while the process that is to answer runs, and
        returns the answer."""
        return wait_for(lambda: self._call(*call), what=what, timeout=TIMEOUT,
                        processes=[(os.path.basename(process.args[0]), process)])

    def _owner(self, bus, name, process):
        """Waits until the process has claimed the name on the bus and returns its unique name."""
        return self._await(process, f"{name} owned", bus, BUS, "/org/freedesktop/DBus", f"{BUS}.GetNameOwner",
                           f"string:{name}")

    def environment(self):
        """The display server's environment with this session, Qt's accessibility always on.

        A program finds the bus through the session. Qt 6.4 also connects to a bus named in
        AT_SPI_BUS_ADDRESS, but then never registers with its registry, so that is left out.
        """
        environment = self._session_environment()
        environment.pop("AT_SPI_BUS_ADDRESS", None)
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return environment

    def program(self, path, log_dir, arguments=(), **environment):
        """A Program on the display server and this bus, given the command line's arguments;
        keywords add to its environment (LANGUAGE="de"), or with None take a variable out of it
        (LC_ALL=None)."""
        return Program(_ServerOnBus(self, environment), path, log_dir, arguments=arguments)

    def application(self, pid, timeout=TIMEOUT):
        """Waits until the program with this PID shows a window on the bus and returns it."""
        return wait_for(lambda: self._find(pid), what=f"the application with PID {pid} and a window on the "
                        "accessibility bus", timeout=timeout, last=lambda _: "none")

    def _find(self, pid):
        from gi.repository import GLib

        desktop = self._registry.getDesktop(0)
        for index in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(index)
            try:
                if candidate is not None and candidate.get_process_id() == pid:
                    frames = Application.frames_of(candidate)
                    if frames:
                        return Application(candidate, frames[0].name)
            except GLib.Error:
                # An application that has just left the bus answers no more.
                continue
        return None


class _ServerOnBus:
    """The display server as Program sees it, starting programs on the accessibility bus."""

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
    """A program on the accessibility bus, with its top-level windows.

    Its main window is the frame it showed first. Qt lists a program's top-level windows in an
    order of its own, so that a notification or a second window that shows later may come before
    it; they are told apart by name.
    """

    def __init__(self, accessible, main_name):
        self.accessible = accessible
        self._main_name = main_name

    @staticmethod
    def frames_of(accessible):
        """The frames among an application's children, read now."""
        accessible.clear_cache()
        children = (accessible.getChildAtIndex(index) for index in range(accessible.childCount))
        return [child for child in children if child is not None and child.getRoleName() == "frame"]

    def _frames_now(self):
        return self.frames_of(self.accessible)

    def _main_window(self):
        # While a window comes or goes, the bus may name the program's windows without answering
        # for one of them.
        def main(frames):
            return next((frame for frame in frames if frame.name == self._main_name), None)

        return main(wait_for(self._frames_now, lambda frames: main(frames) is not None,
                             f"the frame {self._main_name!r} on the accessibility bus",
                             timeout=5, interval=0.02))

    def window(self):
        """The program's main window."""
        return Control(self._main_window())

    def controls(self):
        """The main window's children, read now."""
        window = self._main_window()
        window.clear_cache()
        return Controls(Control(window.getChildAtIndex(index)) for index in range(window.childCount))

    def frames(self):
        """The program's top-level windows that show, by name, with their controls read now."""
        import pyatspi

        found = {}
        for frame in self._frames_now():
            frame.clear_cache()
            if frame.getState().contains(pyatspi.STATE_SHOWING):
                found[frame.name] = Controls(Control(frame.getChildAtIndex(child)) for child in range(frame.childCount))
        return found

    def wait_for(self, condition, what, timeout=5):
        """Reads the main window's controls until condition(controls) holds and returns them."""
        return wait_for(self.controls, condition, what, timeout, interval=0.02)

    def wait_for_frames(self, condition, what, timeout=5):
        """Reads the showing windows until condition(frames()) holds and returns them."""
        return wait_for(self.frames, condition, what, timeout, interval=0.02)

    def press(self, name, timeout=10):
        """Waits for the push button of this name and presses it, as a screen reader's user does."""
        button = wait_for(self.controls, lambda controls: any(c.name == name and c.role == "push button"
                                                              for c in controls),
                          f"a push button {name!r}", timeout, interval=0.1).named(name, "push button")
        with warnings.catch_warnings():
            # pyatspi calls names that its own Atspi has deprecated.
            warnings.simplefilter("ignore", DeprecationWarning)
            action = button.accessible.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press"))
