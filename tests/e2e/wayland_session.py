"""Runs the real program on a private Wayland compositor: weston with its headless backend.

Weston starts in a runtime folder of its own (mode 0700) with the pixman renderer, so that its
output has pixels to photograph, and is stopped by its PID, also when the run is interrupted.
WaylandLog reads the program's WAYLAND_DEBUG=client log; Accessible finds the program's controls
over AT-SPI, the one way in from outside that a compositor without a seat leaves.
"""

import os
import pathlib
import re
import subprocess
import tempfile
import time
import warnings

from xsession import PrivateServer, _die_with_parent, _stop_on_termination, private_runtime_dir

SOCKET = "wayland-velmora-e2e"


class Weston(PrivateServer):
    """A private headless weston with one output of the given size, for a `with` block."""

    def __init__(self, log_dir, width=1024, height=768):
        self.log_dir = pathlib.Path(log_dir)
        self.width = width
        self.height = height

    def __enter__(self):
        _stop_on_termination()
        self.log_dir.mkdir(parents=True, exist_ok=True)
        self._runtime_dir = private_runtime_dir("velmora-wayland-")
        # --debug lets weston-screenshooter photograph the output.
        self._process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--no-config", "--use-pixman",
             f"--width={self.width}", f"--height={self.height}", "--idle-time=0", "--debug",
             f"--log={self.log_dir / 'weston.log'}"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self._runtime_dir.name),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)
        try:
            socket = pathlib.Path(self._runtime_dir.name, SOCKET)
            deadline = time.monotonic() + 10
            while not socket.exists():
                if self._process.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError(f"weston did not open {socket}; see {self.log_dir / 'weston.log'}")
                time.sleep(0.02)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def environment(self):
        """A client's environment: this compositor, and no X display to fall back on."""
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
        env.update(WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=self._runtime_dir.name, QT_QPA_PLATFORM="wayland")
        return env

    def screenshot(self, path):
        """Photographs the output to the PNG file path."""
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["weston-screenshooter"], cwd=folder, env=self.environment(), check=True,
                           timeout=10, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            (shot,) = pathlib.Path(folder).glob("*.png")
            os.replace(shot, path)


class WaylandLog:
    """What a client sent the compositor, from its WAYLAND_DEBUG=client log."""

    _REQUEST = re.compile(r"^\[\s*[\d.]+\]\s+-> (\w+)@(\d+)\.(\w+)\((.*)\)$")

    def __init__(self, text):
        self.requests = [match.groups() for match in map(self._REQUEST.match, text.splitlines()) if match]

    def toplevel_surface(self, app_id):
        """The wl_surface id of the toplevel that was given this app id, or None."""
        surface_of_xdg = {}
        xdg_of_toplevel = {}
        for interface, number, request, arguments in self.requests:
            if request == "get_xdg_surface":
                xdg, surface = re.findall(r"@(\d+)", arguments)
                surface_of_xdg[xdg] = surface
            elif interface == "xdg_surface" and request == "get_toplevel":
                xdg_of_toplevel[re.search(r"@(\d+)", arguments).group(1)] = number
            elif interface == "xdg_toplevel" and request == "set_app_id" and arguments == f'"{app_id}"':
                return surface_of_xdg.get(xdg_of_toplevel.get(number))
        return None

    def committed_a_buffer(self, surface):
        """Whether the surface was committed after a buffer was attached to it."""
        attached = False
        for interface, number, request, arguments in self.requests:
            if interface == "wl_surface" and number == surface:
                if request == "attach" and arguments.startswith("wl_buffer@"):
                    attached = True
                elif request == "commit" and attached:
                    return True
        return False


class Accessible:
    """The controls of a running program as AT-SPI shows them on the session bus."""

    def __init__(self, pid):
        import pyatspi  # Debian's python3-pyatspi; needs a session bus.
        self._registry = pyatspi.Registry
        self.pid = pid

    def control(self, role, name, timeout=10):
        """Waits until the program shows a control of this role ("push button") and name."""
        deadline = time.monotonic() + timeout
        while True:
            for application in self._registry.getDesktop(0):
                if application is None or application.get_process_id() != self.pid:
                    continue
                for window in application:
                    for child in window:
                        if child.getRoleName() == role and child.name == name:
                            return child
            if time.monotonic() > deadline:
                raise AssertionError(f"no {role} {name!r} of process {self.pid} on AT-SPI within {timeout} s")
            time.sleep(0.1)

    def press(self, name):
        """Presses the push button of this name, as a screen reader's user does."""
        with warnings.catch_warnings():
            # pyatspi calls names that its own Atspi has deprecated.
            warnings.simplefilter("ignore", DeprecationWarning)
            action = self.control("push button", name).queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press"))
