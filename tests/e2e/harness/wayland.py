"""Runs the real program on a private Wayland compositor: weston with its headless backend.

Weston starts in a session of its own (a private HOME and XDG_RUNTIME_DIR of mode 0700, shared by
its clients) with the pixman renderer, so that its output has pixels to photograph, and is
stopped by its PID, also when the run is interrupted. WaylandLog reads the program's
WAYLAND_DEBUG=client log. The one way in from outside that a compositor without a seat leaves is
AT-SPI: an AccessibilityBus of the compositor's session.
"""

import os
import pathlib
import re
import subprocess
import tempfile

from .processes import start
from .waiting import wait_for
from .x11 import PrivateServer

SOCKET = "wayland-velmora-e2e"


class Weston(PrivateServer):
    """A private headless weston with one output of the given size, for a `with` block."""

    def __init__(self, log_dir, width=1024, height=768):
        self.log_dir = pathlib.Path(log_dir)
        self.width = width
        self.height = height

    def __enter__(self):
        self.log_dir.mkdir(parents=True, exist_ok=True)
        self._enter_session("velmora-wayland-")
        # --debug lets weston-screenshooter photograph the output.
        self._process = start(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--no-config", "--use-pixman",
             f"--width={self.width}", f"--height={self.height}", "--idle-time=0", "--debug",
             f"--log={self.log_dir / 'weston.log'}"],
            self.session_environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            socket = pathlib.Path(self.session_environment()["XDG_RUNTIME_DIR"], SOCKET)
            wait_for(socket.exists, what=f"weston's socket {socket}; see {self.log_dir / 'weston.log'}",
                     timeout=10, interval=0.02, processes=[("weston", self._process)])
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def environment(self):
        """A client's environment: this compositor in its session, and no X display to fall back on."""
        return dict(self.session_environment(), WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")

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
