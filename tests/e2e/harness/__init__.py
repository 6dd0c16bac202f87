"""What the end-to-end scripts share: private sessions to run the real program in, and ways to
watch it there.

processes      children that die with the script, stopped by their PIDs
waiting        the one deadline loop: wait_for
sessions       a private HOME and XDG_RUNTIME_DIR (mode 0700) for everything a script starts
x11            a private Xvfb, the program on it, its windows and their pixels
wayland        a private headless weston and the program's Wayland log
atspi          a private session bus with an accessibility bus, and a pyatspi client of it
screen_reader  Debian's screen reader, Orca, headless beside an X server
framing_wm     a window manager reduced to its frames
window         the drill window's geometry, what its pixels and controls show, and the test
               case and main() of every *_e2e.py script
catalogue      the program's German catalogue as the scripts read it

orca_launcher.py and clipboard_owner.py are programs of their own, started by path.
"""
