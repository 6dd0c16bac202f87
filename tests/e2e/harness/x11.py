"""Runs the real program on a private X server and works its window as a person would.

XServer starts Xvfb on a display it picks itself, in a session of its own (a private HOME and
XDG_RUNTIME_DIR, shared by every client started on it), and stops it by its PID, also when the
run is interrupted. Program starts the binary on that display; Window finds its top-level window by
title and clicks, types, photographs and closes it; Image reads a photograph's pixels. There is
no window manager, so a window maps exactly where the program puts it.
"""

import collections
import os
import re
import subprocess

from Xlib import X, display as xdisplay, protocol

from .processes import start, stop, stop_on_termination
from .sessions import PrivateFolders
from .waiting import wait_for


class PrivateServer:
    """A display server started as a child in a session of its own, for a `with` block.

    A subclass's __enter__ calls _enter_session and then sets _process; leaving the block stops
    the server by its PID (SIGTERM, then SIGKILL after 10 s) and removes the session's folders.
    """

    _process = None
    _folders = None

    def _enter_session(self, prefix):
        stop_on_termination()
        self._folders = PrivateFolders(prefix).__enter__()

    def __exit__(self, *exc):
        if self._process is not None:
            stop(self._process)
            self._process = None
        if self._folders is not None:
            self._folders.__exit__(*exc)
            self._folders = None
        return False

    def session_environment(self):
        """The environment of this server's session without the server: its private HOME and
        XDG_RUNTIME_DIR, and no display of any kind."""
        return self._folders.environment()


class XServer(PrivateServer):
    """A private Xvfb with a screen of the given size and bits a pixel, for a `with` block."""

    def __init__(self, width=1024, height=768, depth=24):
        self.width = width
        self.height = height
        self.depth = depth
        self.display = None

    def __enter__(self):
        self._enter_session("velmora-x-")
        read_end, write_end = os.pipe()
        # -displayfd: Xvfb takes the first free display and writes its number to the pipe.
        self._process = start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x{self.depth}", "-nolisten", "tcp", "-noreset"],
            self.session_environment(), pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            number = b""
            with os.fdopen(read_end, "rb") as pipe:
                while not number.endswith(b"\n"):
                    chunk = pipe.read(1)
                    if not chunk:
                        raise RuntimeError("Xvfb ended before it named its display")
                    number += chunk
            self.display = ":" + number.decode().strip()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def environment(self):
        """The environment of a client of this server: its display, in its session."""
        return dict(self.session_environment(), DISPLAY=self.display, QT_QPA_PLATFORM="xcb")

    def run(self, *command, timeout=10):
        """Runs an X client such as xdotool on this display and returns its standard output."""
        result = subprocess.run(command, env=self.environment(), capture_output=True, text=True,
                                timeout=timeout, check=True)
        return result.stdout

    def screenshot(self, path):
        self.run("import", "-window", "root", str(path))


class Window:
    """A top-level window of a program on an XServer."""

    def __init__(self, server, window_id):
        self.server = server
        self.id = window_id

    def geometry(self):
        """(left, top, width, height) of the window on the screen, as xwininfo reports it."""
        info = self.server.run("xwininfo", "-id", str(self.id))
        value = lambda label: int(re.search(rf"{label}:\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
                value("Width"), value("Height"))

    def click(self, x, y):
        """Clicks the left button at (x, y) of the window's client area."""
        self.server.run("xdotool", "mousemove", "--window", str(self.id), str(x), str(y),
                        "click", "1")

    def click_control(self, geometry):
        """Clicks the middle of a control given as (left, top, width, height) in the window."""
        left, top, width, height = geometry
        self.click(left + width // 2, top + height // 2)

    def type(self, text):
        self.server.run("xdotool", "windowfocus", "--sync", str(self.id))
        self.server.run("xdotool", "type", "--delay", "20", "--", text)

    def key(self, *keys):
        self.server.run("xdotool", "windowfocus", "--sync", str(self.id))
        self.server.run("xdotool", "key", *keys)

    def screenshot(self, path):
        self.server.run("import", "-window", str(self.id), str(path))

    def snapshot(self, path):
        """Photographs the window to the PNG file path and returns its pixels."""
        self.screenshot(path)
        return Image(path)

    def wait_for(self, path, condition, what, timeout=5):
        """Photographs the window until condition(image) holds and returns that image.

        The X server and the program handle clicks and keys in their own time; what they did
        shows only in the window's pixels. The last photograph stays at path.
        """
        return wait_for(lambda: self.snapshot(path), condition, what, timeout, interval=0.02,
                        last=lambda image: f"picture {path}")

    def request_close(self):
        """Asks the window to close, as the close box of a window manager's title bar does."""
        connection = xdisplay.Display(self.server.display)
        try:
            window = connection.create_resource_object("window", self.id)
            protocols = connection.intern_atom("WM_PROTOCOLS")
            delete_window = connection.intern_atom("WM_DELETE_WINDOW")
            message = protocol.event.ClientMessage(
                window=window, client_type=protocols,
                data=(32, [delete_window, X.CurrentTime, 0, 0, 0]))
            window.send_event(message, event_mask=X.NoEventMask)
            # A round trip, not a flush: a connection closed straight after its last request
            # now and then loses that request on a busy machine.
            connection.sync()
        finally:
            connection.close()


class Image:
    """The pixels of a photograph, as (red, green, blue) tuples, read through ImageMagick.

    A rectangle is (left, top, width, height) in pixels of the photograph.
    """

    def __init__(self, path):
        data = subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"],
                              capture_output=True, check=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self._pixels = data[header.end():]

    def colour(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self._pixels[offset:offset + 3])

    def region(self, rectangle):
        """The rectangle's pixels, row by row, as bytes: equal bytes mean equal pictures."""
        left, top, width, height = rectangle
        rows = (self._pixels[3 * (y * self.width + left):3 * (y * self.width + left + width)]
                for y in range(top, top + height))
        return b"".join(rows)

    def colours(self, rectangle):
        """How many pixels of each colour the rectangle holds."""
        pixels = self.region(rectangle)
        return collections.Counter(tuple(pixels[i:i + 3]) for i in range(0, len(pixels), 3))


class Program:
    """The program under test, running on an XServer, for the length of a `with` block."""

    def __init__(self, server, path, log_dir, arguments=(), environment=None):
        self.server = server
        self.path = str(path)
        self.log_dir = str(log_dir)
        self.arguments = [str(argument) for argument in arguments]
        # The server's environment unless given.
        self.environment = environment
        self._process = None
        self._stderr = None

    def __enter__(self):
        os.makedirs(self.log_dir, exist_ok=True)
        self._stderr = open(os.path.join(self.log_dir, "program-stderr.log"), "w+")
        environment = self.server.environment() if self.environment is None else self.environment
        self._process = start([self.path, *self.arguments], environment, stdout=subprocess.DEVNULL,
                              stderr=self._stderr)
        return self

    def __exit__(self, *exc):
        if self._process is not None and self._process.poll() is None:
            self._process.kill()
            self._process.wait()
        if self._stderr is not None:
            self._stderr.close()
        return False

    @property
    def pid(self):
        return self._process.pid

    def window(self, title, timeout=30):
        """Waits until a window with exactly this title is mapped and returns it."""
        try:
            found = self.server.run("xdotool", "search", "--sync", "--onlyvisible", "--name",
                                    f"^{re.escape(title)}$", timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"no window titled {title!r} within {timeout} s; "
                                 f"program stderr:\n{self.stderr()}") from None
        return Window(self.server, int(found.split()[0]))

    def wait(self, timeout):
        """The program's exit status once it has ended, or None if it still runs after timeout s."""
        try:
            return self._process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stderr(self):
        self._stderr.flush()
        self._stderr.seek(0)
        return self._stderr.read()
