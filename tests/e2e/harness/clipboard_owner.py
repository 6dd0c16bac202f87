"""Another X client that holds a text on the clipboard, as an editor would after Copy.

    clipboard_owner.py < TEXT

On the display in $DISPLAY it takes the CLIPBOARD selection, prints "ready" once it owns it, and
gives the text (read as UTF-8 from standard input) to every client that asks, as UTF8_STRING or
the TARGETS it has, until it loses the selection or is stopped. A text longer than a request may
carry goes in INCR steps, as the clipboard protocol (ICCCM 2.7.2) has it; a million characters are
four times what one X request holds.
"""

import sys

from Xlib import X, Xatom, display as xdisplay
from Xlib.protocol import event as xevent

# Bytes of the text in one INCR step: well inside the 256 KiB of an X request.
STEP = 64 * 1024


class ClipboardOwner:
    def __init__(self, text):
        self.data = text.encode("utf-8")
        self.display = xdisplay.Display()
        self.window = self.display.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        atom = self.display.intern_atom
        self.clipboard, self.targets, self.utf8, self.incr = (
            atom("CLIPBOARD"), atom("TARGETS"), atom("UTF8_STRING"), atom("INCR"))
        # The requestor's window and property of each INCR transfer, with the bytes still to go.
        self.transfers = {}

    def take(self):
        self.window.set_selection_owner(self.clipboard, X.CurrentTime)
        self.display.sync()
        return self.display.get_selection_owner(self.clipboard) == self.window

    def serve(self):
        while True:
            event = self.display.next_event()
            if event.type == X.SelectionRequest:
                self.answer(event)
            elif event.type == X.PropertyNotify and event.state == X.PropertyDelete:
                self.step(event.window, event.atom)
            elif event.type == X.SelectionClear:
                return

    def answer(self, request):
        requestor, prop = request.requestor, request.property or request.target
        if request.target == self.targets:
            requestor.change_property(prop, Xatom.ATOM, 32, [self.targets, self.utf8])
        elif request.target == self.utf8 and len(self.data) <= STEP:
            requestor.change_property(prop, self.utf8, 8, self.data)
        elif request.target == self.utf8:
            # The requestor deletes the INCR property to ask for the first step.
            requestor.change_attributes(event_mask=X.PropertyChangeMask)
            requestor.change_property(prop, self.incr, 32, [len(self.data)])
            self.transfers[(requestor.id, prop)] = self.data
        else:
            prop = X.NONE
        requestor.send_event(xevent.SelectionNotify(time=request.time, requestor=requestor, selection=request.selection,
                                                    target=request.target, property=prop))
        self.display.flush()

    def step(self, requestor, prop):
        rest = self.transfers.get((requestor.id, prop))
        if rest is None:
            return
        # The last step is an empty one.
        requestor.change_property(prop, self.utf8, 8, rest[:STEP])
        if rest:
            self.transfers[(requestor.id, prop)] = rest[STEP:]
        else:
            del self.transfers[(requestor.id, prop)]
            requestor.change_attributes(event_mask=X.NoEventMask)
        self.display.flush()


def main():
    owner = ClipboardOwner(sys.stdin.read())
    if not owner.take():
        sys.exit("clipboard_owner.py: the clipboard was not given")
    print("ready", flush=True)
    owner.serve()


if __name__ == "__main__":
    main()
