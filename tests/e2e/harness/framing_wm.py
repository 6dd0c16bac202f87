"""A window manager reduced to its frames, for tests that need a window's real frame.

FramingWindowManager runs on an XServer for the length of a `with` block. It puts every
top-level window that maps into a frame window with a border of BORDER pixels and a title
strip of TITLE pixels, as reparenting window managers do, and honours the requests to move or
resize it by the window's gravity (ICCCM): with north-west gravity a requested position is the
frame's, with static gravity the window's own. It draws nothing, gives no focus and knows no
other window manager protocol.
"""

import threading

from Xlib import X, Xutil, display as xdisplay, error as xerror
from Xlib.protocol import event as xevent

BORDER = 4
TITLE = 24


class FramingWindowManager:
    def __init__(self, server):
        self.server = server
        self._connection = None
        self._thread = None
        self._stop = threading.Event()
        self._frames = {}  # client window id: its frame window
        self._ready = threading.Event()

    def __enter__(self):
        self._connection = xdisplay.Display(self.server.display)
        root = self._connection.screen().root
        root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self._connection.sync()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._stop.set()
        self._thread.join(timeout=5)
        self._connection.close()
        return False

    def frame_of(self, window_id):
        """The id of the frame window around a client window, or None."""
        frame = self._frames.get(window_id)
        return frame.id if frame is not None else None

    def _run(self):
        while not self._stop.is_set():
            while self._connection.pending_events():
                self._handle(self._connection.next_event())
            self._stop.wait(0.005)

    def _handle(self, event):
        try:
            if event.type == X.MapRequest:
                self._frame(event.window)
            elif event.type == X.ConfigureRequest:
                self._configure(event)
            elif event.type in (X.UnmapNotify, X.DestroyNotify) and event.window.id in self._frames:
                frame = self._frames.pop(event.window.id)
                frame.destroy()
            self._connection.flush()
        except xerror.XError:
            # The client went away in the middle of it.
            pass

    def _frame(self, client):
        if client.id in self._frames:
            client.map()
            return
        geometry = client.get_geometry()
        root = self._connection.screen().root
        x, y = self._frame_position(client, geometry.x, geometry.y)
        frame = root.create_window(x, y, geometry.width + 2 * BORDER,
                                   geometry.height + TITLE + BORDER, 0, X.CopyFromParent,
                                   event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self._frames[client.id] = frame
        client.change_save_set(X.SetModeInsert)
        client.reparent(frame, BORDER, TITLE)
        frame.map()
        client.map()
        self._announce(client, frame)

    def _configure(self, event):
        frame = self._frames.get(event.window.id)
        changes = {}
        if frame is None:
            for name, flag in (("x", X.CWX), ("y", X.CWY), ("width", X.CWWidth), ("height", X.CWHeight)):
                if event.value_mask & flag:
                    changes[name] = getattr(event, name)
            event.window.configure(**changes)
            return
        current = frame.get_geometry()
        client = event.window.get_geometry()
        width = event.width if event.value_mask & X.CWWidth else client.width
        height = event.height if event.value_mask & X.CWHeight else client.height
        x, y = current.x, current.y
        if event.value_mask & (X.CWX | X.CWY):
            requested_x, requested_y = self._frame_position(event.window, event.x, event.y)
            x = requested_x if event.value_mask & X.CWX else x
            y = requested_y if event.value_mask & X.CWY else y
        frame.configure(x=x, y=y, width=width + 2 * BORDER, height=height + TITLE + BORDER)
        event.window.configure(x=BORDER, y=TITLE, width=width, height=height)
        self._announce(event.window, frame)

    def _frame_position(self, client, x, y):
        """Where the frame goes for a window that asks to stand at x, y."""
        hints = client.get_wm_normal_hints()
        static = hints is not None and hints.flags & Xutil.PWinGravity and hints.win_gravity == X.StaticGravity
        return (x - BORDER, y - TITLE) if static else (x, y)

    def _announce(self, client, frame):
        """Tells the client where it now stands on the screen, as ICCCM has window managers do."""
        origin = frame.get_geometry()
        size = client.get_geometry()
        notice = xevent.ConfigureNotify(event=client, window=client, above_sibling=X.NONE,
                                        x=origin.x + BORDER, y=origin.y + TITLE,
                                        width=size.width, height=size.height, border_width=0,
                                        override=False)
        client.send_event(notice, event_mask=X.StructureNotifyMask)
